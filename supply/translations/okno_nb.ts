<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="pl_PL">
<context>
    <name>TFormZasilacz</name>
    <message>
        <source>Podgląd</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Wykresy</source>
        <translation>Diagrammer</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Historikk</translation>
    </message>
    <message>
        <source>Włącza i wyłącza podgląd na żywo</source>
        <translation>Slår sanntidsvisningen av og på</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Ustawienia połączenia</source>
        <translation>Tilkoblingsinnstillinger</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Tilkoblingsstatus</translation>
    </message>
    <message>
        <source>Brak odpowiedzi zasilacza.</source>
        <translation>Ingen svar fra strømforsyningen.</translation>
    </message>
    <message>
        <source>Sprawdź kabel i ustawienia transmisji.</source>
        <translation>Kontroller kabelen og overføringsinnstillingene.</translation>
    </message>
    <message>
        <source>Błędna odpowiedź zasilacza.</source>
        <translation>Feil i svaret fra strømforsyningen.</translation>
    </message>
    <message>
        <source>Brak połączenia z portem </source>
        <translation>Ingen forbindelse med porten </translation>
    </message>
    <message>
        <source>Dostęp do sieci jest zablokowany.</source>
        <translation>Tilgang til nettverket er blokkert.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10053</comment>
        <translation>Tilkoblingen ble avbrutt av programvaren.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10054</comment>
        <translation>Tilkoblingen ble tilbakestilt av motparten.</translation>
    </message>
    <message>
        <source>Poprzednia próba zestawienia połączenia nie powiodła się.</source>
        <translation>Tidsavbrudd for tilkoblingen.</translation>
    </message>
    <message>
        <source>Odmowa połączenia do sieci.</source>
        <translation>Tilkoblingen ble avvist.</translation>
    </message>
    <message>
        <source>Brak połączenia do sieci.</source>
        <translation>Ingen rute til verten.</translation>
    </message>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Ukjent unntak</translation>
    </message>
</context>
</TS>
