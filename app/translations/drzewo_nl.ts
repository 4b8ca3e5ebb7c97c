<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="pl_PL">
<context>
    <name>TDrzewoZasilaczy</name>
    <message>
        <source>Nowa grupa</source>
        <translation>Nieuwe groep</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>Nieuwe voeding</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Istnieje już grupa o nazwie "%1".</source>
        <translation>Er bestaat al een groep met de naam "%1".</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie "%1".</source>
        <translation>Er bestaat al een voeding met de naam "%1".</translation>
    </message>
    <message>
        <source>Diagnostyka łącza…</source>
        <translation>Verbindingsdiagnose…</translation>
    </message>
</context>
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Plik ustawień (*.vtl)</source>
        <translation>Instellingenbestand (*.vtl)</translation>
    </message>
    <message>
        <source>Plik ustawień jest uszkodzony!</source>
        <translation>Het instellingenbestand is beschadigd!</translation>
    </message>
    <message>
        <source>Nie udało się uruchomić symulowanych zasilaczy.</source>
        <translation>De gesimuleerde voedingen konden niet worden gestart.</translation>
    </message>
</context>
</TS>
