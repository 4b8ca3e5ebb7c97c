<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="pl_PL">
<context>
    <name>OpisZdarzenia</name>
    <message>
        <source>Brak zasilania AC</source>
        <translation>Výpadek napájení AC</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX</source>
        <translation>Vadná pojistka AUX</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX1</source>
        <translation>Vadná pojistka AUX1</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik BAT</source>
        <translation>Vadná pojistka BAT</translation>
    </message>
    <message>
        <source>Przeciążenie wyjścia</source>
        <translation>Přetížení výstupu</translation>
    </message>
    <message>
        <source>Akumulator niesprawny</source>
        <translation>Akumulátor vadný</translation>
    </message>
    <message>
        <source>Akumulator niedoładowany</source>
        <translation>Akumulátor nedobitý</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX</source>
        <translation>Vysoké napětí AUX</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX1</source>
        <translation>Vysoké napětí AUX1</translation>
    </message>
    <message>
        <source>Wysokie napięcie akumulatora</source>
        <translation>Vysoké napětí akumulátoru</translation>
    </message>
    <message>
        <source>Uszk. obwodu ładowania</source>
        <translation>Porucha nabíjecího obvodu</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX</source>
        <translation>Nízké napětí AUX</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX1</source>
        <translation>Nízké napětí AUX1</translation>
    </message>
    <message>
        <source>Niskie napięcie akumulatora</source>
        <translation>Nízké napětí akumulátoru</translation>
    </message>
    <message>
        <source>Niskie nap.aku.- wyłączenie</source>
        <translation>Nízké nap. aku - odpojení</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXT</source>
        <translation>Externí vstup EXT</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXTi</source>
        <translation>Externí vstup EXTi</translation>
    </message>
    <message>
        <source>Pokrywa zasil. otwarta</source>
        <translation>Kryt zdroje otevřen</translation>
    </message>
    <message>
        <source>Pokrywa zasil. zamknięta</source>
        <translation>Kryt zdroje zavřen</translation>
    </message>
    <message>
        <source>Uszk. wewn. zasilacza</source>
        <translation>Vnitřní porucha zdroje</translation>
    </message>
    <message>
        <source>Uszkodzenie wewn. zasilacza</source>
        <translation>Vnitřní porucha zdroje</translation>
    </message>
    <message>
        <source>Brak komunikacji</source>
        <translation>Chybí komunikace</translation>
    </message>
    <message>
        <source>Uszkodzenie pulpitu</source>
        <translation>Porucha ovládacího panelu</translation>
    </message>
    <message>
        <source>Dostęp odblokowany</source>
        <translation>Přístup odblokován</translation>
    </message>
    <message>
        <source>Start zasilacza</source>
        <translation>Start zdroje</translation>
    </message>
    <message>
        <source>Powrót zasilania AC</source>
        <translation>Obnovení napájení AC</translation>
    </message>
    <message>
        <source>Bezp. AUX wymieniony</source>
        <translation>Pojistka AUX vyměněna</translation>
    </message>
    <message>
        <source>Bezp. AUX1 wymieniony</source>
        <translation>Pojistka AUX1 vyměněna</translation>
    </message>
    <message>
        <source>Bezp. BAT wymieniony</source>
        <translation>Pojistka BAT vyměněna</translation>
    </message>
    <message>
        <source>Akumulator sprawny</source>
        <translation>Akumulátor v pořádku</translation>
    </message>
    <message>
        <source>Test aku. - START</source>
        <translation>Test aku - START</translation>
    </message>
    <message>
        <source>Nieznany błąd</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>Awaria czujnika Tbat</source>
        <translation>Porucha čidla Tbat</translation>
    </message>
    <message>
        <source>Awaria czujnika Tpsu</source>
        <translation>Porucha čidla Tpsu</translation>
    </message>
    <message>
        <source>Wysoka temperatura akumulatora</source>
        <translation>Vysoká teplota akumulátoru</translation>
    </message>
    <message>
        <source>Wysoka temperatura zasilacza</source>
        <translation>Vysoká teplota zdroje</translation>
    </message>
    <message>
        <source>Brak akumulatora</source>
        <translation>Chybí akumulátor</translation>
    </message>
    <message>
        <source>Wysoka rezyst. obw. aku.</source>
        <translation>Vysoký odpor obvodu aku</translation>
    </message>
    <message>
        <source>Wysokie napięcie AC</source>
        <translation>Vysoké napětí AC</translation>
    </message>
    <message>
        <source>Niskie napięcie AC</source>
        <translation>Nízké napětí AC</translation>
    </message>
    <message>
        <source>Akumulator podłączony</source>
        <translation>Akumulátor připojen</translation>
    </message>
    <message>
        <source>Temperatura akumulatora OK</source>
        <translation>Teplota akumulátoru v pořádku</translation>
    </message>
    <message>
        <source>Napięcie AC prawidłowe</source>
        <translation>Napětí AC v pořádku</translation>
    </message>
    <message>
        <source>Wyjście EXTo załączone</source>
        <translation>Výstup EXTo zapnut</translation>
    </message>
    <message>
        <source>Wyjście EXTo wyłączone</source>
        <translation>Výstup EXTo vypnut</translation>
    </message>
    <message>
        <source>Prąd Imax_a przekroczony</source>
        <translation>Překročen proud Imax_a</translation>
    </message>
    <message>
        <source>Prąd zmalał poniżej Imax_a</source>
        <translation>Proud Iaux klesl pod Imax_a</translation>
    </message>
    <message>
        <source>Temperatura zasilacza OK</source>
        <translation>Teplota zdroje v pořádku</translation>
    </message>
    <message>
        <source>Opis awarii</source>
        <translation>Popis poruchy</translation>
    </message>
    <message>
        <source>Opis zdarzenia</source>
        <translation>Popis události</translation>
    </message>
</context>
</TS>
