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
<context>
    <name>TDziennikRamek</name>
    <message>
        <source>nic</source>
        <translation>nothing</translation>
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
        <translation>addr %1</translation>
    </message>
    <message>
        <source>funkcja 0x%1, wyjątek</source>
        <translation>fn 0x%1 exception</translation>
    </message>
    <message>
        <source>odczyt %1 %2+%3</source>
        <translation>read %1 %2+%3</translation>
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
        <translation>write holding %1+%2</translation>
    </message>
    <message>
        <source>odpowiedź na funkcję %1, bajtów danych: %2</source>
        <translation>reply fn %1, %2 data bytes</translation>
    </message>
    <message>
        <source>zapisano %1+%2</source>
        <translation>written %1+%2</translation>
    </message>
    <message>
        <source>rekordy pamięci, bajtów: %1</source>
        <translation>memory records, %1 bytes</translation>
    </message>
    <message>
        <source>odczyt rekordów pamięci</source>
        <translation>read memory records</translation>
    </message>
    <message>
        <source>odpowiedź testu akumulatora</source>
        <translation>battery test reply</translation>
    </message>
    <message>
        <source>test akumulatora</source>
        <translation>battery test</translation>
    </message>
    <message>
        <source>historia zasilacza, bajtów: %1</source>
        <translation>supply history, %1 bytes</translation>
    </message>
    <message>
        <source>odczyt historii zasilacza</source>
        <translation>read supply history</translation>
    </message>
    <message>
        <source>funkcja 0x%1</source>
        <translation>fn 0x%1</translation>
    </message>
    <message>
        <source>, zły CRC</source>
        <translation>, CRC bad</translation>
    </message>
    <message>
        <source>niedozwolona funkcja</source>
        <translation>illegal function</translation>
    </message>
    <message>
        <source>niedozwolony adres danych</source>
        <translation>illegal data address</translation>
    </message>
    <message>
        <source>niedozwolona wartość danych</source>
        <translation>illegal data value</translation>
    </message>
    <message>
        <source>awaria urządzenia</source>
        <translation>device failure</translation>
    </message>
    <message>
        <source>urządzenie zajęte</source>
        <translation>device busy</translation>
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
        <translation>exception</translation>
    </message>
    <message>
        <source>błąd CRC</source>
        <translation>CRC error</translation>
    </message>
    <message>
        <source>zły adres</source>
        <translation>wrong address</translation>
    </message>
    <message>
        <source>zła długość</source>
        <translation>wrong length</translation>
    </message>
    <message>
        <source>brak odpowiedzi</source>
        <translation>time-out</translation>
    </message>
    <message>
        <source>powtórzenie %1</source>
        <translation>retry %1</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>link error</translation>
    </message>
</context>
</TS>
