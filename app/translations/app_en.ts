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
</TS>
