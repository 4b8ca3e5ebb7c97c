<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="pl_PL">
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Zasilacze</source>
        <translation>Netzgeräte</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>Neues Netzgerät</translation>
    </message>
    <message>
        <source>Wczytaj ustawienia</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Zapisz ustawienia</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Okna</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Poziomo</source>
        <translation>Horizontal anordnen</translation>
    </message>
    <message>
        <source>Pionowo</source>
        <translation>Vertikal anordnen</translation>
    </message>
    <message>
        <source>Wyrównaj</source>
        <translation>Ausrichten</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Lista awarii GARNET</source>
        <translation>Störungsliste GARNET</translation>
    </message>
    <message>
        <source>Lista zdarzeń EN54</source>
        <translation>Ereignisliste EN54</translation>
    </message>
    <message>
        <source>O programie...</source>
        <translation>Über das Programm...</translation>
    </message>
    <message>
        <source>Ten zasilacz nie jest podłączony do żadnego łącza.</source>
        <translation>Dieses Netzteil ist mit keiner Verbindung verbunden.</translation>
    </message>
    <message>
        <source>Flota</source>
        <translation>Flotte</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>O programie</source>
        <translation>Über das Programm</translation>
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
        <translation>Unbekannte Ausnahme</translation>
    </message>
</context>
</TS>
