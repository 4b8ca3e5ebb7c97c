<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="pl_PL">
<context>
    <name>TStanZasilaczaFloty</name>
    <message>
        <source>w porządku</source>
        <translation>v poriadku</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>problém</translation>
    </message>
    <message>
        <source>brak świeżych danych</source>
        <translation>žiadne čerstvé údaje</translation>
    </message>
    <message>
        <source>podgląd wyłączony</source>
        <translation>náhľad vypnutý</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>chyba linky</translation>
    </message>
    <message>
        <source>brak zasilania sieciowego</source>
        <translation>chýba sieťové napájanie</translation>
    </message>
    <message>
        <source>alarm 0x%1</source>
        <translation>alarm 0x%1</translation>
    </message>
    <message>
        <source>akumulator niesprawny</source>
        <translation>akumulátor chybný</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik akumulatora</source>
        <translation>prepálená poistka akumulátora</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik AUX</source>
        <translation>prepálená poistka AUX</translation>
    </message>
</context>
</TS>
