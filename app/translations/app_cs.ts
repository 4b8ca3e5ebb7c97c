<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="pl_PL">
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Zasilacze</source>
        <translation>Zdroje</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>Nový zdroj</translation>
    </message>
    <message>
        <source>Wczytaj ustawienia</source>
        <translation>Otevřít nastavení</translation>
    </message>
    <message>
        <source>Zapisz ustawienia</source>
        <translation>Uložit nastavení</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Okna</source>
        <translation>Okna</translation>
    </message>
    <message>
        <source>Poziomo</source>
        <translation>Uspořádat vodorovně</translation>
    </message>
    <message>
        <source>Pionowo</source>
        <translation>Uspořádat svisle</translation>
    </message>
    <message>
        <source>Wyrównaj</source>
        <translation>Zarovnat</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Lista awarii GARNET</source>
        <translation>Seznam poruch GARNET</translation>
    </message>
    <message>
        <source>Lista zdarzeń EN54</source>
        <translation>Seznam událostí EN54</translation>
    </message>
    <message>
        <source>O programie...</source>
        <translation>O programu...</translation>
    </message>
    <message>
        <source>Ten zasilacz nie jest podłączony do żadnego łącza.</source>
        <translation>Tento zdroj není připojen k žádné lince.</translation>
    </message>
    <message>
        <source>Flota</source>
        <translation>Flotila</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>O programie</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>wersja</source>
        <translation>verze</translation>
    </message>
</context>
<context>
    <name>TAplikacja</name>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Neznámá výjimka</translation>
    </message>
</context>
</TS>
