<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="pl_PL">
<context>
    <name>TDrzewoZasilaczy</name>
    <message>
        <source>Nowa grupa</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>Neues Netzgerät</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Istnieje już grupa o nazwie "%1".</source>
        <translation>Es gibt bereits eine Gruppe mit dem Namen „%1“.</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie "%1".</source>
        <translation>Es gibt bereits ein Netzgerät mit dem Namen „%1“.</translation>
    </message>
    <message>
        <source>Diagnostyka łącza…</source>
        <translation>Verbindungsdiagnose…</translation>
    </message>
</context>
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Plik ustawień (*.vtl)</source>
        <translation>Einstellungsdatei (*.vtl)</translation>
    </message>
    <message>
        <source>Plik ustawień jest uszkodzony!</source>
        <translation>Die Einstellungsdatei ist beschädigt!</translation>
    </message>
    <message>
        <source>Nie udało się uruchomić symulowanych zasilaczy.</source>
        <translation>Die simulierten Netzgeräte konnten nicht gestartet werden.</translation>
    </message>
</context>
</TS>
