<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="pl_PL">
<context>
    <name>TStanZasilaczaFloty</name>
    <message>
        <source>w porządku</source>
        <translation>rendben</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>probléma</translation>
    </message>
    <message>
        <source>brak świeżych danych</source>
        <translation>nincs friss adat</translation>
    </message>
    <message>
        <source>podgląd wyłączony</source>
        <translation>előnézet kikapcsolva</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>kapcsolati hiba</translation>
    </message>
    <message>
        <source>brak zasilania sieciowego</source>
        <translation>nincs hálózati táp</translation>
    </message>
    <message>
        <source>alarm 0x%1</source>
        <translation>riasztás 0x%1</translation>
    </message>
    <message>
        <source>akumulator niesprawny</source>
        <translation>akkumulátor hibás</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik akumulatora</source>
        <translation>kiégett akkumulátor-biztosíték</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik AUX</source>
        <translation>kiégett AUX-biztosíték</translation>
    </message>
</context>
</TS>
