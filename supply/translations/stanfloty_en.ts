<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>TStanZasilaczaFloty</name>
    <message>
        <source>w porządku</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>trouble</translation>
    </message>
    <message>
        <source>brak świeżych danych</source>
        <translation>stale</translation>
    </message>
    <message>
        <source>podgląd wyłączony</source>
        <translation>preview off</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>link error</translation>
    </message>
    <message>
        <source>brak zasilania sieciowego</source>
        <translation>no mains</translation>
    </message>
    <message>
        <source>alarm 0x%1</source>
        <translation>alarm 0x%1</translation>
    </message>
    <message>
        <source>akumulator niesprawny</source>
        <translation>battery fail</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik akumulatora</source>
        <translation>battery fuse blown</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik AUX</source>
        <translation>AUX fuse blown</translation>
    </message>
</context>
</TS>
