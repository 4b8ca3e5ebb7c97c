<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="pl_PL">
<context>
    <name>TFormZasilacz</name>
    <message>
        <source>Podgląd</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Wykresy</source>
        <translation>Grafieken</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Włącza i wyłącza podgląd na żywo</source>
        <translation>Schakelt de live-weergave in en uit</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Ustawienia połączenia</source>
        <translation>Verbindingsinstellingen</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Verbindingsstatus</translation>
    </message>
    <message>
        <source>Brak odpowiedzi zasilacza.</source>
        <translation>Geen antwoord van de voeding.</translation>
    </message>
    <message>
        <source>Sprawdź kabel i ustawienia transmisji.</source>
        <translation>Controleer de kabel en de communicatie-instellingen.</translation>
    </message>
    <message>
        <source>Błędna odpowiedź zasilacza.</source>
        <translation>Foutief antwoord van de voeding.</translation>
    </message>
    <message>
        <source>Brak połączenia z portem </source>
        <translation>Geen verbinding met poort </translation>
    </message>
    <message>
        <source>Dostęp do sieci jest zablokowany.</source>
        <translation>Toegang tot het netwerk is geblokkeerd.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10053</comment>
        <translation>Verbinding door software afgebroken.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10054</comment>
        <translation>Verbinding door de andere kant verbroken.</translation>
    </message>
    <message>
        <source>Poprzednia próba zestawienia połączenia nie powiodła się.</source>
        <translation>Time-out bij het maken van de verbinding.</translation>
    </message>
    <message>
        <source>Odmowa połączenia do sieci.</source>
        <translation>Verbinding geweigerd.</translation>
    </message>
    <message>
        <source>Brak połączenia do sieci.</source>
        <translation>Geen route naar de host.</translation>
    </message>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Onbekende uitzondering</translation>
    </message>
</context>
</TS>
