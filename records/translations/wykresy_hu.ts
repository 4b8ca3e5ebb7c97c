<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="pl_PL">
<context>
    <name>TDaneWykresow</name>
    <message>
        <source> (śr.)</source>
        <translation> (átl.)</translation>
    </message>
    <message>
        <source> (min)</source>
        <translation> (min)</translation>
    </message>
    <message>
        <source> (max)</source>
        <translation> (max)</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Cím:</translation>
    </message>
</context>
<context>
    <name>TPlikRejestracji</name>
    <message>
        <source>Otwarcie pliku "%1" nie powiodło się!</source>
        <translation>A(z) "%1" fájl megnyitása nem sikerült!</translation>
    </message>
    <message>
        <source>Nieprawidłowy format pliku rejestracji!</source>
        <translation>Érvénytelen regisztrációs fájlformátum!</translation>
    </message>
    <message>
        <source>Plik rejestracji jest uszkodzony!</source>
        <translation>A regisztrációs fájl sérült!</translation>
    </message>
    <message>
        <source>Odczyt pliku "%1" nie powiódł się: plik jest krótszy niż jeden rekord.</source>
        <translation>A(z) "%1" fájl olvasása nem sikerült: a fájl rövidebb egy rekordnál.</translation>
    </message>
    <message>
        <source>Zapis pliku "%1" nie powiódł się!</source>
        <translation>A(z) "%1" fájl írása nem sikerült!</translation>
    </message>
</context>
<context>
    <name>TEksportCsv</name>
    <message>
        <source>Grupa</source>
        <translation>Csoport</translation>
    </message>
    <message>
        <source>Zasilacz</source>
        <translation>Tápegység</translation>
    </message>
</context>
<context>
    <name>TPanelWykresow</name>
    <message>
        <source>Wykresy</source>
        <translation>Diagramok</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Előzmények</translation>
    </message>
    <message>
        <source>Zatrzymaj</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Pobierz rejestrację</source>
        <translation>Regisztráció letöltése</translation>
    </message>
    <message>
        <source>Wczytaj</source>
        <translation>Betöltés</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Wczytaj dane z pliku</source>
        <translation>Adatok betöltése fájlból</translation>
    </message>
    <message>
        <source>Zapisz dane do pliku</source>
        <translation>Adatok mentése fájlba</translation>
    </message>
    <message>
        <source>Plik dat</source>
        <translation>DAT-fájl</translation>
    </message>
    <message>
        <source>Plik csv</source>
        <translation>CSV-fájl</translation>
    </message>
    <message>
        <source>Pokaż wykres i wybierz serie</source>
        <translation>Diagram megjelenítése és adatsorok kiválasztása</translation>
    </message>
</context>
</TS>
