<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="pl_PL">
<context>
    <name>TStanZasilaczaFloty</name>
    <message>
        <source>w porządku</source>
        <translation>in Ordnung</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>Störung</translation>
    </message>
    <message>
        <source>brak świeżych danych</source>
        <translation>keine aktuellen Daten</translation>
    </message>
    <message>
        <source>podgląd wyłączony</source>
        <translation>Vorschau aus</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>brak zasilania sieciowego</source>
        <translation>keine Netzspannung</translation>
    </message>
    <message>
        <source>alarm 0x%1</source>
        <translation>Alarm 0x%1</translation>
    </message>
    <message>
        <source>akumulator niesprawny</source>
        <translation>Akku defekt</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik akumulatora</source>
        <translation>Akkusicherung durchgebrannt</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik AUX</source>
        <translation>AUX-Sicherung durchgebrannt</translation>
    </message>
</context>
</TS>
