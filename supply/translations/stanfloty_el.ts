<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="pl_PL">
<context>
    <name>TStanZasilaczaFloty</name>
    <message>
        <source>w porządku</source>
        <translation>εντάξει</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>πρόβλημα</translation>
    </message>
    <message>
        <source>brak świeżych danych</source>
        <translation>χωρίς πρόσφατα δεδομένα</translation>
    </message>
    <message>
        <source>podgląd wyłączony</source>
        <translation>προεπισκόπηση ανενεργή</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>σφάλμα σύνδεσης</translation>
    </message>
    <message>
        <source>brak zasilania sieciowego</source>
        <translation>χωρίς τάση δικτύου</translation>
    </message>
    <message>
        <source>alarm 0x%1</source>
        <translation>συναγερμός 0x%1</translation>
    </message>
    <message>
        <source>akumulator niesprawny</source>
        <translation>μπαταρία ελαττωματική</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik akumulatora</source>
        <translation>καμένη ασφάλεια μπαταρίας</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik AUX</source>
        <translation>καμένη ασφάλεια AUX</translation>
    </message>
</context>
</TS>
