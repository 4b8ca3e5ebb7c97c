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
<context>
    <name>TDziennikRamek</name>
    <message>
        <source>nic</source>
        <translation>semmi</translation>
    </message>
    <message>
        <source>bajtów: %1</source>
        <translation>%1 bájt</translation>
    </message>
    <message>
        <source>rozgłoszenie</source>
        <translation>üzenetszórás</translation>
    </message>
    <message>
        <source>adres %1</source>
        <translation>cím %1</translation>
    </message>
    <message>
        <source>funkcja 0x%1, wyjątek</source>
        <translation>0x%1 funkció, kivétel</translation>
    </message>
    <message>
        <source>odczyt %1 %2+%3</source>
        <translation>olvasás %1 %2+%3</translation>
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
        <translation>írás holding %1+%2</translation>
    </message>
    <message>
        <source>odpowiedź na funkcję %1, bajtów danych: %2</source>
        <translation>válasz a(z) %1 funkcióra, %2 adatbájt</translation>
    </message>
    <message>
        <source>zapisano %1+%2</source>
        <translation>írva %1+%2</translation>
    </message>
    <message>
        <source>rekordy pamięci, bajtów: %1</source>
        <translation>memóriarekordok, %1 bájt</translation>
    </message>
    <message>
        <source>odczyt rekordów pamięci</source>
        <translation>memóriarekordok olvasása</translation>
    </message>
    <message>
        <source>odpowiedź testu akumulatora</source>
        <translation>akkumulátorteszt válasza</translation>
    </message>
    <message>
        <source>test akumulatora</source>
        <translation>akkumulátorteszt</translation>
    </message>
    <message>
        <source>historia zasilacza, bajtów: %1</source>
        <translation>tápegység előzményei, %1 bájt</translation>
    </message>
    <message>
        <source>odczyt historii zasilacza</source>
        <translation>tápegység előzményeinek olvasása</translation>
    </message>
    <message>
        <source>funkcja 0x%1</source>
        <translation>0x%1 funkció</translation>
    </message>
    <message>
        <source>, zły CRC</source>
        <translation>, hibás CRC</translation>
    </message>
    <message>
        <source>niedozwolona funkcja</source>
        <translation>nem engedélyezett funkció</translation>
    </message>
    <message>
        <source>niedozwolony adres danych</source>
        <translation>nem engedélyezett adatcím</translation>
    </message>
    <message>
        <source>niedozwolona wartość danych</source>
        <translation>nem engedélyezett adatérték</translation>
    </message>
    <message>
        <source>awaria urządzenia</source>
        <translation>eszközhiba</translation>
    </message>
    <message>
        <source>urządzenie zajęte</source>
        <translation>az eszköz foglalt</translation>
    </message>
    <message>
        <source>kod %1</source>
        <translation>kód %1</translation>
    </message>
    <message>
        <source>dobra</source>
        <translation>rendben</translation>
    </message>
    <message>
        <source>wyjątek</source>
        <translation>kivétel</translation>
    </message>
    <message>
        <source>błąd CRC</source>
        <translation>CRC-hiba</translation>
    </message>
    <message>
        <source>zły adres</source>
        <translation>hibás cím</translation>
    </message>
    <message>
        <source>zła długość</source>
        <translation>hibás hossz</translation>
    </message>
    <message>
        <source>brak odpowiedzi</source>
        <translation>időtúllépés</translation>
    </message>
    <message>
        <source>powtórzenie %1</source>
        <translation>ismétlés %1</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>kapcsolati hiba</translation>
    </message>
</context>
</TS>
