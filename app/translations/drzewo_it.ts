<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="pl_PL">
<context>
    <name>TDrzewoZasilaczy</name>
    <message>
        <source>Nowa grupa</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>Nuovo alimentatore</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Istnieje już grupa o nazwie "%1".</source>
        <translation>Esiste già un gruppo con il nome "%1".</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie "%1".</source>
        <translation>Esiste già un alimentatore con il nome "%1".</translation>
    </message>
    <message>
        <source>Diagnostyka łącza…</source>
        <translation>Diagnostica del collegamento…</translation>
    </message>
</context>
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Plik ustawień (*.vtl)</source>
        <translation>File di configurazione (*.vtl)</translation>
    </message>
    <message>
        <source>Plik ustawień jest uszkodzony!</source>
        <translation>Il file di configurazione è danneggiato!</translation>
    </message>
    <message>
        <source>Nie udało się uruchomić symulowanych zasilaczy.</source>
        <translation>Impossibile avviare gli alimentatori simulati.</translation>
    </message>
</context>
</TS>
