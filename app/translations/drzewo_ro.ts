<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="pl_PL">
<context>
    <name>TDrzewoZasilaczy</name>
    <message>
        <source>Nowa grupa</source>
        <translation>Grup nou</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>Sursă nouă</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Istnieje już grupa o nazwie "%1".</source>
        <translation>Există deja un grup cu numele „%1”.</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie "%1".</source>
        <translation>Există deja o sursă cu numele „%1”.</translation>
    </message>
    <message>
        <source>Diagnostyka łącza…</source>
        <translation>Diagnoza legăturii…</translation>
    </message>
</context>
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Plik ustawień (*.vtl)</source>
        <translation>Fișier de setări (*.vtl)</translation>
    </message>
    <message>
        <source>Plik ustawień jest uszkodzony!</source>
        <translation>Fișierul de setări este deteriorat!</translation>
    </message>
    <message>
        <source>Nie udało się uruchomić symulowanych zasilaczy.</source>
        <translation>Sursele simulate nu au putut fi pornite.</translation>
    </message>
</context>
</TS>
