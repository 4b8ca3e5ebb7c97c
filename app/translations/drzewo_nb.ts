<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="pl_PL">
<context>
    <name>TDrzewoZasilaczy</name>
    <message>
        <source>Nowa grupa</source>
        <translation>Ny gruppe</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>Ny strømforsyning</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Istnieje już grupa o nazwie "%1".</source>
        <translation>Det finnes allerede en gruppe med navnet "%1".</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie "%1".</source>
        <translation>Det finnes allerede en strømforsyning med navnet "%1".</translation>
    </message>
    <message>
        <source>Diagnostyka łącza…</source>
        <translation>Linkdiagnostikk…</translation>
    </message>
</context>
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Plik ustawień (*.vtl)</source>
        <translation>Innstillingsfil (*.vtl)</translation>
    </message>
    <message>
        <source>Plik ustawień jest uszkodzony!</source>
        <translation>Innstillingsfilen er skadet!</translation>
    </message>
    <message>
        <source>Nie udało się uruchomić symulowanych zasilaczy.</source>
        <translation>De simulerte strømforsyningene kunne ikke startes.</translation>
    </message>
</context>
</TS>
