<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="pl_PL">
<context>
    <name>TModelRamek</name>
    <message>
        <source>Czas</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Kierunek</source>
        <translation>Direcție</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Adresă</translation>
    </message>
    <message>
        <source>Ramka</source>
        <translation>Cadru</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Rezultat</translation>
    </message>
</context>
<context>
    <name>TOknoDiagnostyki</name>
    <message>
        <source>Diagnostyka łącza %1</source>
        <translation>Diagnoza legăturii %1</translation>
    </message>
    <message>
        <source>Zapytania:</source>
        <translation>Cereri:</translation>
    </message>
    <message>
        <source>Dobre odpowiedzi:</source>
        <translation>Răspunsuri corecte:</translation>
    </message>
    <message>
        <source>Brak odpowiedzi:</source>
        <translation>Fără răspuns:</translation>
    </message>
    <message>
        <source>Błędy CRC:</source>
        <translation>Erori CRC:</translation>
    </message>
    <message>
        <source>Zły adres:</source>
        <translation>Adresă greșită:</translation>
    </message>
    <message>
        <source>Odpowiedzi z wyjątkiem:</source>
        <translation>Răspunsuri cu excepție:</translation>
    </message>
    <message>
        <source>Powtórzenia:</source>
        <translation>Retransmisii:</translation>
    </message>
    <message>
        <source>Błędy łącza:</source>
        <translation>Erori ale legăturii:</translation>
    </message>
    <message>
        <source>Połączenia:</source>
        <translation>Conexiuni:</translation>
    </message>
    <message>
        <source>Filtr adresu:</source>
        <translation>Filtru de adresă:</translation>
    </message>
    <message>
        <source>wszystkie</source>
        <translation>toate</translation>
    </message>
    <message>
        <source>Wstrzymaj</source>
        <translation>Pauză</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <translation>Salvează…</translation>
    </message>
    <message>
        <source>Łącze zostało zamknięte; pokazane są jego ostatnie dane.</source>
        <translation>Legătura a fost închisă; sunt afișate ultimele ei date.</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: min %1 ms, średnio %2 ms, max %3 ms</source>
        <translation>Timp de răspuns: min %1 ms, mediu %2 ms, max %3 ms</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: jeszcze żadnej odpowiedzi</source>
        <translation>Timp de răspuns: încă niciun răspuns</translation>
    </message>
    <message>
        <source>Dziennik wstrzymany; czekające ramki: %1.</source>
        <translation>Jurnal în pauză; cadre în așteptare: %1.</translation>
    </message>
    <message>
        <source>Ramki w dzienniku: %1 (najwyżej %2).</source>
        <translation>Cadre în jurnal: %1 (cel mult %2).</translation>
    </message>
    <message>
        <source>Pliki tekstowe (*.txt);;Wszystkie pliki (*)</source>
        <translation>Fișiere text (*.txt);;Toate fișierele (*)</translation>
    </message>
</context>
<context>
    <name>TDziennikRamek</name>
    <message>
        <source>nic</source>
        <translation>nimic</translation>
    </message>
    <message>
        <source>bajtów: %1</source>
        <translation>%1 octeți</translation>
    </message>
    <message>
        <source>rozgłoszenie</source>
        <translation>difuzare</translation>
    </message>
    <message>
        <source>adres %1</source>
        <translation>adr. %1</translation>
    </message>
    <message>
        <source>funkcja 0x%1, wyjątek</source>
        <translation>funcția 0x%1, excepție</translation>
    </message>
    <message>
        <source>odczyt %1 %2+%3</source>
        <translation>citire %1 %2+%3</translation>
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
        <translation>scriere holding %1+%2</translation>
    </message>
    <message>
        <source>odpowiedź na funkcję %1, bajtów danych: %2</source>
        <translation>răspuns la funcția %1, %2 octeți de date</translation>
    </message>
    <message>
        <source>zapisano %1+%2</source>
        <translation>scris %1+%2</translation>
    </message>
    <message>
        <source>rekordy pamięci, bajtów: %1</source>
        <translation>înregistrări din memorie, %1 octeți</translation>
    </message>
    <message>
        <source>odczyt rekordów pamięci</source>
        <translation>citirea înregistrărilor din memorie</translation>
    </message>
    <message>
        <source>odpowiedź testu akumulatora</source>
        <translation>răspunsul testului de acumulator</translation>
    </message>
    <message>
        <source>test akumulatora</source>
        <translation>testul acumulatorului</translation>
    </message>
    <message>
        <source>historia zasilacza, bajtów: %1</source>
        <translation>istoricul sursei, %1 octeți</translation>
    </message>
    <message>
        <source>odczyt historii zasilacza</source>
        <translation>citirea istoricului sursei</translation>
    </message>
    <message>
        <source>funkcja 0x%1</source>
        <translation>funcția 0x%1</translation>
    </message>
    <message>
        <source>, zły CRC</source>
        <translation>, CRC greșit</translation>
    </message>
    <message>
        <source>niedozwolona funkcja</source>
        <translation>funcție nepermisă</translation>
    </message>
    <message>
        <source>niedozwolony adres danych</source>
        <translation>adresă de date nepermisă</translation>
    </message>
    <message>
        <source>niedozwolona wartość danych</source>
        <translation>valoare de date nepermisă</translation>
    </message>
    <message>
        <source>awaria urządzenia</source>
        <translation>defecțiune a dispozitivului</translation>
    </message>
    <message>
        <source>urządzenie zajęte</source>
        <translation>dispozitiv ocupat</translation>
    </message>
    <message>
        <source>kod %1</source>
        <translation>cod %1</translation>
    </message>
    <message>
        <source>dobra</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>wyjątek</source>
        <translation>excepție</translation>
    </message>
    <message>
        <source>błąd CRC</source>
        <translation>eroare CRC</translation>
    </message>
    <message>
        <source>zły adres</source>
        <translation>adresă greșită</translation>
    </message>
    <message>
        <source>zła długość</source>
        <translation>lungime greșită</translation>
    </message>
    <message>
        <source>brak odpowiedzi</source>
        <translation>timp expirat</translation>
    </message>
    <message>
        <source>powtórzenie %1</source>
        <translation>repetare %1</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>eroare de legătură</translation>
    </message>
</context>
</TS>
