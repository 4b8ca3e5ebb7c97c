<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="pl_PL">
<context>
    <name>TFormZasilacz</name>
    <message>
        <source>Podgląd</source>
        <translation>Náhľad</translation>
    </message>
    <message>
        <source>Wykresy</source>
        <translation>Grafy</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>História</translation>
    </message>
    <message>
        <source>Włącza i wyłącza podgląd na żywo</source>
        <translation>Zapína a vypína živý náhľad</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Ustawienia połączenia</source>
        <translation>Nastavenia pripojenia</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Stav pripojenia</translation>
    </message>
    <message>
        <source>Brak odpowiedzi zasilacza.</source>
        <translation>Zdroj neodpovedá.</translation>
    </message>
    <message>
        <source>Sprawdź kabel i ustawienia transmisji.</source>
        <translation>Skontrolujte kábel a nastavenia prenosu.</translation>
    </message>
    <message>
        <source>Błędna odpowiedź zasilacza.</source>
        <translation>Chybná odpoveď zdroja.</translation>
    </message>
    <message>
        <source>Brak połączenia z portem </source>
        <translation>Žiadne spojenie s portom </translation>
    </message>
    <message>
        <source>Dostęp do sieci jest zablokowany.</source>
        <translation>Prístup k sieti je zablokovaný.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10053</comment>
        <translation>Spojenie prerušené programom.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10054</comment>
        <translation>Spojenie zrušené protistranou.</translation>
    </message>
    <message>
        <source>Poprzednia próba zestawienia połączenia nie powiodła się.</source>
        <translation>Vypršal čas na nadviazanie spojenia.</translation>
    </message>
    <message>
        <source>Odmowa połączenia do sieci.</source>
        <translation>Spojenie odmietnuté.</translation>
    </message>
    <message>
        <source>Brak połączenia do sieci.</source>
        <translation>Žiadna cesta k hostiteľovi.</translation>
    </message>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Neznáma výnimka</translation>
    </message>
</context>
</TS>
