<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="pl_PL">
<context>
    <name>TFormZasilacz</name>
    <message>
        <source>Podgląd</source>
        <translation>Previzualizare</translation>
    </message>
    <message>
        <source>Wykresy</source>
        <translation>Grafice</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Istoric</translation>
    </message>
    <message>
        <source>Włącza i wyłącza podgląd na żywo</source>
        <translation>Pornește și oprește previzualizarea în timp real</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Ustawienia połączenia</source>
        <translation>Setări conexiune</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Starea conexiunii</translation>
    </message>
    <message>
        <source>Brak odpowiedzi zasilacza.</source>
        <translation>Sursa de alimentare nu răspunde.</translation>
    </message>
    <message>
        <source>Sprawdź kabel i ustawienia transmisji.</source>
        <translation>Verificați cablul și setările de transmisie.</translation>
    </message>
    <message>
        <source>Błędna odpowiedź zasilacza.</source>
        <translation>Răspuns eronat al sursei de alimentare.</translation>
    </message>
    <message>
        <source>Brak połączenia z portem </source>
        <translation>Nicio conexiune cu portul </translation>
    </message>
    <message>
        <source>Dostęp do sieci jest zablokowany.</source>
        <translation>Accesul la rețea este blocat.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10053</comment>
        <translation>Conexiune întreruptă de software.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10054</comment>
        <translation>Conexiune resetată de partener.</translation>
    </message>
    <message>
        <source>Poprzednia próba zestawienia połączenia nie powiodła się.</source>
        <translation>Timpul de conectare a expirat.</translation>
    </message>
    <message>
        <source>Odmowa połączenia do sieci.</source>
        <translation>Conexiune refuzată.</translation>
    </message>
    <message>
        <source>Brak połączenia do sieci.</source>
        <translation>Nicio rută către gazdă.</translation>
    </message>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Excepție necunoscută</translation>
    </message>
</context>
</TS>
