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
    <message>
        <source>Preferencje…</source>
        <translation>Beállítások…</translation>
    </message>
    <message>
        <source>Ustawienia zasilaczy zmieniły się od ostatniego zapisu. Zapisać zmiany?</source>
        <translation>A tápegységek beállításai megváltoztak a legutóbbi mentés óta. Menti a változásokat?</translation>
    </message>
    <message>
        <source>Plik nie istnieje.</source>
        <translation>A fájl nem létezik.</translation>
    </message>
    <message>
        <source>To jest folder, nie plik.</source>
        <translation>Ez egy mappa, nem fájl.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku ustawień %1:</source>
        <translation>A(z) %1 beállításfájl nem nyitható meg:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku rejestracji %1:</source>
        <translation>A(z) %1 regisztrációs fájl nem nyitható meg:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1: program otwiera pliki ustawień (*.vtl) i rejestracji (*.dat).</source>
        <translation>A(z) %1 fájl nem nyitható meg: a program beállításfájlokat (*.vtl) és regisztrációs fájlokat (*.dat) nyit meg.</translation>
    </message>
    <message>
        <source>Naraz otwiera się jeden plik ustawień. Nie otwarto:</source>
        <translation>Egyszerre csak egy beállításfájl nyitható meg. Nem nyílt meg:</translation>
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
<context>
    <name>TDlgPreferencje</name>
    <message>
        <source>Preferencje</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>&amp;Powiadomienia na pulpicie o zasilaczach w awarii lub bez odpowiedzi</source>
        <translation>&amp;Asztali értesítések a hibás vagy nem válaszoló tápegységekről</translation>
    </message>
    <message>
        <source>&amp;Magazyn historii monitora (pusty: program zapisuje własny):</source>
        <translation>A monitor &amp;előzménytára (üres: a program sajátot rögzít):</translation>
    </message>
</context>
</TS>
