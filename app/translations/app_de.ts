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
    <message>
        <source>Preferencje…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Ustawienia zasilaczy zmieniły się od ostatniego zapisu. Zapisać zmiany?</source>
        <translation>Die Netzgeräte-Einstellungen wurden seit dem letzten Speichern geändert. Änderungen speichern?</translation>
    </message>
    <message>
        <source>Plik nie istnieje.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>To jest folder, nie plik.</source>
        <translation>Das ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku ustawień %1:</source>
        <translation>Die Einstellungsdatei %1 kann nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku rejestracji %1:</source>
        <translation>Die Aufzeichnungsdatei %1 kann nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1: program otwiera pliki ustawień (*.vtl) i rejestracji (*.dat).</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: das Programm öffnet Einstellungsdateien (*.vtl) und Aufzeichnungsdateien (*.dat).</translation>
    </message>
    <message>
        <source>Naraz otwiera się jeden plik ustawień. Nie otwarto:</source>
        <translation>Es wird immer nur eine Einstellungsdatei geöffnet. Nicht geöffnet:</translation>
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
<context>
    <name>TDlgPreferencje</name>
    <message>
        <source>Preferencje</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Powiadomienia na pulpicie o zasilaczach w awarii lub bez odpowiedzi</source>
        <translation>&amp;Desktop-Benachrichtigungen zu Netzgeräten mit Störung oder ohne Antwort</translation>
    </message>
    <message>
        <source>&amp;Magazyn historii monitora (pusty: program zapisuje własny):</source>
        <translation>&amp;Verlaufsspeicher des Monitors (leer: das Programm zeichnet selbst auf):</translation>
    </message>
</context>
</TS>
