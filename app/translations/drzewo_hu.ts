<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="pl_PL">
<context>
    <name>TDrzewoZasilaczy</name>
    <message>
        <source>Nowa grupa</source>
        <translation>Új csoport</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>Új tápegység</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation>Csoport</translation>
    </message>
    <message>
        <source>Istnieje już grupa o nazwie "%1".</source>
        <translation>Már létezik „%1” nevű csoport.</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie "%1".</source>
        <translation>Már létezik „%1” nevű tápegység.</translation>
    </message>
    <message>
        <source>Diagnostyka łącza…</source>
        <translation>Kapcsolat diagnosztikája…</translation>
    </message>
</context>
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Plik ustawień (*.vtl)</source>
        <translation>Beállításfájl (*.vtl)</translation>
    </message>
    <message>
        <source>Plik ustawień jest uszkodzony!</source>
        <translation>A beállításfájl sérült!</translation>
    </message>
    <message>
        <source>Nie udało się uruchomić symulowanych zasilaczy.</source>
        <translation>A szimulált tápegységeket nem sikerült elindítani.</translation>
    </message>
</context>
</TS>
