<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="pl_PL">
<context>
    <name>TDrzewoZasilaczy</name>
    <message>
        <source>Nowa grupa</source>
        <translation>Νέα ομάδα</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>Νέο τροφοδοτικό</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation>Ομάδα</translation>
    </message>
    <message>
        <source>Istnieje już grupa o nazwie "%1".</source>
        <translation>Υπάρχει ήδη ομάδα με το όνομα «%1».</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie "%1".</source>
        <translation>Υπάρχει ήδη τροφοδοτικό με το όνομα «%1».</translation>
    </message>
    <message>
        <source>Diagnostyka łącza…</source>
        <translation>Διάγνωση σύνδεσης…</translation>
    </message>
</context>
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Plik ustawień (*.vtl)</source>
        <translation>Αρχείο ρυθμίσεων (*.vtl)</translation>
    </message>
    <message>
        <source>Plik ustawień jest uszkodzony!</source>
        <translation>Το αρχείο ρυθμίσεων είναι κατεστραμμένο!</translation>
    </message>
    <message>
        <source>Nie udało się uruchomić symulowanych zasilaczy.</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση των προσομοιωμένων τροφοδοτικών.</translation>
    </message>
</context>
</TS>
