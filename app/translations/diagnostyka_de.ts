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
<context>
    <name>TDziennikRamek</name>
    <message>
        <source>nic</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>bajtów: %1</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>rozgłoszenie</source>
        <translation>Broadcast</translation>
    </message>
    <message>
        <source>adres %1</source>
        <translation>Adr. %1</translation>
    </message>
    <message>
        <source>funkcja 0x%1, wyjątek</source>
        <translation>Funktion 0x%1, Ausnahme</translation>
    </message>
    <message>
        <source>odczyt %1 %2+%3</source>
        <translation>Lesen %1 %2+%3</translation>
    </message>
    <message>
        <source>holding</source>
        <translation>holding</translation>
    </message>
    <message>
        <source>input</source>
        <translation>input</translation>
    </message>
    <message>
        <source>zapis holding %1+%2</source>
        <translation>Schreiben holding %1+%2</translation>
    </message>
    <message>
        <source>odpowiedź na funkcję %1, bajtów danych: %2</source>
        <translation>Antwort auf Funktion %1, %2 Datenbytes</translation>
    </message>
    <message>
        <source>zapisano %1+%2</source>
        <translation>geschrieben %1+%2</translation>
    </message>
    <message>
        <source>rekordy pamięci, bajtów: %1</source>
        <translation>Speichereinträge, %1 Bytes</translation>
    </message>
    <message>
        <source>odczyt rekordów pamięci</source>
        <translation>Speichereinträge lesen</translation>
    </message>
    <message>
        <source>odpowiedź testu akumulatora</source>
        <translation>Antwort Akkutest</translation>
    </message>
    <message>
        <source>test akumulatora</source>
        <translation>Akkutest</translation>
    </message>
    <message>
        <source>historia zasilacza, bajtów: %1</source>
        <translation>Netzgeräteverlauf, %1 Bytes</translation>
    </message>
    <message>
        <source>odczyt historii zasilacza</source>
        <translation>Netzgeräteverlauf lesen</translation>
    </message>
    <message>
        <source>funkcja 0x%1</source>
        <translation>Funktion 0x%1</translation>
    </message>
    <message>
        <source>, zły CRC</source>
        <translation>, CRC falsch</translation>
    </message>
    <message>
        <source>niedozwolona funkcja</source>
        <translation>unzulässige Funktion</translation>
    </message>
    <message>
        <source>niedozwolony adres danych</source>
        <translation>unzulässige Datenadresse</translation>
    </message>
    <message>
        <source>niedozwolona wartość danych</source>
        <translation>unzulässiger Datenwert</translation>
    </message>
    <message>
        <source>awaria urządzenia</source>
        <translation>Gerätefehler</translation>
    </message>
    <message>
        <source>urządzenie zajęte</source>
        <translation>Gerät beschäftigt</translation>
    </message>
    <message>
        <source>kod %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>dobra</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>wyjątek</source>
        <translation>Ausnahme</translation>
    </message>
    <message>
        <source>błąd CRC</source>
        <translation>CRC-Fehler</translation>
    </message>
    <message>
        <source>zły adres</source>
        <translation>falsche Adresse</translation>
    </message>
    <message>
        <source>zła długość</source>
        <translation>falsche Länge</translation>
    </message>
    <message>
        <source>brak odpowiedzi</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>powtórzenie %1</source>
        <translation>Wiederholung %1</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>Verbindungsfehler</translation>
    </message>
</context>
</TS>
