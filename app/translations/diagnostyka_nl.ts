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
<context>
    <name>TDziennikRamek</name>
    <message>
        <source>nic</source>
        <translation>niets</translation>
    </message>
    <message>
        <source>bajtów: %1</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>rozgłoszenie</source>
        <translation>broadcast</translation>
    </message>
    <message>
        <source>adres %1</source>
        <translation>adres %1</translation>
    </message>
    <message>
        <source>funkcja 0x%1, wyjątek</source>
        <translation>functie 0x%1, uitzondering</translation>
    </message>
    <message>
        <source>odczyt %1 %2+%3</source>
        <translation>lezen %1 %2+%3</translation>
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
        <translation>schrijven holding %1+%2</translation>
    </message>
    <message>
        <source>odpowiedź na funkcję %1, bajtów danych: %2</source>
        <translation>antwoord op functie %1, %2 databytes</translation>
    </message>
    <message>
        <source>zapisano %1+%2</source>
        <translation>geschreven %1+%2</translation>
    </message>
    <message>
        <source>rekordy pamięci, bajtów: %1</source>
        <translation>geheugenrecords, %1 bytes</translation>
    </message>
    <message>
        <source>odczyt rekordów pamięci</source>
        <translation>geheugenrecords lezen</translation>
    </message>
    <message>
        <source>odpowiedź testu akumulatora</source>
        <translation>antwoord batterijtest</translation>
    </message>
    <message>
        <source>test akumulatora</source>
        <translation>batterijtest</translation>
    </message>
    <message>
        <source>historia zasilacza, bajtów: %1</source>
        <translation>geschiedenis van de voeding, %1 bytes</translation>
    </message>
    <message>
        <source>odczyt historii zasilacza</source>
        <translation>geschiedenis van de voeding lezen</translation>
    </message>
    <message>
        <source>funkcja 0x%1</source>
        <translation>functie 0x%1</translation>
    </message>
    <message>
        <source>, zły CRC</source>
        <translation>, CRC fout</translation>
    </message>
    <message>
        <source>niedozwolona funkcja</source>
        <translation>ongeldige functie</translation>
    </message>
    <message>
        <source>niedozwolony adres danych</source>
        <translation>ongeldig data-adres</translation>
    </message>
    <message>
        <source>niedozwolona wartość danych</source>
        <translation>ongeldige datawaarde</translation>
    </message>
    <message>
        <source>awaria urządzenia</source>
        <translation>apparaatstoring</translation>
    </message>
    <message>
        <source>urządzenie zajęte</source>
        <translation>apparaat bezet</translation>
    </message>
    <message>
        <source>kod %1</source>
        <translation>code %1</translation>
    </message>
    <message>
        <source>dobra</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>wyjątek</source>
        <translation>uitzondering</translation>
    </message>
    <message>
        <source>błąd CRC</source>
        <translation>CRC-fout</translation>
    </message>
    <message>
        <source>zły adres</source>
        <translation>verkeerd adres</translation>
    </message>
    <message>
        <source>zła długość</source>
        <translation>verkeerde lengte</translation>
    </message>
    <message>
        <source>brak odpowiedzi</source>
        <translation>time-out</translation>
    </message>
    <message>
        <source>powtórzenie %1</source>
        <translation>herhaling %1</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>verbindingsfout</translation>
    </message>
</context>
</TS>
