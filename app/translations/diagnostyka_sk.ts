<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="pl_PL">
<context>
    <name>TModelRamek</name>
    <message>
        <source>Czas</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Kierunek</source>
        <translation>Smer</translation>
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
        <translation>Výsledok</translation>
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
        <translation>Dopyty:</translation>
    </message>
    <message>
        <source>Dobre odpowiedzi:</source>
        <translation>Správne odpovede:</translation>
    </message>
    <message>
        <source>Brak odpowiedzi:</source>
        <translation>Bez odpovede:</translation>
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
        <translation>Odpovede s výnimkou:</translation>
    </message>
    <message>
        <source>Powtórzenia:</source>
        <translation>Opakovania:</translation>
    </message>
    <message>
        <source>Błędy łącza:</source>
        <translation>Chyby linky:</translation>
    </message>
    <message>
        <source>Połączenia:</source>
        <translation>Pripojenia:</translation>
    </message>
    <message>
        <source>Filtr adresu:</source>
        <translation>Filter adresy:</translation>
    </message>
    <message>
        <source>wszystkie</source>
        <translation>všetky</translation>
    </message>
    <message>
        <source>Wstrzymaj</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <translation>Uložiť…</translation>
    </message>
    <message>
        <source>Łącze zostało zamknięte; pokazane są jego ostatnie dane.</source>
        <translation>Linka bola zatvorená; zobrazené sú jej posledné údaje.</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: min %1 ms, średnio %2 ms, max %3 ms</source>
        <translation>Čas odpovede: min %1 ms, priemer %2 ms, max %3 ms</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: jeszcze żadnej odpowiedzi</source>
        <translation>Čas odpovede: zatiaľ žiadna odpoveď</translation>
    </message>
    <message>
        <source>Dziennik wstrzymany; czekające ramki: %1.</source>
        <translation>Záznam pozastavený; čakajúce rámce: %1.</translation>
    </message>
    <message>
        <source>Ramki w dzienniku: %1 (najwyżej %2).</source>
        <translation>Rámce v zázname: %1 (najviac %2).</translation>
    </message>
    <message>
        <source>Pliki tekstowe (*.txt);;Wszystkie pliki (*)</source>
        <translation>Textové súbory (*.txt);;Všetky súbory (*)</translation>
    </message>
</context>
<context>
    <name>TDziennikRamek</name>
    <message>
        <source>nic</source>
        <translation>nič</translation>
    </message>
    <message>
        <source>bajtów: %1</source>
        <translation>bajtov: %1</translation>
    </message>
    <message>
        <source>rozgłoszenie</source>
        <translation>všesmerové</translation>
    </message>
    <message>
        <source>adres %1</source>
        <translation>adr. %1</translation>
    </message>
    <message>
        <source>funkcja 0x%1, wyjątek</source>
        <translation>funkcia 0x%1, výnimka</translation>
    </message>
    <message>
        <source>odczyt %1 %2+%3</source>
        <translation>čítanie %1 %2+%3</translation>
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
        <translation>odpoveď na funkciu %1, bajtov dát: %2</translation>
    </message>
    <message>
        <source>zapisano %1+%2</source>
        <translation>zapísané %1+%2</translation>
    </message>
    <message>
        <source>rekordy pamięci, bajtów: %1</source>
        <translation>záznamy pamäte, bajtov: %1</translation>
    </message>
    <message>
        <source>odczyt rekordów pamięci</source>
        <translation>čítanie záznamov pamäte</translation>
    </message>
    <message>
        <source>odpowiedź testu akumulatora</source>
        <translation>odpoveď testu akumulátora</translation>
    </message>
    <message>
        <source>test akumulatora</source>
        <translation>test akumulátora</translation>
    </message>
    <message>
        <source>historia zasilacza, bajtów: %1</source>
        <translation>história zdroja, bajtov: %1</translation>
    </message>
    <message>
        <source>odczyt historii zasilacza</source>
        <translation>čítanie histórie zdroja</translation>
    </message>
    <message>
        <source>funkcja 0x%1</source>
        <translation>funkcia 0x%1</translation>
    </message>
    <message>
        <source>, zły CRC</source>
        <translation>, chybné CRC</translation>
    </message>
    <message>
        <source>niedozwolona funkcja</source>
        <translation>nepovolená funkcia</translation>
    </message>
    <message>
        <source>niedozwolony adres danych</source>
        <translation>nepovolená adresa dát</translation>
    </message>
    <message>
        <source>niedozwolona wartość danych</source>
        <translation>nepovolená hodnota dát</translation>
    </message>
    <message>
        <source>awaria urządzenia</source>
        <translation>porucha zariadenia</translation>
    </message>
    <message>
        <source>urządzenie zajęte</source>
        <translation>zariadenie zaneprázdnené</translation>
    </message>
    <message>
        <source>kod %1</source>
        <translation>kód %1</translation>
    </message>
    <message>
        <source>dobra</source>
        <translation>v poriadku</translation>
    </message>
    <message>
        <source>wyjątek</source>
        <translation>výnimka</translation>
    </message>
    <message>
        <source>błąd CRC</source>
        <translation>chyba CRC</translation>
    </message>
    <message>
        <source>zły adres</source>
        <translation>nesprávna adresa</translation>
    </message>
    <message>
        <source>zła długość</source>
        <translation>nesprávna dĺžka</translation>
    </message>
    <message>
        <source>brak odpowiedzi</source>
        <translation>vypršanie času</translation>
    </message>
    <message>
        <source>powtórzenie %1</source>
        <translation>opakovanie %1</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>chyba linky</translation>
    </message>
</context>
</TS>
