<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="pl_PL">
<context>
    <name>TModelRamek</name>
    <message>
        <source>Czas</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Kierunek</source>
        <translation>Richting</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Ramka</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Resultaat</translation>
    </message>
</context>
<context>
    <name>TOknoDiagnostyki</name>
    <message>
        <source>Diagnostyka łącza %1</source>
        <translation>Verbindingsdiagnose %1</translation>
    </message>
    <message>
        <source>Zapytania:</source>
        <translation>Verzoeken:</translation>
    </message>
    <message>
        <source>Dobre odpowiedzi:</source>
        <translation>Goede antwoorden:</translation>
    </message>
    <message>
        <source>Brak odpowiedzi:</source>
        <translation>Time-outs:</translation>
    </message>
    <message>
        <source>Błędy CRC:</source>
        <translation>CRC-fouten:</translation>
    </message>
    <message>
        <source>Zły adres:</source>
        <translation>Verkeerd adres:</translation>
    </message>
    <message>
        <source>Odpowiedzi z wyjątkiem:</source>
        <translation>Uitzonderingsantwoorden:</translation>
    </message>
    <message>
        <source>Powtórzenia:</source>
        <translation>Herhalingen:</translation>
    </message>
    <message>
        <source>Błędy łącza:</source>
        <translation>Verbindingsfouten:</translation>
    </message>
    <message>
        <source>Połączenia:</source>
        <translation>Verbindingen:</translation>
    </message>
    <message>
        <source>Filtr adresu:</source>
        <translation>Adresfilter:</translation>
    </message>
    <message>
        <source>wszystkie</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>Wstrzymaj</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <translation>Opslaan…</translation>
    </message>
    <message>
        <source>Łącze zostało zamknięte; pokazane są jego ostatnie dane.</source>
        <translation>De verbinding is gesloten; de laatste gegevens worden getoond.</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: min %1 ms, średnio %2 ms, max %3 ms</source>
        <translation>Antwoordtijd: min %1 ms, gemiddeld %2 ms, max %3 ms</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: jeszcze żadnej odpowiedzi</source>
        <translation>Antwoordtijd: nog geen antwoord</translation>
    </message>
    <message>
        <source>Dziennik wstrzymany; czekające ramki: %1.</source>
        <translation>Logboek gepauzeerd; wachtende frames: %1.</translation>
    </message>
    <message>
        <source>Ramki w dzienniku: %1 (najwyżej %2).</source>
        <translation>Frames in het logboek: %1 (hoogstens %2).</translation>
    </message>
    <message>
        <source>Pliki tekstowe (*.txt);;Wszystkie pliki (*)</source>
        <translation>Tekstbestanden (*.txt);;Alle bestanden (*)</translation>
    </message>
</context>
</TS>
