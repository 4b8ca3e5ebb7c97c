<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="pl_PL">
<context>
    <name>TDlgModbusKonfig</name>
    <message>
        <source>Konfiguracja połączenia</source>
        <translation>Verbindingsinstellingen</translation>
    </message>
    <message>
        <source> Zasilacz </source>
        <translation> Voeding </translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Okres odświeżania podglądu [ms]:</source>
        <translation>Verversingsperiode weergave [ms]:</translation>
    </message>
    <message>
        <source> Połączenie </source>
        <translation> Verbinding </translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Adres TCP:</source>
        <translation>TCP-adres:</translation>
    </message>
    <message>
        <source>Szybkość transmisji:</source>
        <translation>Baudrate:</translation>
    </message>
    <message>
        <source>Port TCP:</source>
        <translation>TCP-poort:</translation>
    </message>
    <message>
        <source>Kontrola parzystości:</source>
        <translation>Pariteit:</translation>
    </message>
    <message>
        <source>Port diagnostyki:</source>
        <translation>Diagnosepoort:</translation>
    </message>
    <message>
        <source>Czas na odpowiedź [ms]:</source>
        <translation>Antwoordtijd [ms]:</translation>
    </message>
    <message>
        <source>Przerwa między transm. [ms]:</source>
        <translation>Pauze tussen verzendingen [ms]:</translation>
    </message>
    <message>
        <source>Liczba retransmisji:</source>
        <translation>Aantal herhalingen:</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>nieparzyst.</source>
        <translation>oneven</translation>
    </message>
    <message>
        <source>parzystość</source>
        <translation>even</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Adres w sieci RS485</source>
        <translation>Adres in het RS485-netwerk</translation>
    </message>
    <message>
        <source>Okres pomiędzy komendami cyklicznymi</source>
        <translation>Periode tussen cyclische opdrachten</translation>
    </message>
    <message>
        <source>Numer portu COM</source>
        <translation>COM-poortnummer</translation>
    </message>
    <message>
        <source>Nazwa domeny lub adres IP</source>
        <translation>Domeinnaam of IP-adres</translation>
    </message>
    <message>
        <source>Port TCP/IP do komunikacji</source>
        <translation>TCP/IP-poort voor communicatie</translation>
    </message>
    <message>
        <source>Port TCP/IP do diagnostyki</source>
        <translation>TCP/IP-poort voor diagnose</translation>
    </message>
    <message>
        <source>Czas oczekiwania na odpowiedź urządzenia</source>
        <translation>Wachttijd op het antwoord van het apparaat</translation>
    </message>
    <message>
        <source>Czas zwłoki przed nadaniem komendy</source>
        <translation>Wachttijd voordat een opdracht wordt verzonden</translation>
    </message>
    <message>
        <source>Liczba powtórzeń transmisji (bez transmisji początkowej)</source>
        <translation>Aantal herhaalde verzendingen (zonder de eerste)</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie &quot;%1&quot;.</source>
        <translation>Er bestaat al een voeding met de naam &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o adresie %1 podłączony do %2.</source>
        <translation>Er is al een voeding met adres %1 aangesloten op %2.</translation>
    </message>
    <message>
        <source>parzystość, </source>
        <translation>pariteit, </translation>
    </message>
    <message>
        <source>szybkość transmisji, </source>
        <translation>baudrate, </translation>
    </message>
    <message>
        <source>port TCP, </source>
        <translation>TCP-poort, </translation>
    </message>
    <message>
        <source>czas na odpowiedź, </source>
        <translation>antwoordtijd, </translation>
    </message>
    <message>
        <source>przerwa między trans., </source>
        <translation>pauze tussen verzendingen, </translation>
    </message>
    <message>
        <source>liczba retransmisji, </source>
        <translation>aantal herhalingen, </translation>
    </message>
    <message>
        <source>Parametry: </source>
        <translation>Instellingen: </translation>
    </message>
    <message>
        <source>są różne od dotychczasowych dla połączenia </source>
        <translation>wijken af van de huidige voor verbinding </translation>
    </message>
    <message>
        <source>Zmienić parametry połączenia?</source>
        <translation>Verbindingsinstellingen wijzigen?</translation>
    </message>
</context>
<context>
    <name>TOknoModbusInfo</name>
    <message>
        <source>Anuluj</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Verbindingsstatus</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <translation>De verbinding is verbroken.</translation>
    </message>
    <message>
        <source>Sprawdź połączenie komputera z routerem lub przełącznikiem</source>
        <translation>Controleer de verbinding van de computer met de router of switch</translation>
    </message>
    <message>
        <source>oraz zasilanie sterownika.</source>
        <translation>en de voeding van de besturing.</translation>
    </message>
    <message>
        <source>Próbuję ponownie zestawić połączenie (próba 12) ...</source>
        <translation>Verbinding wordt opnieuw opgebouwd (poging 12) ...</translation>
    </message>
    <message>
        <source>Próba przywrócenia połączenia (</source>
        <translation>Poging om de verbinding te herstellen (</translation>
    </message>
    <message>
        <source>Połączenie zostało przywrócone.</source>
        <translation>De verbinding is hersteld.</translation>
    </message>
    <message>
        <source>Diagnostyka…</source>
        <translation>Diagnose…</translation>
    </message>
</context>
</TS>
