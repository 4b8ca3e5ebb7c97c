<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>TModelRamek</name>
    <message>
        <source>Czas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Kierunek</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Ramka</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Verdict</translation>
    </message>
</context>
<context>
    <name>TOknoDiagnostyki</name>
    <message>
        <source>Diagnostyka łącza %1</source>
        <translation>Link diagnostics %1</translation>
    </message>
    <message>
        <source>Zapytania:</source>
        <translation>Requests:</translation>
    </message>
    <message>
        <source>Dobre odpowiedzi:</source>
        <translation>Good replies:</translation>
    </message>
    <message>
        <source>Brak odpowiedzi:</source>
        <translation>Time-outs:</translation>
    </message>
    <message>
        <source>Błędy CRC:</source>
        <translation>CRC errors:</translation>
    </message>
    <message>
        <source>Zły adres:</source>
        <translation>Wrong address:</translation>
    </message>
    <message>
        <source>Odpowiedzi z wyjątkiem:</source>
        <translation>Exception replies:</translation>
    </message>
    <message>
        <source>Powtórzenia:</source>
        <translation>Retransmissions:</translation>
    </message>
    <message>
        <source>Błędy łącza:</source>
        <translation>Link errors:</translation>
    </message>
    <message>
        <source>Połączenia:</source>
        <translation>Connections:</translation>
    </message>
    <message>
        <source>Filtr adresu:</source>
        <translation>Address filter:</translation>
    </message>
    <message>
        <source>wszystkie</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Wstrzymaj</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Łącze zostało zamknięte; pokazane są jego ostatnie dane.</source>
        <translation>The link has been closed; its last figures are shown.</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: min %1 ms, średnio %2 ms, max %3 ms</source>
        <translation>Reply time: min %1 ms, average %2 ms, max %3 ms</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: jeszcze żadnej odpowiedzi</source>
        <translation>Reply time: no reply yet</translation>
    </message>
    <message>
        <source>Dziennik wstrzymany; czekające ramki: %1.</source>
        <translation>Log paused; frames waiting: %1.</translation>
    </message>
    <message>
        <source>Ramki w dzienniku: %1 (najwyżej %2).</source>
        <translation>Frames in the log: %1 (at most %2).</translation>
    </message>
    <message>
        <source>Pliki tekstowe (*.txt);;Wszystkie pliki (*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
</context>
</TS>
