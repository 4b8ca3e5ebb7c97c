<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="pl_PL">
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Zasilacze</source>
        <translation>Τροφοδοτικά</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>Νέο τροφοδοτικό</translation>
    </message>
    <message>
        <source>Wczytaj ustawienia</source>
        <translation>Άνοιγμα ρυθμίσεων</translation>
    </message>
    <message>
        <source>Zapisz ustawienia</source>
        <translation>Αποθήκευση ρυθμίσεων</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Okna</source>
        <translation>Παράθυρα</translation>
    </message>
    <message>
        <source>Poziomo</source>
        <translation>Οριζόντια διάταξη</translation>
    </message>
    <message>
        <source>Pionowo</source>
        <translation>Κάθετη διάταξη</translation>
    </message>
    <message>
        <source>Wyrównaj</source>
        <translation>Στοίχιση</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Lista awarii GARNET</source>
        <translation>Λίστα βλαβών GARNET</translation>
    </message>
    <message>
        <source>Lista zdarzeń EN54</source>
        <translation>Λίστα συμβάντων EN54</translation>
    </message>
    <message>
        <source>O programie...</source>
        <translation>Σχετικά...</translation>
    </message>
    <message>
        <source>Ten zasilacz nie jest podłączony do żadnego łącza.</source>
        <translation>Αυτό το τροφοδοτικό δεν είναι συνδεδεμένο σε καμία σύνδεση.</translation>
    </message>
    <message>
        <source>Flota</source>
        <translation>Στόλος</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>O programie</source>
        <translation>Σχετικά με το πρόγραμμα</translation>
    </message>
    <message>
        <source>wersja</source>
        <translation>έκδοση</translation>
    </message>
</context>
<context>
    <name>TAplikacja</name>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Άγνωστη εξαίρεση</translation>
    </message>
</context>
</TS>
