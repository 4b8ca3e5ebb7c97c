<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="pl_PL">
<context>
    <name>TDrzewoZasilaczy</name>
    <message>
        <source>Nowa grupa</source>
        <translation>Nová skupina</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>Nový zdroj</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Istnieje już grupa o nazwie "%1".</source>
        <translation>Skupina s názvom „%1“ už existuje.</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie "%1".</source>
        <translation>Zdroj s názvom „%1“ už existuje.</translation>
    </message>
    <message>
        <source>Diagnostyka łącza…</source>
        <translation>Diagnostika linky…</translation>
    </message>
</context>
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Plik ustawień (*.vtl)</source>
        <translation>Súbor nastavení (*.vtl)</translation>
    </message>
    <message>
        <source>Plik ustawień jest uszkodzony!</source>
        <translation>Súbor nastavení je poškodený!</translation>
    </message>
    <message>
        <source>Nie udało się uruchomić symulowanych zasilaczy.</source>
        <translation>Simulované zdroje sa nepodarilo spustiť.</translation>
    </message>
</context>
</TS>
