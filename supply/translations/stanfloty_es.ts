<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pl_PL">
<context>
    <name>TStanZasilaczaFloty</name>
    <message>
        <source>w porządku</source>
        <translation>correcto</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>problema</translation>
    </message>
    <message>
        <source>brak świeżych danych</source>
        <translation>sin datos recientes</translation>
    </message>
    <message>
        <source>podgląd wyłączony</source>
        <translation>vista previa desactivada</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>error del enlace</translation>
    </message>
    <message>
        <source>brak zasilania sieciowego</source>
        <translation>sin red eléctrica</translation>
    </message>
    <message>
        <source>alarm 0x%1</source>
        <translation>alarma 0x%1</translation>
    </message>
    <message>
        <source>akumulator niesprawny</source>
        <translation>batería averiada</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik akumulatora</source>
        <translation>fusible de batería fundido</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik AUX</source>
        <translation>fusible AUX fundido</translation>
    </message>
</context>
</TS>
