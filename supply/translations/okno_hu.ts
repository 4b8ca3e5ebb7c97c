<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="pl_PL">
<context>
    <name>TFormZasilacz</name>
    <message>
        <source>Podgląd</source>
        <translation>Előnézet</translation>
    </message>
    <message>
        <source>Wykresy</source>
        <translation>Grafikonok</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Előzmények</translation>
    </message>
    <message>
        <source>Włącza i wyłącza podgląd na żywo</source>
        <translation>Be- és kikapcsolja az élő előnézetet</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Ustawienia połączenia</source>
        <translation>Kapcsolat beállításai</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Kapcsolat állapota</translation>
    </message>
    <message>
        <source>Brak odpowiedzi zasilacza.</source>
        <translation>A tápegység nem válaszol.</translation>
    </message>
    <message>
        <source>Sprawdź kabel i ustawienia transmisji.</source>
        <translation>Ellenőrizze a kábelt és az átviteli beállításokat.</translation>
    </message>
    <message>
        <source>Błędna odpowiedź zasilacza.</source>
        <translation>Hibás válasz a tápegységtől.</translation>
    </message>
    <message>
        <source>Brak połączenia z portem </source>
        <translation>Nincs kapcsolat a porttal: </translation>
    </message>
    <message>
        <source>Dostęp do sieci jest zablokowany.</source>
        <translation>A hálózati hozzáférés tiltva.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10053</comment>
        <translation>A kapcsolatot a szoftver megszakította.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10054</comment>
        <translation>A kapcsolatot a távoli fél alaphelyzetbe állította.</translation>
    </message>
    <message>
        <source>Poprzednia próba zestawienia połączenia nie powiodła się.</source>
        <translation>A kapcsolódás időtúllépés miatt sikertelen.</translation>
    </message>
    <message>
        <source>Odmowa połączenia do sieci.</source>
        <translation>A kapcsolatot elutasították.</translation>
    </message>
    <message>
        <source>Brak połączenia do sieci.</source>
        <translation>Nincs útvonal a gazdagéphez.</translation>
    </message>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Ismeretlen kivétel</translation>
    </message>
</context>
</TS>
