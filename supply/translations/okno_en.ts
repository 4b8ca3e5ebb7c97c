<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>TFormZasilacz</name>
    <message>
        <source>Podgląd</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Wykresy</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Włącza i wyłącza podgląd na żywo</source>
        <translation>Switches the live preview on and off</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Ustawienia połączenia</source>
        <translation>Connection settings</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Connection status</translation>
    </message>
    <message>
        <source>Brak odpowiedzi zasilacza.</source>
        <translation>No answer from power supply</translation>
    </message>
    <message>
        <source>Sprawdź kabel i ustawienia transmisji.</source>
        <translation>Check cable and transmission settings</translation>
    </message>
    <message>
        <source>Błędna odpowiedź zasilacza.</source>
        <translation>Error of power supply answer</translation>
    </message>
    <message>
        <source>Brak połączenia z portem </source>
        <translation>No connection to port </translation>
    </message>
    <message>
        <source>Dostęp do sieci jest zablokowany.</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10053</comment>
        <translation>Software caused connection abort</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10054</comment>
        <translation>Connection reset by peer</translation>
    </message>
    <message>
        <source>Poprzednia próba zestawienia połączenia nie powiodła się.</source>
        <translation>Connection timeout</translation>
    </message>
    <message>
        <source>Odmowa połączenia do sieci.</source>
        <translation>Connection refused</translation>
    </message>
    <message>
        <source>Brak połączenia do sieci.</source>
        <translation>No route to host</translation>
    </message>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Unknown exception</translation>
    </message>
</context>
</TS>
