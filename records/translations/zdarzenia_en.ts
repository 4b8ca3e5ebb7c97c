<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>OpisZdarzenia</name>
    <message>
        <source>Brak zasilania AC</source>
        <translation>AC power fail</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX</source>
        <translation>AUX fuse fail</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX1</source>
        <translation>AUX1 fuse fail</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik BAT</source>
        <translation>BAT fuse fail</translation>
    </message>
    <message>
        <source>Przeciążenie wyjścia</source>
        <translation>Output overload</translation>
    </message>
    <message>
        <source>Akumulator niesprawny</source>
        <translation>Battery fail</translation>
    </message>
    <message>
        <source>Akumulator niedoładowany</source>
        <translation>Battery undercharged</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX</source>
        <translation>High AUX voltage</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX1</source>
        <translation>High AUX1 voltage</translation>
    </message>
    <message>
        <source>Wysokie napięcie akumulatora</source>
        <translation>High battery voltage</translation>
    </message>
    <message>
        <source>Uszk. obwodu ładowania</source>
        <translation>Charge circuit fail</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX</source>
        <translation>Low AUX voltage</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX1</source>
        <translation>Low AUX1 voltage</translation>
    </message>
    <message>
        <source>Niskie napięcie akumulatora</source>
        <translation>Low battery voltage</translation>
    </message>
    <message>
        <source>Niskie nap.aku.- wyłączenie</source>
        <translation>Low battery volt.- off</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXT</source>
        <translation>External input EXT</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXTi</source>
        <translation>External input EXTi</translation>
    </message>
    <message>
        <source>Pokrywa zasil. otwarta</source>
        <translation>PSU cover opened</translation>
    </message>
    <message>
        <source>Pokrywa zasil. zamknięta</source>
        <translation>PSU cover closed</translation>
    </message>
    <message>
        <source>Uszk. wewn. zasilacza</source>
        <translation>Internal supply fail</translation>
    </message>
    <message>
        <source>Uszkodzenie wewn. zasilacza</source>
        <translation>Internal supply fail</translation>
    </message>
    <message>
        <source>Brak komunikacji</source>
        <translation>No communication</translation>
    </message>
    <message>
        <source>Uszkodzenie pulpitu</source>
        <translation>Control panel fail</translation>
    </message>
    <message>
        <source>Dostęp odblokowany</source>
        <translation>Access unlocked</translation>
    </message>
    <message>
        <source>Start zasilacza</source>
        <translation>Power supply start-up</translation>
    </message>
    <message>
        <source>Powrót zasilania AC</source>
        <translation>AC power back</translation>
    </message>
    <message>
        <source>Bezp. AUX wymieniony</source>
        <translation>AUX fuse replaced</translation>
    </message>
    <message>
        <source>Bezp. AUX1 wymieniony</source>
        <translation>AUX1 fuse replaced</translation>
    </message>
    <message>
        <source>Bezp. BAT wymieniony</source>
        <translation>BAT fuse replaced</translation>
    </message>
    <message>
        <source>Akumulator sprawny</source>
        <translation>Battery OK</translation>
    </message>
    <message>
        <source>Test aku. - START</source>
        <translation>Battery test - START</translation>
    </message>
    <message>
        <source>Nieznany błąd</source>
        <translation>Unknown fault</translation>
    </message>
    <message>
        <source>Awaria czujnika Tbat</source>
        <translation>The Tbat sensor failure</translation>
    </message>
    <message>
        <source>Awaria czujnika Tpsu</source>
        <translation>The Tpsu sensor failure</translation>
    </message>
    <message>
        <source>Wysoka temperatura akumulatora</source>
        <translation>High temperature of the battery</translation>
    </message>
    <message>
        <source>Wysoka temperatura zasilacza</source>
        <translation>High temperature of the PSU</translation>
    </message>
    <message>
        <source>Brak akumulatora</source>
        <translation>No battery</translation>
    </message>
    <message>
        <source>Wysoka rezyst. obw. aku.</source>
        <translation>High batt. circuit resist.</translation>
    </message>
    <message>
        <source>Wysokie napięcie AC</source>
        <translation>High AC voltage</translation>
    </message>
    <message>
        <source>Niskie napięcie AC</source>
        <translation>Low AC voltage</translation>
    </message>
    <message>
        <source>Akumulator podłączony</source>
        <translation>Battery connected</translation>
    </message>
    <message>
        <source>Temperatura akumulatora OK</source>
        <translation>Battery temperature OK</translation>
    </message>
    <message>
        <source>Napięcie AC prawidłowe</source>
        <translation>AC voltage OK</translation>
    </message>
    <message>
        <source>Wyjście EXTo załączone</source>
        <translation>EXTo output ON</translation>
    </message>
    <message>
        <source>Wyjście EXTo wyłączone</source>
        <translation>EXTo output OFF</translation>
    </message>
    <message>
        <source>Prąd Imax_a przekroczony</source>
        <translation>Imax_a over limit</translation>
    </message>
    <message>
        <source>Prąd zmalał poniżej Imax_a</source>
        <translation>Iaux decreased below Imax_a</translation>
    </message>
    <message>
        <source>Temperatura zasilacza OK</source>
        <translation>PSU temperature OK</translation>
    </message>
    <message>
        <source>Opis awarii</source>
        <translation>Failure description</translation>
    </message>
    <message>
        <source>Opis zdarzenia</source>
        <translation>Event description</translation>
    </message>
</context>
</TS>
