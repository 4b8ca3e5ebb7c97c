<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="pl_PL">
<context>
    <name>TDaneWykresow</name>
    <message>
        <source> (śr.)</source>
        <translation> (Mw.)</translation>
    </message>
    <message>
        <source> (min)</source>
        <translation> (Min)</translation>
    </message>
    <message>
        <source> (max)</source>
        <translation> (Max)</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Adresse:</translation>
    </message>
</context>
<context>
    <name>TPlikRejestracji</name>
    <message>
        <source>Otwarcie pliku "%1" nie powiodło się!</source>
        <translation>Öffnen der Datei "%1" fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Nieprawidłowy format pliku rejestracji!</source>
        <translation>Ungültiges Format der Aufzeichnungsdatei!</translation>
    </message>
    <message>
        <source>Plik rejestracji jest uszkodzony!</source>
        <translation>Aufzeichnungsdatei beschädigt!</translation>
    </message>
    <message>
        <source>Odczyt pliku "%1" nie powiódł się: plik jest krótszy niż jeden rekord.</source>
        <translation>Lesen der Datei "%1" fehlgeschlagen: Die Datei ist kürzer als ein Datensatz.</translation>
    </message>
    <message>
        <source>Zapis pliku "%1" nie powiódł się!</source>
        <translation>Schreiben der Datei "%1" fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>TEksportCsv</name>
    <message>
        <source>Grupa</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Zasilacz</source>
        <translation>Netzteil</translation>
    </message>
</context>
<context>
    <name>TPanelWykresow</name>
    <message>
        <source>Wykresy</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Zatrzymaj</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Pobierz rejestrację</source>
        <translation>Aufzeichnung herunterladen</translation>
    </message>
    <message>
        <source>Wczytaj</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Wczytaj dane z pliku</source>
        <translation>Daten aus einer Datei laden</translation>
    </message>
    <message>
        <source>Zapisz dane do pliku</source>
        <translation>Daten in einer Datei speichern</translation>
    </message>
    <message>
        <source>Plik dat</source>
        <translation>DAT-Datei</translation>
    </message>
    <message>
        <source>Plik csv</source>
        <translation>CSV-Datei</translation>
    </message>
    <message>
        <source>Pokaż wykres i wybierz serie</source>
        <translation>Diagramm zeigen und Reihen wählen</translation>
    </message>
</context>
</TS>
