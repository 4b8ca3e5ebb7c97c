<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="pl_PL">
<context>
    <name>TStanZasilaczaFloty</name>
    <message>
        <source>w porządku</source>
        <translation>în regulă</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>problemă</translation>
    </message>
    <message>
        <source>brak świeżych danych</source>
        <translation>fără date recente</translation>
    </message>
    <message>
        <source>podgląd wyłączony</source>
        <translation>previzualizare oprită</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>eroare de legătură</translation>
    </message>
    <message>
        <source>brak zasilania sieciowego</source>
        <translation>lipsă tensiune de rețea</translation>
    </message>
    <message>
        <source>alarm 0x%1</source>
        <translation>alarmă 0x%1</translation>
    </message>
    <message>
        <source>akumulator niesprawny</source>
        <translation>acumulator defect</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik akumulatora</source>
        <translation>siguranța acumulatorului arsă</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik AUX</source>
        <translation>siguranța AUX arsă</translation>
    </message>
</context>
</TS>
