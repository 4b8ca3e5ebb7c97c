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
</TS>
