<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="pl_PL">
<context>
    <name>OpisZdarzenia</name>
    <message>
        <source>Brak zasilania AC</source>
        <translation>AC hálózat kimaradás</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX</source>
        <translation>AUX biztosíték hiba</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX1</source>
        <translation>AUX1 biztosíték hiba</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik BAT</source>
        <translation>BAT biztosíték hiba</translation>
    </message>
    <message>
        <source>Przeciążenie wyjścia</source>
        <translation>Kimenet túlterhelés</translation>
    </message>
    <message>
        <source>Akumulator niesprawny</source>
        <translation>Akkumulátor hibás</translation>
    </message>
    <message>
        <source>Akumulator niedoładowany</source>
        <translation>Akkumulátor alultöltött</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX</source>
        <translation>Magas AUX feszültség</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX1</source>
        <translation>Magas AUX1 feszültség</translation>
    </message>
    <message>
        <source>Wysokie napięcie akumulatora</source>
        <translation>Magas akkufeszültség</translation>
    </message>
    <message>
        <source>Uszk. obwodu ładowania</source>
        <translation>Töltőáramkör hiba</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX</source>
        <translation>Alacsony AUX feszültség</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX1</source>
        <translation>Alacsony AUX1 feszültség</translation>
    </message>
    <message>
        <source>Niskie napięcie akumulatora</source>
        <translation>Alacsony akkufeszültség</translation>
    </message>
    <message>
        <source>Niskie nap.aku.- wyłączenie</source>
        <translation>Alacsony akkufesz. - lekapcsolás</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXT</source>
        <translation>Külső bemenet EXT</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXTi</source>
        <translation>Külső bemenet EXTi</translation>
    </message>
    <message>
        <source>Pokrywa zasil. otwarta</source>
        <translation>Tápegység fedele nyitva</translation>
    </message>
    <message>
        <source>Pokrywa zasil. zamknięta</source>
        <translation>Tápegység fedele zárva</translation>
    </message>
    <message>
        <source>Uszk. wewn. zasilacza</source>
        <translation>Tápegység belső hiba</translation>
    </message>
    <message>
        <source>Uszkodzenie wewn. zasilacza</source>
        <translation>Tápegység belső hiba</translation>
    </message>
    <message>
        <source>Brak komunikacji</source>
        <translation>Nincs kommunikáció</translation>
    </message>
    <message>
        <source>Uszkodzenie pulpitu</source>
        <translation>Kezelőpanel hiba</translation>
    </message>
    <message>
        <source>Dostęp odblokowany</source>
        <translation>Hozzáférés feloldva</translation>
    </message>
    <message>
        <source>Start zasilacza</source>
        <translation>Tápegység indítás</translation>
    </message>
    <message>
        <source>Powrót zasilania AC</source>
        <translation>AC hálózat visszatért</translation>
    </message>
    <message>
        <source>Bezp. AUX wymieniony</source>
        <translation>AUX biztosíték cserélve</translation>
    </message>
    <message>
        <source>Bezp. AUX1 wymieniony</source>
        <translation>AUX1 biztosíték cserélve</translation>
    </message>
    <message>
        <source>Bezp. BAT wymieniony</source>
        <translation>BAT biztosíték cserélve</translation>
    </message>
    <message>
        <source>Akumulator sprawny</source>
        <translation>Akkumulátor rendben</translation>
    </message>
    <message>
        <source>Test aku. - START</source>
        <translation>Akkuteszt - START</translation>
    </message>
    <message>
        <source>Nieznany błąd</source>
        <translation>Ismeretlen hiba</translation>
    </message>
    <message>
        <source>Awaria czujnika Tbat</source>
        <translation>Tbat érzékelő hiba</translation>
    </message>
    <message>
        <source>Awaria czujnika Tpsu</source>
        <translation>Tpsu érzékelő hiba</translation>
    </message>
    <message>
        <source>Wysoka temperatura akumulatora</source>
        <translation>Magas akkuhőmérséklet</translation>
    </message>
    <message>
        <source>Wysoka temperatura zasilacza</source>
        <translation>Magas tápegység-hőmérséklet</translation>
    </message>
    <message>
        <source>Brak akumulatora</source>
        <translation>Nincs akkumulátor</translation>
    </message>
    <message>
        <source>Wysoka rezyst. obw. aku.</source>
        <translation>Magas akkukör-ellenállás</translation>
    </message>
    <message>
        <source>Wysokie napięcie AC</source>
        <translation>Magas AC feszültség</translation>
    </message>
    <message>
        <source>Niskie napięcie AC</source>
        <translation>Alacsony AC feszültség</translation>
    </message>
    <message>
        <source>Akumulator podłączony</source>
        <translation>Akkumulátor csatlakoztatva</translation>
    </message>
    <message>
        <source>Temperatura akumulatora OK</source>
        <translation>Akkuhőmérséklet rendben</translation>
    </message>
    <message>
        <source>Napięcie AC prawidłowe</source>
        <translation>AC feszültség rendben</translation>
    </message>
    <message>
        <source>Wyjście EXTo załączone</source>
        <translation>EXTo kimenet bekapcsolva</translation>
    </message>
    <message>
        <source>Wyjście EXTo wyłączone</source>
        <translation>EXTo kimenet kikapcsolva</translation>
    </message>
    <message>
        <source>Prąd Imax_a przekroczony</source>
        <translation>Imax_a áram túllépve</translation>
    </message>
    <message>
        <source>Prąd zmalał poniżej Imax_a</source>
        <translation>Iaux Imax_a alá csökkent</translation>
    </message>
    <message>
        <source>Temperatura zasilacza OK</source>
        <translation>Tápegység-hőmérséklet rendben</translation>
    </message>
    <message>
        <source>Opis awarii</source>
        <translation>Hiba leírása</translation>
    </message>
    <message>
        <source>Opis zdarzenia</source>
        <translation>Esemény leírása</translation>
    </message>
</context>
</TS>
