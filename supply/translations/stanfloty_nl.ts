<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="pl_PL">
<context>
    <name>TStanZasilaczaFloty</name>
    <message>
        <source>w porządku</source>
        <translation>in orde</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>probleem</translation>
    </message>
    <message>
        <source>brak świeżych danych</source>
        <translation>geen actuele gegevens</translation>
    </message>
    <message>
        <source>podgląd wyłączony</source>
        <translation>weergave uit</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>verbindingsfout</translation>
    </message>
    <message>
        <source>brak zasilania sieciowego</source>
        <translation>geen netspanning</translation>
    </message>
    <message>
        <source>alarm 0x%1</source>
        <translation>alarm 0x%1</translation>
    </message>
    <message>
        <source>akumulator niesprawny</source>
        <translation>accu defect</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik akumulatora</source>
        <translation>accuzekering doorgebrand</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik AUX</source>
        <translation>AUX-zekering doorgebrand</translation>
    </message>
</context>
</TS>
