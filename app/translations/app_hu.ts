<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="pl_PL">
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Zasilacze</source>
        <translation>Tápegységek</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>Új tápegység</translation>
    </message>
    <message>
        <source>Wczytaj ustawienia</source>
        <translation>Beállítások megnyitása</translation>
    </message>
    <message>
        <source>Zapisz ustawienia</source>
        <translation>Beállítások mentése</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Okna</source>
        <translation>Ablakok</translation>
    </message>
    <message>
        <source>Poziomo</source>
        <translation>Vízszintes elrendezés</translation>
    </message>
    <message>
        <source>Pionowo</source>
        <translation>Függőleges elrendezés</translation>
    </message>
    <message>
        <source>Wyrównaj</source>
        <translation>Igazítás</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Lista awarii GARNET</source>
        <translation>GARNET hibalista</translation>
    </message>
    <message>
        <source>Lista zdarzeń EN54</source>
        <translation>EN54 eseménylista</translation>
    </message>
    <message>
        <source>O programie...</source>
        <translation>Névjegy...</translation>
    </message>
    <message>
        <source>Ten zasilacz nie jest podłączony do żadnego łącza.</source>
        <translation>Ez a tápegység nincs egyetlen kapcsolathoz sem csatlakoztatva.</translation>
    </message>
    <message>
        <source>Flota</source>
        <translation>Flotta</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>O programie</source>
        <translation>A program névjegye</translation>
    </message>
    <message>
        <source>wersja</source>
        <translation>verzió</translation>
    </message>
</context>
<context>
    <name>TAplikacja</name>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Ismeretlen kivétel</translation>
    </message>
</context>
</TS>
