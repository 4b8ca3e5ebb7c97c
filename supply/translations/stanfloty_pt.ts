<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="pl_PL">
<context>
    <name>TStanZasilaczaFloty</name>
    <message>
        <source>w porządku</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>problema</translation>
    </message>
    <message>
        <source>brak świeżych danych</source>
        <translation>sem dados recentes</translation>
    </message>
    <message>
        <source>podgląd wyłączony</source>
        <translation>pré-visualização desligada</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>erro da ligação</translation>
    </message>
    <message>
        <source>brak zasilania sieciowego</source>
        <translation>sem rede elétrica</translation>
    </message>
    <message>
        <source>alarm 0x%1</source>
        <translation>alarme 0x%1</translation>
    </message>
    <message>
        <source>akumulator niesprawny</source>
        <translation>bateria avariada</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik akumulatora</source>
        <translation>fusível da bateria queimado</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik AUX</source>
        <translation>fusível AUX queimado</translation>
    </message>
</context>
</TS>
