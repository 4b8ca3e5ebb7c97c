<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="pl_PL">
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
        <translation>Otvoriť nastavenia</translation>
    </message>
    <message>
        <source>Zapisz ustawienia</source>
        <translation>Uložiť nastavenia</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Okna</source>
        <translation>Okná</translation>
    </message>
    <message>
        <source>Poziomo</source>
        <translation>Usporiadať vodorovne</translation>
    </message>
    <message>
        <source>Pionowo</source>
        <translation>Usporiadať zvisle</translation>
    </message>
    <message>
        <source>Wyrównaj</source>
        <translation>Zarovnať</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Lista awarii GARNET</source>
        <translation>Zoznam porúch GARNET</translation>
    </message>
    <message>
        <source>Lista zdarzeń EN54</source>
        <translation>Zoznam udalostí EN54</translation>
    </message>
    <message>
        <source>O programie...</source>
        <translation>O programe...</translation>
    </message>
    <message>
        <source>Ten zasilacz nie jest podłączony do żadnego łącza.</source>
        <translation>Tento zdroj nie je pripojený k žiadnej linke.</translation>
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
        <translation>O programe</translation>
    </message>
    <message>
        <source>wersja</source>
        <translation>verzia</translation>
    </message>
</context>
<context>
    <name>TAplikacja</name>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Neznáma výnimka</translation>
    </message>
</context>
</TS>
