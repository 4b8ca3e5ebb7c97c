<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="pl_PL">
<context>
    <name>TFormZasilacz</name>
    <message>
        <source>Podgląd</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Wykresy</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Włącza i wyłącza podgląd na żywo</source>
        <translation>Attiva e disattiva l’anteprima dal vivo</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Ustawienia połączenia</source>
        <translation>Impostazioni di connessione</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Stato della connessione</translation>
    </message>
    <message>
        <source>Brak odpowiedzi zasilacza.</source>
        <translation>Nessuna risposta dall’alimentatore.</translation>
    </message>
    <message>
        <source>Sprawdź kabel i ustawienia transmisji.</source>
        <translation>Controllare il cavo e le impostazioni di trasmissione.</translation>
    </message>
    <message>
        <source>Błędna odpowiedź zasilacza.</source>
        <translation>Risposta errata dell’alimentatore.</translation>
    </message>
    <message>
        <source>Brak połączenia z portem </source>
        <translation>Nessuna connessione con la porta </translation>
    </message>
    <message>
        <source>Dostęp do sieci jest zablokowany.</source>
        <translation>Accesso alla rete bloccato.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10053</comment>
        <translation>Connessione interrotta dal software.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10054</comment>
        <translation>Connessione reimpostata dal peer.</translation>
    </message>
    <message>
        <source>Poprzednia próba zestawienia połączenia nie powiodła się.</source>
        <translation>Timeout della connessione.</translation>
    </message>
    <message>
        <source>Odmowa połączenia do sieci.</source>
        <translation>Connessione rifiutata.</translation>
    </message>
    <message>
        <source>Brak połączenia do sieci.</source>
        <translation>Nessun percorso verso l’host.</translation>
    </message>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Eccezione sconosciuta</translation>
    </message>
</context>
</TS>
