<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="pl_PL">
<context>
    <name>OpisZdarzenia</name>
    <message>
        <source>Brak zasilania AC</source>
        <translation>Uitval AC-voeding</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX</source>
        <translation>Zekering AUX defect</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX1</source>
        <translation>Zekering AUX1 defect</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik BAT</source>
        <translation>Zekering BAT defect</translation>
    </message>
    <message>
        <source>Przeciążenie wyjścia</source>
        <translation>Overbelasting uitgang</translation>
    </message>
    <message>
        <source>Akumulator niesprawny</source>
        <translation>Accu defect</translation>
    </message>
    <message>
        <source>Akumulator niedoładowany</source>
        <translation>Accu onvoldoende geladen</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX</source>
        <translation>Hoge spanning AUX</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX1</source>
        <translation>Hoge spanning AUX1</translation>
    </message>
    <message>
        <source>Wysokie napięcie akumulatora</source>
        <translation>Hoge accuspanning</translation>
    </message>
    <message>
        <source>Uszk. obwodu ładowania</source>
        <translation>Laadcircuit defect</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX</source>
        <translation>Lage spanning AUX</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX1</source>
        <translation>Lage spanning AUX1</translation>
    </message>
    <message>
        <source>Niskie napięcie akumulatora</source>
        <translation>Lage accuspanning</translation>
    </message>
    <message>
        <source>Niskie nap.aku.- wyłączenie</source>
        <translation>Lage accusp.- uitschakeling</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXT</source>
        <translation>Externe ingang EXT</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXTi</source>
        <translation>Externe ingang EXTi</translation>
    </message>
    <message>
        <source>Pokrywa zasil. otwarta</source>
        <translation>Deksel voeding open</translation>
    </message>
    <message>
        <source>Pokrywa zasil. zamknięta</source>
        <translation>Deksel voeding dicht</translation>
    </message>
    <message>
        <source>Uszk. wewn. zasilacza</source>
        <translation>Interne fout voeding</translation>
    </message>
    <message>
        <source>Uszkodzenie wewn. zasilacza</source>
        <translation>Interne fout voeding</translation>
    </message>
    <message>
        <source>Brak komunikacji</source>
        <translation>Geen communicatie</translation>
    </message>
    <message>
        <source>Uszkodzenie pulpitu</source>
        <translation>Bedieningspaneel defect</translation>
    </message>
    <message>
        <source>Dostęp odblokowany</source>
        <translation>Toegang ontgrendeld</translation>
    </message>
    <message>
        <source>Start zasilacza</source>
        <translation>Opstart voeding</translation>
    </message>
    <message>
        <source>Powrót zasilania AC</source>
        <translation>AC-voeding hersteld</translation>
    </message>
    <message>
        <source>Bezp. AUX wymieniony</source>
        <translation>Zekering AUX vervangen</translation>
    </message>
    <message>
        <source>Bezp. AUX1 wymieniony</source>
        <translation>Zekering AUX1 vervangen</translation>
    </message>
    <message>
        <source>Bezp. BAT wymieniony</source>
        <translation>Zekering BAT vervangen</translation>
    </message>
    <message>
        <source>Akumulator sprawny</source>
        <translation>Accu in orde</translation>
    </message>
    <message>
        <source>Test aku. - START</source>
        <translation>Accutest - START</translation>
    </message>
    <message>
        <source>Nieznany błąd</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Awaria czujnika Tbat</source>
        <translation>Sensor Tbat defect</translation>
    </message>
    <message>
        <source>Awaria czujnika Tpsu</source>
        <translation>Sensor Tpsu defect</translation>
    </message>
    <message>
        <source>Wysoka temperatura akumulatora</source>
        <translation>Hoge accutemperatuur</translation>
    </message>
    <message>
        <source>Wysoka temperatura zasilacza</source>
        <translation>Hoge temperatuur voeding</translation>
    </message>
    <message>
        <source>Brak akumulatora</source>
        <translation>Geen accu</translation>
    </message>
    <message>
        <source>Wysoka rezyst. obw. aku.</source>
        <translation>Hoge weerst. accucircuit</translation>
    </message>
    <message>
        <source>Wysokie napięcie AC</source>
        <translation>Hoge AC-spanning</translation>
    </message>
    <message>
        <source>Niskie napięcie AC</source>
        <translation>Lage AC-spanning</translation>
    </message>
    <message>
        <source>Akumulator podłączony</source>
        <translation>Accu aangesloten</translation>
    </message>
    <message>
        <source>Temperatura akumulatora OK</source>
        <translation>Accutemperatuur in orde</translation>
    </message>
    <message>
        <source>Napięcie AC prawidłowe</source>
        <translation>AC-spanning in orde</translation>
    </message>
    <message>
        <source>Wyjście EXTo załączone</source>
        <translation>Uitgang EXTo aan</translation>
    </message>
    <message>
        <source>Wyjście EXTo wyłączone</source>
        <translation>Uitgang EXTo uit</translation>
    </message>
    <message>
        <source>Prąd Imax_a przekroczony</source>
        <translation>Stroom boven Imax_a</translation>
    </message>
    <message>
        <source>Prąd zmalał poniżej Imax_a</source>
        <translation>Iaux gedaald onder Imax_a</translation>
    </message>
    <message>
        <source>Temperatura zasilacza OK</source>
        <translation>Temperatuur voeding in orde</translation>
    </message>
    <message>
        <source>Opis awarii</source>
        <translation>Storingsomschrijving</translation>
    </message>
    <message>
        <source>Opis zdarzenia</source>
        <translation>Omschrijving gebeurtenis</translation>
    </message>
</context>
</TS>
