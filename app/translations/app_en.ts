<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Zasilacze</source>
        <translation>Power Supplies</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>New Power Supply</translation>
    </message>
    <message>
        <source>Wczytaj ustawienia</source>
        <translation>Open Settings</translation>
    </message>
    <message>
        <source>Zapisz ustawienia</source>
        <translation>Save Settings</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Okna</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Poziomo</source>
        <translation>Tile Horizontal</translation>
    </message>
    <message>
        <source>Pionowo</source>
        <translation>Tile Vertical</translation>
    </message>
    <message>
        <source>Wyrównaj</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Lista awarii GARNET</source>
        <translation>List of Failures GARNET</translation>
    </message>
    <message>
        <source>Lista zdarzeń EN54</source>
        <translation>List of Events EN54</translation>
    </message>
    <message>
        <source>O programie...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Ten zasilacz nie jest podłączony do żadnego łącza.</source>
        <translation>This power supply is not attached to any link.</translation>
    </message>
    <message>
        <source>Flota</source>
        <translation>Fleet</translation>
    </message>
    <message>
        <source>Preferencje…</source>
        <translation>Preferences…</translation>
    </message>
    <message>
        <source>Ustawienia zasilaczy zmieniły się od ostatniego zapisu. Zapisać zmiany?</source>
        <translation>The power supply settings have changed since they were last saved. Save the changes?</translation>
    </message>
    <message>
        <source>Plik nie istnieje.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>To jest folder, nie plik.</source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku ustawień %1:</source>
        <translation>Cannot open the settings file %1:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku rejestracji %1:</source>
        <translation>Cannot open the registration file %1:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1: program otwiera pliki ustawień (*.vtl) i rejestracji (*.dat).</source>
        <translation>Cannot open the file %1: the program opens settings files (*.vtl) and registration files (*.dat).</translation>
    </message>
    <message>
        <source>Naraz otwiera się jeden plik ustawień. Nie otwarto:</source>
        <translation>Only one settings file is opened at a time. Not opened:</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>O programie</source>
        <translation>About program</translation>
    </message>
    <message>
        <source>wersja</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>TAplikacja</name>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Unknown exception</translation>
    </message>
</context>
<context>
    <name>TDlgPreferencje</name>
    <message>
        <source>Preferencje</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>&amp;Powiadomienia na pulpicie o zasilaczach w awarii lub bez odpowiedzi</source>
        <translation>&amp;Desktop notifications of power supplies in trouble or not answering</translation>
    </message>
    <message>
        <source>&amp;Magazyn historii monitora (pusty: program zapisuje własny):</source>
        <translation>&amp;History store of the monitor (empty: the program records its own):</translation>
    </message>
</context>
</TS>
