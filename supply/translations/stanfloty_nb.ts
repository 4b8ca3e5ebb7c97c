<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="pl_PL">
<context>
    <name>TStanZasilaczaFloty</name>
    <message>
        <source>w porządku</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>problem</translation>
    </message>
    <message>
        <source>brak świeżych danych</source>
        <translation>ingen ferske data</translation>
    </message>
    <message>
        <source>podgląd wyłączony</source>
        <translation>forhåndsvisning av</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>linkfeil</translation>
    </message>
    <message>
        <source>brak zasilania sieciowego</source>
        <translation>ingen nettspenning</translation>
    </message>
    <message>
        <source>alarm 0x%1</source>
        <translation>alarm 0x%1</translation>
    </message>
    <message>
        <source>akumulator niesprawny</source>
        <translation>batterifeil</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik akumulatora</source>
        <translation>batterisikring gått</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik AUX</source>
        <translation>AUX-sikring gått</translation>
    </message>
</context>
</TS>
