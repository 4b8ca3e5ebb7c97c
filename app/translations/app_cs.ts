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
    <message>
        <source>Preferencje…</source>
        <translation>Předvolby…</translation>
    </message>
    <message>
        <source>Ustawienia zasilaczy zmieniły się od ostatniego zapisu. Zapisać zmiany?</source>
        <translation>Nastavení zdrojů se od posledního uložení změnilo. Uložit změny?</translation>
    </message>
    <message>
        <source>Plik nie istnieje.</source>
        <translation>Soubor neexistuje.</translation>
    </message>
    <message>
        <source>To jest folder, nie plik.</source>
        <translation>Toto je složka, ne soubor.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku ustawień %1:</source>
        <translation>Soubor nastavení %1 nelze otevřít:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku rejestracji %1:</source>
        <translation>Soubor registrace %1 nelze otevřít:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1: program otwiera pliki ustawień (*.vtl) i rejestracji (*.dat).</source>
        <translation>Soubor %1 nelze otevřít: program otevírá soubory nastavení (*.vtl) a registrace (*.dat).</translation>
    </message>
    <message>
        <source>Naraz otwiera się jeden plik ustawień. Nie otwarto:</source>
        <translation>Najednou se otevírá jen jeden soubor nastavení. Neotevřeno:</translation>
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
<context>
    <name>TDlgPreferencje</name>
    <message>
        <source>Preferencje</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>&amp;Powiadomienia na pulpicie o zasilaczach w awarii lub bez odpowiedzi</source>
        <translation>&amp;Upozornění na ploše o zdrojích v poruše nebo bez odpovědi</translation>
    </message>
    <message>
        <source>&amp;Magazyn historii monitora (pusty: program zapisuje własny):</source>
        <translation>&amp;Úložiště historie monitoru (prázdné: program zapisuje vlastní):</translation>
    </message>
</context>
</TS>
