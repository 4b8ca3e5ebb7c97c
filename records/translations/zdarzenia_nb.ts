<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="pl_PL">
<context>
    <name>OpisZdarzenia</name>
    <message>
        <source>Brak zasilania AC</source>
        <translation>AC-strømbrudd</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX</source>
        <translation>Sikring AUX defekt</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX1</source>
        <translation>Sikring AUX1 defekt</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik BAT</source>
        <translation>Sikring BAT defekt</translation>
    </message>
    <message>
        <source>Przeciążenie wyjścia</source>
        <translation>Overbelastning utgang</translation>
    </message>
    <message>
        <source>Akumulator niesprawny</source>
        <translation>Batteri defekt</translation>
    </message>
    <message>
        <source>Akumulator niedoładowany</source>
        <translation>Batteri underladet</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX</source>
        <translation>Høy spenning AUX</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX1</source>
        <translation>Høy spenning AUX1</translation>
    </message>
    <message>
        <source>Wysokie napięcie akumulatora</source>
        <translation>Høy batterispenning</translation>
    </message>
    <message>
        <source>Uszk. obwodu ładowania</source>
        <translation>Feil i ladekrets</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX</source>
        <translation>Lav spenning AUX</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX1</source>
        <translation>Lav spenning AUX1</translation>
    </message>
    <message>
        <source>Niskie napięcie akumulatora</source>
        <translation>Lav batterispenning</translation>
    </message>
    <message>
        <source>Niskie nap.aku.- wyłączenie</source>
        <translation>Lav batt.spenn.- utkobling</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXT</source>
        <translation>Ekstern inngang EXT</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXTi</source>
        <translation>Ekstern inngang EXTi</translation>
    </message>
    <message>
        <source>Pokrywa zasil. otwarta</source>
        <translation>PSU-deksel åpnet</translation>
    </message>
    <message>
        <source>Pokrywa zasil. zamknięta</source>
        <translation>PSU-deksel lukket</translation>
    </message>
    <message>
        <source>Uszk. wewn. zasilacza</source>
        <translation>Intern feil i strømforsyning</translation>
    </message>
    <message>
        <source>Uszkodzenie wewn. zasilacza</source>
        <translation>Intern feil i strømforsyning</translation>
    </message>
    <message>
        <source>Brak komunikacji</source>
        <translation>Ingen kommunikasjon</translation>
    </message>
    <message>
        <source>Uszkodzenie pulpitu</source>
        <translation>Feil på betjeningspanel</translation>
    </message>
    <message>
        <source>Dostęp odblokowany</source>
        <translation>Tilgang låst opp</translation>
    </message>
    <message>
        <source>Start zasilacza</source>
        <translation>Oppstart strømforsyning</translation>
    </message>
    <message>
        <source>Powrót zasilania AC</source>
        <translation>AC-spenning tilbake</translation>
    </message>
    <message>
        <source>Bezp. AUX wymieniony</source>
        <translation>Sikring AUX byttet</translation>
    </message>
    <message>
        <source>Bezp. AUX1 wymieniony</source>
        <translation>Sikring AUX1 byttet</translation>
    </message>
    <message>
        <source>Bezp. BAT wymieniony</source>
        <translation>Sikring BAT byttet</translation>
    </message>
    <message>
        <source>Akumulator sprawny</source>
        <translation>Batteri OK</translation>
    </message>
    <message>
        <source>Test aku. - START</source>
        <translation>Batteritest - START</translation>
    </message>
    <message>
        <source>Nieznany błąd</source>
        <translation>Ukjent feil</translation>
    </message>
    <message>
        <source>Awaria czujnika Tbat</source>
        <translation>Feil på føler Tbat</translation>
    </message>
    <message>
        <source>Awaria czujnika Tpsu</source>
        <translation>Feil på føler Tpsu</translation>
    </message>
    <message>
        <source>Wysoka temperatura akumulatora</source>
        <translation>Høy batteritemperatur</translation>
    </message>
    <message>
        <source>Wysoka temperatura zasilacza</source>
        <translation>Høy temperatur i strømforsyning</translation>
    </message>
    <message>
        <source>Brak akumulatora</source>
        <translation>Batteri mangler</translation>
    </message>
    <message>
        <source>Wysoka rezyst. obw. aku.</source>
        <translation>Høy motstand i batterikrets</translation>
    </message>
    <message>
        <source>Wysokie napięcie AC</source>
        <translation>Høy AC-spenning</translation>
    </message>
    <message>
        <source>Niskie napięcie AC</source>
        <translation>Lav AC-spenning</translation>
    </message>
    <message>
        <source>Akumulator podłączony</source>
        <translation>Batteri tilkoblet</translation>
    </message>
    <message>
        <source>Temperatura akumulatora OK</source>
        <translation>Batteritemperatur OK</translation>
    </message>
    <message>
        <source>Napięcie AC prawidłowe</source>
        <translation>AC-spenning OK</translation>
    </message>
    <message>
        <source>Wyjście EXTo załączone</source>
        <translation>Utgang EXTo på</translation>
    </message>
    <message>
        <source>Wyjście EXTo wyłączone</source>
        <translation>Utgang EXTo av</translation>
    </message>
    <message>
        <source>Prąd Imax_a przekroczony</source>
        <translation>Strøm over Imax_a</translation>
    </message>
    <message>
        <source>Prąd zmalał poniżej Imax_a</source>
        <translation>Iaux sunket under Imax_a</translation>
    </message>
    <message>
        <source>Temperatura zasilacza OK</source>
        <translation>Temperatur strømforsyning OK</translation>
    </message>
    <message>
        <source>Opis awarii</source>
        <translation>Feilbeskrivelse</translation>
    </message>
    <message>
        <source>Opis zdarzenia</source>
        <translation>Hendelsesbeskrivelse</translation>
    </message>
</context>
</TS>
