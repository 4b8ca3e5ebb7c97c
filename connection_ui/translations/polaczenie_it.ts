<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="pl_PL">
<context>
    <name>TDlgModbusKonfig</name>
    <message>
        <source>Konfiguracja połączenia</source>
        <translation>Impostazioni di connessione</translation>
    </message>
    <message>
        <source> Zasilacz </source>
        <translation> Alimentatore </translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Okres odświeżania podglądu [ms]:</source>
        <translation>Periodo di aggiornamento vista [ms]:</translation>
    </message>
    <message>
        <source> Połączenie </source>
        <translation> Connessione </translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Adres TCP:</source>
        <translation>Indirizzo TCP:</translation>
    </message>
    <message>
        <source>Szybkość transmisji:</source>
        <translation>Velocità di trasmissione:</translation>
    </message>
    <message>
        <source>Port TCP:</source>
        <translation>Porta TCP:</translation>
    </message>
    <message>
        <source>Kontrola parzystości:</source>
        <translation>Parità:</translation>
    </message>
    <message>
        <source>Port diagnostyki:</source>
        <translation>Porta di diagnostica:</translation>
    </message>
    <message>
        <source>Czas na odpowiedź [ms]:</source>
        <translation>Tempo di risposta [ms]:</translation>
    </message>
    <message>
        <source>Przerwa między transm. [ms]:</source>
        <translation>Pausa tra trasmissioni [ms]:</translation>
    </message>
    <message>
        <source>Liczba retransmisji:</source>
        <translation>Numero di ritrasmissioni:</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>nieparzyst.</source>
        <translation>dispari</translation>
    </message>
    <message>
        <source>parzystość</source>
        <translation>pari</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Adres w sieci RS485</source>
        <translation>Indirizzo nella rete RS485</translation>
    </message>
    <message>
        <source>Okres pomiędzy komendami cyklicznymi</source>
        <translation>Periodo tra i comandi ciclici</translation>
    </message>
    <message>
        <source>Numer portu COM</source>
        <translation>Numero della porta COM</translation>
    </message>
    <message>
        <source>Nazwa domeny lub adres IP</source>
        <translation>Nome di dominio o indirizzo IP</translation>
    </message>
    <message>
        <source>Port TCP/IP do komunikacji</source>
        <translation>Porta TCP/IP per la comunicazione</translation>
    </message>
    <message>
        <source>Port TCP/IP do diagnostyki</source>
        <translation>Porta TCP/IP per la diagnostica</translation>
    </message>
    <message>
        <source>Czas oczekiwania na odpowiedź urządzenia</source>
        <translation>Tempo di attesa della risposta del dispositivo</translation>
    </message>
    <message>
        <source>Czas zwłoki przed nadaniem komendy</source>
        <translation>Ritardo prima dell&apos;invio di un comando</translation>
    </message>
    <message>
        <source>Liczba powtórzeń transmisji (bez transmisji początkowej)</source>
        <translation>Numero di ripetizioni della trasmissione (esclusa quella iniziale)</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie &quot;%1&quot;.</source>
        <translation>Esiste già un alimentatore di nome &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o adresie %1 podłączony do %2.</source>
        <translation>Esiste già un alimentatore con indirizzo %1 collegato a %2.</translation>
    </message>
    <message>
        <source>parzystość, </source>
        <translation>parità, </translation>
    </message>
    <message>
        <source>szybkość transmisji, </source>
        <translation>velocità di trasmissione, </translation>
    </message>
    <message>
        <source>port TCP, </source>
        <translation>porta TCP, </translation>
    </message>
    <message>
        <source>czas na odpowiedź, </source>
        <translation>tempo di risposta, </translation>
    </message>
    <message>
        <source>przerwa między trans., </source>
        <translation>pausa tra trasmissioni, </translation>
    </message>
    <message>
        <source>liczba retransmisji, </source>
        <translation>numero di ritrasmissioni, </translation>
    </message>
    <message>
        <source>Parametry: </source>
        <translation>Parametri: </translation>
    </message>
    <message>
        <source>są różne od dotychczasowych dla połączenia </source>
        <translation>sono diversi da quelli attuali per la connessione </translation>
    </message>
    <message>
        <source>Zmienić parametry połączenia?</source>
        <translation>Modificare i parametri della connessione?</translation>
    </message>
</context>
<context>
    <name>TOknoModbusInfo</name>
    <message>
        <source>Anuluj</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Stato della connessione</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <translation>La connessione è stata reimpostata.</translation>
    </message>
    <message>
        <source>Sprawdź połączenie komputera z routerem lub przełącznikiem</source>
        <translation>Controllare il collegamento del computer al router o allo switch</translation>
    </message>
    <message>
        <source>oraz zasilanie sterownika.</source>
        <translation>e l&apos;alimentazione del controllore.</translation>
    </message>
    <message>
        <source>Próbuję ponownie zestawić połączenie (próba 12) ...</source>
        <translation>Nuovo tentativo di connessione (tentativo 12) ...</translation>
    </message>
    <message>
        <source>Próba przywrócenia połączenia (</source>
        <translation>Tentativo di ripristino della connessione (</translation>
    </message>
    <message>
        <source>Połączenie zostało przywrócone.</source>
        <translation>La connessione è stata ripristinata.</translation>
    </message>
    <message>
        <source>Diagnostyka…</source>
        <translation>Diagnostica…</translation>
    </message>
</context>
</TS>
