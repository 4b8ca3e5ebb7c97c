<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="pl_PL">
<context>
    <name>TStanZasilaczaFloty</name>
    <message>
        <source>w porządku</source>
        <translation>correct</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>problème</translation>
    </message>
    <message>
        <source>brak świeżych danych</source>
        <translation>données périmées</translation>
    </message>
    <message>
        <source>podgląd wyłączony</source>
        <translation>aperçu désactivé</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>erreur de liaison</translation>
    </message>
    <message>
        <source>brak zasilania sieciowego</source>
        <translation>pas de secteur</translation>
    </message>
    <message>
        <source>alarm 0x%1</source>
        <translation>alarme 0x%1</translation>
    </message>
    <message>
        <source>akumulator niesprawny</source>
        <translation>batterie défectueuse</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik akumulatora</source>
        <translation>fusible batterie grillé</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik AUX</source>
        <translation>fusible AUX grillé</translation>
    </message>
</context>
</TS>
