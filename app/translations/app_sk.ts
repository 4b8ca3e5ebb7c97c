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
    <message>
        <source>Preferencje…</source>
        <translation>Predvoľby…</translation>
    </message>
    <message>
        <source>Ustawienia zasilaczy zmieniły się od ostatniego zapisu. Zapisać zmiany?</source>
        <translation>Nastavenia zdrojov sa od posledného uloženia zmenili. Uložiť zmeny?</translation>
    </message>
    <message>
        <source>Plik nie istnieje.</source>
        <translation>Súbor neexistuje.</translation>
    </message>
    <message>
        <source>To jest folder, nie plik.</source>
        <translation>Toto je priečinok, nie súbor.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku ustawień %1:</source>
        <translation>Súbor nastavení %1 nemožno otvoriť:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku rejestracji %1:</source>
        <translation>Súbor registrácie %1 nemožno otvoriť:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1: program otwiera pliki ustawień (*.vtl) i rejestracji (*.dat).</source>
        <translation>Súbor %1 nemožno otvoriť: program otvára súbory nastavení (*.vtl) a registrácie (*.dat).</translation>
    </message>
    <message>
        <source>Naraz otwiera się jeden plik ustawień. Nie otwarto:</source>
        <translation>Naraz sa otvára iba jeden súbor nastavení. Neotvorené:</translation>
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
<context>
    <name>TDlgPreferencje</name>
    <message>
        <source>Preferencje</source>
        <translation>Predvoľby</translation>
    </message>
    <message>
        <source>&amp;Powiadomienia na pulpicie o zasilaczach w awarii lub bez odpowiedzi</source>
        <translation>&amp;Upozornenia na ploche o zdrojoch v poruche alebo bez odpovede</translation>
    </message>
    <message>
        <source>&amp;Magazyn historii monitora (pusty: program zapisuje własny):</source>
        <translation>&amp;Úložisko histórie monitora (prázdne: program zapisuje vlastné):</translation>
    </message>
</context>
</TS>
