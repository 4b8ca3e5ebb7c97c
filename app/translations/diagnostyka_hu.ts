<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="pl_PL">
<context>
    <name>TModelRamek</name>
    <message>
        <source>Czas</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Kierunek</source>
        <translation>Irány</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Ramka</source>
        <translation>Keret</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Eredmény</translation>
    </message>
</context>
<context>
    <name>TOknoDiagnostyki</name>
    <message>
        <source>Diagnostyka łącza %1</source>
        <translation>Kapcsolat diagnosztikája %1</translation>
    </message>
    <message>
        <source>Zapytania:</source>
        <translation>Kérések:</translation>
    </message>
    <message>
        <source>Dobre odpowiedzi:</source>
        <translation>Jó válaszok:</translation>
    </message>
    <message>
        <source>Brak odpowiedzi:</source>
        <translation>Időtúllépések:</translation>
    </message>
    <message>
        <source>Błędy CRC:</source>
        <translation>CRC-hibák:</translation>
    </message>
    <message>
        <source>Zły adres:</source>
        <translation>Hibás cím:</translation>
    </message>
    <message>
        <source>Odpowiedzi z wyjątkiem:</source>
        <translation>Kivétel válaszok:</translation>
    </message>
    <message>
        <source>Powtórzenia:</source>
        <translation>Ismétlések:</translation>
    </message>
    <message>
        <source>Błędy łącza:</source>
        <translation>Kapcsolati hibák:</translation>
    </message>
    <message>
        <source>Połączenia:</source>
        <translation>Kapcsolódások:</translation>
    </message>
    <message>
        <source>Filtr adresu:</source>
        <translation>Címszűrő:</translation>
    </message>
    <message>
        <source>wszystkie</source>
        <translation>mind</translation>
    </message>
    <message>
        <source>Wstrzymaj</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <translation>Mentés…</translation>
    </message>
    <message>
        <source>Łącze zostało zamknięte; pokazane są jego ostatnie dane.</source>
        <translation>A kapcsolat bezárult; az utolsó adatai láthatók.</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: min %1 ms, średnio %2 ms, max %3 ms</source>
        <translation>Válaszidő: min. %1 ms, átlag %2 ms, max. %3 ms</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: jeszcze żadnej odpowiedzi</source>
        <translation>Válaszidő: még nem jött válasz</translation>
    </message>
    <message>
        <source>Dziennik wstrzymany; czekające ramki: %1.</source>
        <translation>Napló szüneteltetve; várakozó keretek: %1.</translation>
    </message>
    <message>
        <source>Ramki w dzienniku: %1 (najwyżej %2).</source>
        <translation>Keretek a naplóban: %1 (legfeljebb %2).</translation>
    </message>
    <message>
        <source>Pliki tekstowe (*.txt);;Wszystkie pliki (*)</source>
        <translation>Szövegfájlok (*.txt);;Minden fájl (*)</translation>
    </message>
</context>
</TS>
