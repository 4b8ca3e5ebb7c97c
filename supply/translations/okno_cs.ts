<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="pl_PL">
<context>
    <name>TFormZasilacz</name>
    <message>
        <source>Podgląd</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Wykresy</source>
        <translation>Grafy</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Włącza i wyłącza podgląd na żywo</source>
        <translation>Zapíná a vypíná živý náhled</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Ustawienia połączenia</source>
        <translation>Nastavení připojení</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Stav připojení</translation>
    </message>
    <message>
        <source>Brak odpowiedzi zasilacza.</source>
        <translation>Zdroj neodpovídá.</translation>
    </message>
    <message>
        <source>Sprawdź kabel i ustawienia transmisji.</source>
        <translation>Zkontrolujte kabel a nastavení přenosu.</translation>
    </message>
    <message>
        <source>Błędna odpowiedź zasilacza.</source>
        <translation>Chybná odpověď zdroje.</translation>
    </message>
    <message>
        <source>Brak połączenia z portem </source>
        <translation>Není spojení s portem </translation>
    </message>
    <message>
        <source>Dostęp do sieci jest zablokowany.</source>
        <translation>Přístup k síti je zablokován.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10053</comment>
        <translation>Spojení přerušeno programem.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10054</comment>
        <translation>Spojení zrušeno protistranou.</translation>
    </message>
    <message>
        <source>Poprzednia próba zestawienia połączenia nie powiodła się.</source>
        <translation>Vypršel čas pro navázání spojení.</translation>
    </message>
    <message>
        <source>Odmowa połączenia do sieci.</source>
        <translation>Spojení odmítnuto.</translation>
    </message>
    <message>
        <source>Brak połączenia do sieci.</source>
        <translation>Cesta k hostiteli neexistuje.</translation>
    </message>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Neznámá výjimka</translation>
    </message>
</context>
</TS>
