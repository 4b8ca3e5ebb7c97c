<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="pl_PL">
<context>
    <name>TDlgModbusKonfig</name>
    <message>
        <source>Konfiguracja połączenia</source>
        <translation>Tilkoblingsinnstillinger</translation>
    </message>
    <message>
        <source> Zasilacz </source>
        <translation> Strømforsyning </translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Okres odświeżania podglądu [ms]:</source>
        <translation>Oppdateringsperiode for visning [ms]:</translation>
    </message>
    <message>
        <source> Połączenie </source>
        <translation> Tilkobling </translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Adres TCP:</source>
        <translation>TCP-adresse:</translation>
    </message>
    <message>
        <source>Szybkość transmisji:</source>
        <translation>Overføringshastighet:</translation>
    </message>
    <message>
        <source>Port TCP:</source>
        <translation>TCP-port:</translation>
    </message>
    <message>
        <source>Kontrola parzystości:</source>
        <translation>Paritet:</translation>
    </message>
    <message>
        <source>Port diagnostyki:</source>
        <translation>Diagnoseport:</translation>
    </message>
    <message>
        <source>Czas na odpowiedź [ms]:</source>
        <translation>Svartid [ms]:</translation>
    </message>
    <message>
        <source>Przerwa między transm. [ms]:</source>
        <translation>Pause mellom sendinger [ms]:</translation>
    </message>
    <message>
        <source>Liczba retransmisji:</source>
        <translation>Antall gjentakelser:</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>nieparzyst.</source>
        <translation>odde</translation>
    </message>
    <message>
        <source>parzystość</source>
        <translation>like</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Adres w sieci RS485</source>
        <translation>Adresse i RS485-nettet</translation>
    </message>
    <message>
        <source>Okres pomiędzy komendami cyklicznymi</source>
        <translation>Tid mellom sykliske kommandoer</translation>
    </message>
    <message>
        <source>Numer portu COM</source>
        <translation>COM-portnummer</translation>
    </message>
    <message>
        <source>Nazwa domeny lub adres IP</source>
        <translation>Domenenavn eller IP-adresse</translation>
    </message>
    <message>
        <source>Port TCP/IP do komunikacji</source>
        <translation>TCP/IP-port for kommunikasjon</translation>
    </message>
    <message>
        <source>Port TCP/IP do diagnostyki</source>
        <translation>TCP/IP-port for diagnose</translation>
    </message>
    <message>
        <source>Czas oczekiwania na odpowiedź urządzenia</source>
        <translation>Tid å vente på svar fra enheten</translation>
    </message>
    <message>
        <source>Czas zwłoki przed nadaniem komendy</source>
        <translation>Ventetid før en kommando sendes</translation>
    </message>
    <message>
        <source>Liczba powtórzeń transmisji (bez transmisji początkowej)</source>
        <translation>Antall gjentatte sendinger (uten den første)</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie &quot;%1&quot;.</source>
        <translation>Det finnes allerede en strømforsyning med navnet «%1».</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o adresie %1 podłączony do %2.</source>
        <translation>Det finnes allerede en strømforsyning med adresse %1 koblet til %2.</translation>
    </message>
    <message>
        <source>parzystość, </source>
        <translation>paritet, </translation>
    </message>
    <message>
        <source>szybkość transmisji, </source>
        <translation>overføringshastighet, </translation>
    </message>
    <message>
        <source>port TCP, </source>
        <translation>TCP-port, </translation>
    </message>
    <message>
        <source>czas na odpowiedź, </source>
        <translation>svartid, </translation>
    </message>
    <message>
        <source>przerwa między trans., </source>
        <translation>pause mellom sendinger, </translation>
    </message>
    <message>
        <source>liczba retransmisji, </source>
        <translation>antall gjentakelser, </translation>
    </message>
    <message>
        <source>Parametry: </source>
        <translation>Innstillinger: </translation>
    </message>
    <message>
        <source>są różne od dotychczasowych dla połączenia </source>
        <translation>avviker fra de gjeldende for tilkoblingen </translation>
    </message>
    <message>
        <source>Zmienić parametry połączenia?</source>
        <translation>Endre tilkoblingsinnstillingene?</translation>
    </message>
</context>
<context>
    <name>TOknoModbusInfo</name>
    <message>
        <source>Anuluj</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Tilkoblingsstatus</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <translation>Tilkoblingen ble tilbakestilt.</translation>
    </message>
    <message>
        <source>Sprawdź połączenie komputera z routerem lub przełącznikiem</source>
        <translation>Kontroller forbindelsen mellom datamaskinen og ruteren eller svitsjen</translation>
    </message>
    <message>
        <source>oraz zasilanie sterownika.</source>
        <translation>og strømmen til styringen.</translation>
    </message>
    <message>
        <source>Próbuję ponownie zestawić połączenie (próba 12) ...</source>
        <translation>Prøver å opprette tilkoblingen på nytt (forsøk 12) ...</translation>
    </message>
    <message>
        <source>Próba przywrócenia połączenia (</source>
        <translation>Forsøk på å gjenopprette tilkoblingen (</translation>
    </message>
    <message>
        <source>Połączenie zostało przywrócone.</source>
        <translation>Tilkoblingen er gjenopprettet.</translation>
    </message>
    <message>
        <source>Diagnostyka…</source>
        <translation>Diagnostikk…</translation>
    </message>
</context>
</TS>
