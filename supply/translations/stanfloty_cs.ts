<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="pl_PL">
<context>
    <name>TStanZasilaczaFloty</name>
    <message>
        <source>w porządku</source>
        <translation>v pořádku</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>problém</translation>
    </message>
    <message>
        <source>brak świeżych danych</source>
        <translation>žádná čerstvá data</translation>
    </message>
    <message>
        <source>podgląd wyłączony</source>
        <translation>náhled vypnut</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>chyba linky</translation>
    </message>
    <message>
        <source>brak zasilania sieciowego</source>
        <translation>chybí síťové napájení</translation>
    </message>
    <message>
        <source>alarm 0x%1</source>
        <translation>alarm 0x%1</translation>
    </message>
    <message>
        <source>akumulator niesprawny</source>
        <translation>akumulátor vadný</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik akumulatora</source>
        <translation>přepálená pojistka akumulátoru</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik AUX</source>
        <translation>přepálená pojistka AUX</translation>
    </message>
</context>
</TS>
