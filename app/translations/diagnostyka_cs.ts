<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="pl_PL">
<context>
    <name>TModelRamek</name>
    <message>
        <source>Czas</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Kierunek</source>
        <translation>Směr</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Ramka</source>
        <translation>Rámec</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Výsledek</translation>
    </message>
</context>
<context>
    <name>TOknoDiagnostyki</name>
    <message>
        <source>Diagnostyka łącza %1</source>
        <translation>Diagnostika linky %1</translation>
    </message>
    <message>
        <source>Zapytania:</source>
        <translation>Dotazy:</translation>
    </message>
    <message>
        <source>Dobre odpowiedzi:</source>
        <translation>Správné odpovědi:</translation>
    </message>
    <message>
        <source>Brak odpowiedzi:</source>
        <translation>Bez odpovědi:</translation>
    </message>
    <message>
        <source>Błędy CRC:</source>
        <translation>Chyby CRC:</translation>
    </message>
    <message>
        <source>Zły adres:</source>
        <translation>Chybná adresa:</translation>
    </message>
    <message>
        <source>Odpowiedzi z wyjątkiem:</source>
        <translation>Odpovědi s výjimkou:</translation>
    </message>
    <message>
        <source>Powtórzenia:</source>
        <translation>Opakování:</translation>
    </message>
    <message>
        <source>Błędy łącza:</source>
        <translation>Chyby linky:</translation>
    </message>
    <message>
        <source>Połączenia:</source>
        <translation>Připojení:</translation>
    </message>
    <message>
        <source>Filtr adresu:</source>
        <translation>Filtr adresy:</translation>
    </message>
    <message>
        <source>wszystkie</source>
        <translation>všechny</translation>
    </message>
    <message>
        <source>Wstrzymaj</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <translation>Uložit…</translation>
    </message>
    <message>
        <source>Łącze zostało zamknięte; pokazane są jego ostatnie dane.</source>
        <translation>Linka byla uzavřena; zobrazena jsou její poslední data.</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: min %1 ms, średnio %2 ms, max %3 ms</source>
        <translation>Doba odpovědi: min %1 ms, průměr %2 ms, max %3 ms</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: jeszcze żadnej odpowiedzi</source>
        <translation>Doba odpovědi: zatím žádná odpověď</translation>
    </message>
    <message>
        <source>Dziennik wstrzymany; czekające ramki: %1.</source>
        <translation>Záznam pozastaven; čekající rámce: %1.</translation>
    </message>
    <message>
        <source>Ramki w dzienniku: %1 (najwyżej %2).</source>
        <translation>Rámce v záznamu: %1 (nejvýše %2).</translation>
    </message>
    <message>
        <source>Pliki tekstowe (*.txt);;Wszystkie pliki (*)</source>
        <translation>Textové soubory (*.txt);;Všechny soubory (*)</translation>
    </message>
</context>
<context>
    <name>TDziennikRamek</name>
    <message>
        <source>nic</source>
        <translation>nic</translation>
    </message>
    <message>
        <source>bajtów: %1</source>
        <translation>bajtů: %1</translation>
    </message>
    <message>
        <source>rozgłoszenie</source>
        <translation>všesměrové</translation>
    </message>
    <message>
        <source>adres %1</source>
        <translation>adr. %1</translation>
    </message>
    <message>
        <source>funkcja 0x%1, wyjątek</source>
        <translation>funkce 0x%1, výjimka</translation>
    </message>
    <message>
        <source>odczyt %1 %2+%3</source>
        <translation>čtení %1 %2+%3</translation>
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
        <translation>zápis holding %1+%2</translation>
    </message>
    <message>
        <source>odpowiedź na funkcję %1, bajtów danych: %2</source>
        <translation>odpověď na funkci %1, bajtů dat: %2</translation>
    </message>
    <message>
        <source>zapisano %1+%2</source>
        <translation>zapsáno %1+%2</translation>
    </message>
    <message>
        <source>rekordy pamięci, bajtów: %1</source>
        <translation>záznamy paměti, bajtů: %1</translation>
    </message>
    <message>
        <source>odczyt rekordów pamięci</source>
        <translation>čtení záznamů paměti</translation>
    </message>
    <message>
        <source>odpowiedź testu akumulatora</source>
        <translation>odpověď testu akumulátoru</translation>
    </message>
    <message>
        <source>test akumulatora</source>
        <translation>test akumulátoru</translation>
    </message>
    <message>
        <source>historia zasilacza, bajtów: %1</source>
        <translation>historie zdroje, bajtů: %1</translation>
    </message>
    <message>
        <source>odczyt historii zasilacza</source>
        <translation>čtení historie zdroje</translation>
    </message>
    <message>
        <source>funkcja 0x%1</source>
        <translation>funkce 0x%1</translation>
    </message>
    <message>
        <source>, zły CRC</source>
        <translation>, chybné CRC</translation>
    </message>
    <message>
        <source>niedozwolona funkcja</source>
        <translation>nepovolená funkce</translation>
    </message>
    <message>
        <source>niedozwolony adres danych</source>
        <translation>nepovolená adresa dat</translation>
    </message>
    <message>
        <source>niedozwolona wartość danych</source>
        <translation>nepovolená hodnota dat</translation>
    </message>
    <message>
        <source>awaria urządzenia</source>
        <translation>porucha zařízení</translation>
    </message>
    <message>
        <source>urządzenie zajęte</source>
        <translation>zařízení zaneprázdněno</translation>
    </message>
    <message>
        <source>kod %1</source>
        <translation>kód %1</translation>
    </message>
    <message>
        <source>dobra</source>
        <translation>v pořádku</translation>
    </message>
    <message>
        <source>wyjątek</source>
        <translation>výjimka</translation>
    </message>
    <message>
        <source>błąd CRC</source>
        <translation>chyba CRC</translation>
    </message>
    <message>
        <source>zły adres</source>
        <translation>špatná adresa</translation>
    </message>
    <message>
        <source>zła długość</source>
        <translation>špatná délka</translation>
    </message>
    <message>
        <source>brak odpowiedzi</source>
        <translation>vypršení času</translation>
    </message>
    <message>
        <source>powtórzenie %1</source>
        <translation>opakování %1</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>chyba linky</translation>
    </message>
</context>
</TS>
