<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="pl_PL">
<context>
    <name>TStanZasilaczaFloty</name>
    <message>
        <source>w porządku</source>
        <translation>regolare</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>problema</translation>
    </message>
    <message>
        <source>brak świeżych danych</source>
        <translation>dati non aggiornati</translation>
    </message>
    <message>
        <source>podgląd wyłączony</source>
        <translation>anteprima disattivata</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>errore del collegamento</translation>
    </message>
    <message>
        <source>brak zasilania sieciowego</source>
        <translation>rete assente</translation>
    </message>
    <message>
        <source>alarm 0x%1</source>
        <translation>allarme 0x%1</translation>
    </message>
    <message>
        <source>akumulator niesprawny</source>
        <translation>batteria guasta</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik akumulatora</source>
        <translation>fusibile batteria bruciato</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik AUX</source>
        <translation>fusibile AUX bruciato</translation>
    </message>
</context>
</TS>
