<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="pl_PL">
<context>
    <name>TFormZasilacz</name>
    <message>
        <source>Podgląd</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Wykresy</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Włącza i wyłącza podgląd na żywo</source>
        <translation>Schaltet die Live-Vorschau ein und aus</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Ustawienia połączenia</source>
        <translation>Verbindungseinstellungen</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Verbindungsstatus</translation>
    </message>
    <message>
        <source>Brak odpowiedzi zasilacza.</source>
        <translation>Keine Antwort vom Netzteil.</translation>
    </message>
    <message>
        <source>Sprawdź kabel i ustawienia transmisji.</source>
        <translation>Kabel und Übertragungseinstellungen prüfen.</translation>
    </message>
    <message>
        <source>Błędna odpowiedź zasilacza.</source>
        <translation>Fehlerhafte Antwort vom Netzteil.</translation>
    </message>
    <message>
        <source>Brak połączenia z portem </source>
        <translation>Keine Verbindung zum Port </translation>
    </message>
    <message>
        <source>Dostęp do sieci jest zablokowany.</source>
        <translation>Netzwerkzugriff gesperrt.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10053</comment>
        <translation>Verbindung durch Software abgebrochen.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10054</comment>
        <translation>Verbindung von der Gegenstelle zurückgesetzt.</translation>
    </message>
    <message>
        <source>Poprzednia próba zestawienia połączenia nie powiodła się.</source>
        <translation>Zeitüberschreitung beim Verbindungsaufbau.</translation>
    </message>
    <message>
        <source>Odmowa połączenia do sieci.</source>
        <translation>Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>Brak połączenia do sieci.</source>
        <translation>Keine Route zum Host.</translation>
    </message>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Unbekannte Ausnahme</translation>
    </message>
</context>
</TS>
