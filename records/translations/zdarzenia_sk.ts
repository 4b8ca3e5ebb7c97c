<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="pl_PL">
<context>
    <name>OpisZdarzenia</name>
    <message>
        <source>Brak zasilania AC</source>
        <translation>Výpadok napájania AC</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX</source>
        <translation>Chybná poistka AUX</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX1</source>
        <translation>Chybná poistka AUX1</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik BAT</source>
        <translation>Chybná poistka BAT</translation>
    </message>
    <message>
        <source>Przeciążenie wyjścia</source>
        <translation>Preťaženie výstupu</translation>
    </message>
    <message>
        <source>Akumulator niesprawny</source>
        <translation>Akumulátor chybný</translation>
    </message>
    <message>
        <source>Akumulator niedoładowany</source>
        <translation>Akumulátor nedobitý</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX</source>
        <translation>Vysoké napätie AUX</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX1</source>
        <translation>Vysoké napätie AUX1</translation>
    </message>
    <message>
        <source>Wysokie napięcie akumulatora</source>
        <translation>Vysoké napätie akumulátora</translation>
    </message>
    <message>
        <source>Uszk. obwodu ładowania</source>
        <translation>Porucha nabíjacieho obvodu</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX</source>
        <translation>Nízke napätie AUX</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX1</source>
        <translation>Nízke napätie AUX1</translation>
    </message>
    <message>
        <source>Niskie napięcie akumulatora</source>
        <translation>Nízke napätie akumulátora</translation>
    </message>
    <message>
        <source>Niskie nap.aku.- wyłączenie</source>
        <translation>Nízke nap. aku - odpojenie</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXT</source>
        <translation>Externý vstup EXT</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXTi</source>
        <translation>Externý vstup EXTi</translation>
    </message>
    <message>
        <source>Pokrywa zasil. otwarta</source>
        <translation>Kryt zdroja otvorený</translation>
    </message>
    <message>
        <source>Pokrywa zasil. zamknięta</source>
        <translation>Kryt zdroja zatvorený</translation>
    </message>
    <message>
        <source>Uszk. wewn. zasilacza</source>
        <translation>Vnútorná porucha zdroja</translation>
    </message>
    <message>
        <source>Uszkodzenie wewn. zasilacza</source>
        <translation>Vnútorná porucha zdroja</translation>
    </message>
    <message>
        <source>Brak komunikacji</source>
        <translation>Chýba komunikácia</translation>
    </message>
    <message>
        <source>Uszkodzenie pulpitu</source>
        <translation>Porucha ovládacieho panela</translation>
    </message>
    <message>
        <source>Dostęp odblokowany</source>
        <translation>Prístup odblokovaný</translation>
    </message>
    <message>
        <source>Start zasilacza</source>
        <translation>Štart zdroja</translation>
    </message>
    <message>
        <source>Powrót zasilania AC</source>
        <translation>Obnovenie napájania AC</translation>
    </message>
    <message>
        <source>Bezp. AUX wymieniony</source>
        <translation>Poistka AUX vymenená</translation>
    </message>
    <message>
        <source>Bezp. AUX1 wymieniony</source>
        <translation>Poistka AUX1 vymenená</translation>
    </message>
    <message>
        <source>Bezp. BAT wymieniony</source>
        <translation>Poistka BAT vymenená</translation>
    </message>
    <message>
        <source>Akumulator sprawny</source>
        <translation>Akumulátor v poriadku</translation>
    </message>
    <message>
        <source>Test aku. - START</source>
        <translation>Test aku - START</translation>
    </message>
    <message>
        <source>Nieznany błąd</source>
        <translation>Neznáma chyba</translation>
    </message>
    <message>
        <source>Awaria czujnika Tbat</source>
        <translation>Porucha snímača Tbat</translation>
    </message>
    <message>
        <source>Awaria czujnika Tpsu</source>
        <translation>Porucha snímača Tpsu</translation>
    </message>
    <message>
        <source>Wysoka temperatura akumulatora</source>
        <translation>Vysoká teplota akumulátora</translation>
    </message>
    <message>
        <source>Wysoka temperatura zasilacza</source>
        <translation>Vysoká teplota zdroja</translation>
    </message>
    <message>
        <source>Brak akumulatora</source>
        <translation>Chýba akumulátor</translation>
    </message>
    <message>
        <source>Wysoka rezyst. obw. aku.</source>
        <translation>Vysoký odpor obvodu aku</translation>
    </message>
    <message>
        <source>Wysokie napięcie AC</source>
        <translation>Vysoké napätie AC</translation>
    </message>
    <message>
        <source>Niskie napięcie AC</source>
        <translation>Nízke napätie AC</translation>
    </message>
    <message>
        <source>Akumulator podłączony</source>
        <translation>Akumulátor pripojený</translation>
    </message>
    <message>
        <source>Temperatura akumulatora OK</source>
        <translation>Teplota akumulátora v poriadku</translation>
    </message>
    <message>
        <source>Napięcie AC prawidłowe</source>
        <translation>Napätie AC v poriadku</translation>
    </message>
    <message>
        <source>Wyjście EXTo załączone</source>
        <translation>Výstup EXTo zapnutý</translation>
    </message>
    <message>
        <source>Wyjście EXTo wyłączone</source>
        <translation>Výstup EXTo vypnutý</translation>
    </message>
    <message>
        <source>Prąd Imax_a przekroczony</source>
        <translation>Prekročený prúd Imax_a</translation>
    </message>
    <message>
        <source>Prąd zmalał poniżej Imax_a</source>
        <translation>Prúd Iaux klesol pod Imax_a</translation>
    </message>
    <message>
        <source>Temperatura zasilacza OK</source>
        <translation>Teplota zdroja v poriadku</translation>
    </message>
    <message>
        <source>Opis awarii</source>
        <translation>Popis poruchy</translation>
    </message>
    <message>
        <source>Opis zdarzenia</source>
        <translation>Popis udalosti</translation>
    </message>
</context>
</TS>
