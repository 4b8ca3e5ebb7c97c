<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="pl_PL">
<context>
    <name>OpisZdarzenia</name>
    <message>
        <source>Brak zasilania AC</source>
        <translation>AC-Netzausfall</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX</source>
        <translation>Sicherung AUX defekt</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX1</source>
        <translation>Sicherung AUX1 defekt</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik BAT</source>
        <translation>Sicherung BAT defekt</translation>
    </message>
    <message>
        <source>Przeciążenie wyjścia</source>
        <translation>Überlast am Ausgang</translation>
    </message>
    <message>
        <source>Akumulator niesprawny</source>
        <translation>Akku defekt</translation>
    </message>
    <message>
        <source>Akumulator niedoładowany</source>
        <translation>Akku nicht voll geladen</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX</source>
        <translation>Spannung AUX zu hoch</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX1</source>
        <translation>Spannung AUX1 zu hoch</translation>
    </message>
    <message>
        <source>Wysokie napięcie akumulatora</source>
        <translation>Akkuspannung zu hoch</translation>
    </message>
    <message>
        <source>Uszk. obwodu ładowania</source>
        <translation>Ladekreis defekt</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX</source>
        <translation>Spannung AUX zu niedrig</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX1</source>
        <translation>Spannung AUX1 zu niedrig</translation>
    </message>
    <message>
        <source>Niskie napięcie akumulatora</source>
        <translation>Akkuspannung zu niedrig</translation>
    </message>
    <message>
        <source>Niskie nap.aku.- wyłączenie</source>
        <translation>Akkuspg. niedrig - Abschaltung</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXT</source>
        <translation>Externer Eingang EXT</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXTi</source>
        <translation>Externer Eingang EXTi</translation>
    </message>
    <message>
        <source>Pokrywa zasil. otwarta</source>
        <translation>Gehäusedeckel offen</translation>
    </message>
    <message>
        <source>Pokrywa zasil. zamknięta</source>
        <translation>Gehäusedeckel geschlossen</translation>
    </message>
    <message>
        <source>Uszk. wewn. zasilacza</source>
        <translation>Interner Netzteilfehler</translation>
    </message>
    <message>
        <source>Uszkodzenie wewn. zasilacza</source>
        <translation>Interner Netzteilfehler</translation>
    </message>
    <message>
        <source>Brak komunikacji</source>
        <translation>Keine Kommunikation</translation>
    </message>
    <message>
        <source>Uszkodzenie pulpitu</source>
        <translation>Bedienteil defekt</translation>
    </message>
    <message>
        <source>Dostęp odblokowany</source>
        <translation>Zugang freigegeben</translation>
    </message>
    <message>
        <source>Start zasilacza</source>
        <translation>Netzteilstart</translation>
    </message>
    <message>
        <source>Powrót zasilania AC</source>
        <translation>AC-Netz wiederhergestellt</translation>
    </message>
    <message>
        <source>Bezp. AUX wymieniony</source>
        <translation>Sicherung AUX ersetzt</translation>
    </message>
    <message>
        <source>Bezp. AUX1 wymieniony</source>
        <translation>Sicherung AUX1 ersetzt</translation>
    </message>
    <message>
        <source>Bezp. BAT wymieniony</source>
        <translation>Sicherung BAT ersetzt</translation>
    </message>
    <message>
        <source>Akumulator sprawny</source>
        <translation>Akku in Ordnung</translation>
    </message>
    <message>
        <source>Test aku. - START</source>
        <translation>Akkutest - START</translation>
    </message>
    <message>
        <source>Nieznany błąd</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Awaria czujnika Tbat</source>
        <translation>Fühler Tbat defekt</translation>
    </message>
    <message>
        <source>Awaria czujnika Tpsu</source>
        <translation>Fühler Tpsu defekt</translation>
    </message>
    <message>
        <source>Wysoka temperatura akumulatora</source>
        <translation>Akkutemperatur zu hoch</translation>
    </message>
    <message>
        <source>Wysoka temperatura zasilacza</source>
        <translation>Netzteiltemperatur zu hoch</translation>
    </message>
    <message>
        <source>Brak akumulatora</source>
        <translation>Kein Akku</translation>
    </message>
    <message>
        <source>Wysoka rezyst. obw. aku.</source>
        <translation>Akkukreiswiderst. zu hoch</translation>
    </message>
    <message>
        <source>Wysokie napięcie AC</source>
        <translation>AC-Spannung zu hoch</translation>
    </message>
    <message>
        <source>Niskie napięcie AC</source>
        <translation>AC-Spannung zu niedrig</translation>
    </message>
    <message>
        <source>Akumulator podłączony</source>
        <translation>Akku angeschlossen</translation>
    </message>
    <message>
        <source>Temperatura akumulatora OK</source>
        <translation>Akkutemperatur in Ordnung</translation>
    </message>
    <message>
        <source>Napięcie AC prawidłowe</source>
        <translation>AC-Spannung in Ordnung</translation>
    </message>
    <message>
        <source>Wyjście EXTo załączone</source>
        <translation>Ausgang EXTo ein</translation>
    </message>
    <message>
        <source>Wyjście EXTo wyłączone</source>
        <translation>Ausgang EXTo aus</translation>
    </message>
    <message>
        <source>Prąd Imax_a przekroczony</source>
        <translation>Strom Imax_a überschritten</translation>
    </message>
    <message>
        <source>Prąd zmalał poniżej Imax_a</source>
        <translation>Iaux unter Imax_a gesunken</translation>
    </message>
    <message>
        <source>Temperatura zasilacza OK</source>
        <translation>Netzteiltemperatur in Ordnung</translation>
    </message>
    <message>
        <source>Opis awarii</source>
        <translation>Störungsbeschreibung</translation>
    </message>
    <message>
        <source>Opis zdarzenia</source>
        <translation>Ereignisbeschreibung</translation>
    </message>
</context>
</TS>
