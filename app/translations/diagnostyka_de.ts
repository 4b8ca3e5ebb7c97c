<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="pl_PL">
<context>
    <name>TModelRamek</name>
    <message>
        <source>Czas</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Kierunek</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Ramka</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>TOknoDiagnostyki</name>
    <message>
        <source>Diagnostyka łącza %1</source>
        <translation>Verbindungsdiagnose %1</translation>
    </message>
    <message>
        <source>Zapytania:</source>
        <translation>Anfragen:</translation>
    </message>
    <message>
        <source>Dobre odpowiedzi:</source>
        <translation>Gute Antworten:</translation>
    </message>
    <message>
        <source>Brak odpowiedzi:</source>
        <translation>Zeitüberschreitungen:</translation>
    </message>
    <message>
        <source>Błędy CRC:</source>
        <translation>CRC-Fehler:</translation>
    </message>
    <message>
        <source>Zły adres:</source>
        <translation>Falsche Adresse:</translation>
    </message>
    <message>
        <source>Odpowiedzi z wyjątkiem:</source>
        <translation>Ausnahmeantworten:</translation>
    </message>
    <message>
        <source>Powtórzenia:</source>
        <translation>Wiederholungen:</translation>
    </message>
    <message>
        <source>Błędy łącza:</source>
        <translation>Verbindungsfehler:</translation>
    </message>
    <message>
        <source>Połączenia:</source>
        <translation>Verbindungen:</translation>
    </message>
    <message>
        <source>Filtr adresu:</source>
        <translation>Adressfilter:</translation>
    </message>
    <message>
        <source>wszystkie</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>Wstrzymaj</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Łącze zostało zamknięte; pokazane są jego ostatnie dane.</source>
        <translation>Die Verbindung wurde geschlossen; ihre letzten Daten werden gezeigt.</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: min %1 ms, średnio %2 ms, max %3 ms</source>
        <translation>Antwortzeit: min %1 ms, Mittel %2 ms, max %3 ms</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: jeszcze żadnej odpowiedzi</source>
        <translation>Antwortzeit: noch keine Antwort</translation>
    </message>
    <message>
        <source>Dziennik wstrzymany; czekające ramki: %1.</source>
        <translation>Protokoll angehalten; wartende Rahmen: %1.</translation>
    </message>
    <message>
        <source>Ramki w dzienniku: %1 (najwyżej %2).</source>
        <translation>Rahmen im Protokoll: %1 (höchstens %2).</translation>
    </message>
    <message>
        <source>Pliki tekstowe (*.txt);;Wszystkie pliki (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
</context>
</TS>
