<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="pl_PL">
<context>
    <name>TModelRamek</name>
    <message>
        <source>Czas</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Kierunek</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Ramka</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Esito</translation>
    </message>
</context>
<context>
    <name>TOknoDiagnostyki</name>
    <message>
        <source>Diagnostyka łącza %1</source>
        <translation>Diagnostica del collegamento %1</translation>
    </message>
    <message>
        <source>Zapytania:</source>
        <translation>Richieste:</translation>
    </message>
    <message>
        <source>Dobre odpowiedzi:</source>
        <translation>Risposte valide:</translation>
    </message>
    <message>
        <source>Brak odpowiedzi:</source>
        <translation>Timeout:</translation>
    </message>
    <message>
        <source>Błędy CRC:</source>
        <translation>Errori CRC:</translation>
    </message>
    <message>
        <source>Zły adres:</source>
        <translation>Indirizzo errato:</translation>
    </message>
    <message>
        <source>Odpowiedzi z wyjątkiem:</source>
        <translation>Risposte di eccezione:</translation>
    </message>
    <message>
        <source>Powtórzenia:</source>
        <translation>Ritrasmissioni:</translation>
    </message>
    <message>
        <source>Błędy łącza:</source>
        <translation>Errori del collegamento:</translation>
    </message>
    <message>
        <source>Połączenia:</source>
        <translation>Connessioni:</translation>
    </message>
    <message>
        <source>Filtr adresu:</source>
        <translation>Filtro indirizzo:</translation>
    </message>
    <message>
        <source>wszystkie</source>
        <translation>tutti</translation>
    </message>
    <message>
        <source>Wstrzymaj</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <translation>Salva…</translation>
    </message>
    <message>
        <source>Łącze zostało zamknięte; pokazane są jego ostatnie dane.</source>
        <translation>Il collegamento è stato chiuso; sono mostrati gli ultimi dati.</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: min %1 ms, średnio %2 ms, max %3 ms</source>
        <translation>Tempo di risposta: min %1 ms, medio %2 ms, max %3 ms</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: jeszcze żadnej odpowiedzi</source>
        <translation>Tempo di risposta: ancora nessuna risposta</translation>
    </message>
    <message>
        <source>Dziennik wstrzymany; czekające ramki: %1.</source>
        <translation>Registro in pausa; frame in attesa: %1.</translation>
    </message>
    <message>
        <source>Ramki w dzienniku: %1 (najwyżej %2).</source>
        <translation>Frame nel registro: %1 (al massimo %2).</translation>
    </message>
    <message>
        <source>Pliki tekstowe (*.txt);;Wszystkie pliki (*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>TDziennikRamek</name>
    <message>
        <source>nic</source>
        <translation>niente</translation>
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
        <translation>ind. %1</translation>
    </message>
    <message>
        <source>funkcja 0x%1, wyjątek</source>
        <translation>funzione 0x%1, eccezione</translation>
    </message>
    <message>
        <source>odczyt %1 %2+%3</source>
        <translation>lettura %1 %2+%3</translation>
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
        <translation>scrittura holding %1+%2</translation>
    </message>
    <message>
        <source>odpowiedź na funkcję %1, bajtów danych: %2</source>
        <translation>risposta alla funzione %1, %2 byte di dati</translation>
    </message>
    <message>
        <source>zapisano %1+%2</source>
        <translation>scritto %1+%2</translation>
    </message>
    <message>
        <source>rekordy pamięci, bajtów: %1</source>
        <translation>record di memoria, %1 byte</translation>
    </message>
    <message>
        <source>odczyt rekordów pamięci</source>
        <translation>lettura dei record di memoria</translation>
    </message>
    <message>
        <source>odpowiedź testu akumulatora</source>
        <translation>risposta del test batteria</translation>
    </message>
    <message>
        <source>test akumulatora</source>
        <translation>test batteria</translation>
    </message>
    <message>
        <source>historia zasilacza, bajtów: %1</source>
        <translation>storico dell'alimentatore, %1 byte</translation>
    </message>
    <message>
        <source>odczyt historii zasilacza</source>
        <translation>lettura dello storico dell'alimentatore</translation>
    </message>
    <message>
        <source>funkcja 0x%1</source>
        <translation>funzione 0x%1</translation>
    </message>
    <message>
        <source>, zły CRC</source>
        <translation>, CRC errato</translation>
    </message>
    <message>
        <source>niedozwolona funkcja</source>
        <translation>funzione non consentita</translation>
    </message>
    <message>
        <source>niedozwolony adres danych</source>
        <translation>indirizzo dati non consentito</translation>
    </message>
    <message>
        <source>niedozwolona wartość danych</source>
        <translation>valore dati non consentito</translation>
    </message>
    <message>
        <source>awaria urządzenia</source>
        <translation>guasto del dispositivo</translation>
    </message>
    <message>
        <source>urządzenie zajęte</source>
        <translation>dispositivo occupato</translation>
    </message>
    <message>
        <source>kod %1</source>
        <translation>codice %1</translation>
    </message>
    <message>
        <source>dobra</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>wyjątek</source>
        <translation>eccezione</translation>
    </message>
    <message>
        <source>błąd CRC</source>
        <translation>errore CRC</translation>
    </message>
    <message>
        <source>zły adres</source>
        <translation>indirizzo errato</translation>
    </message>
    <message>
        <source>zła długość</source>
        <translation>lunghezza errata</translation>
    </message>
    <message>
        <source>brak odpowiedzi</source>
        <translation>timeout</translation>
    </message>
    <message>
        <source>powtórzenie %1</source>
        <translation>ripetizione %1</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>errore di collegamento</translation>
    </message>
</context>
</TS>
