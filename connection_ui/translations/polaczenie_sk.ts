<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="pl_PL">
<context>
    <name>TDlgModbusKonfig</name>
    <message>
        <source>Konfiguracja połączenia</source>
        <translation>Nastavenie pripojenia</translation>
    </message>
    <message>
        <source> Zasilacz </source>
        <translation> Zdroj </translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Názov:</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>Okres odświeżania podglądu [ms]:</source>
        <translation>Perióda obnovenia náhľadu [ms]:</translation>
    </message>
    <message>
        <source> Połączenie </source>
        <translation> Pripojenie </translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Adres TCP:</source>
        <translation>Adresa TCP:</translation>
    </message>
    <message>
        <source>Szybkość transmisji:</source>
        <translation>Prenosová rýchlosť:</translation>
    </message>
    <message>
        <source>Port TCP:</source>
        <translation>Port TCP:</translation>
    </message>
    <message>
        <source>Kontrola parzystości:</source>
        <translation>Parita:</translation>
    </message>
    <message>
        <source>Port diagnostyki:</source>
        <translation>Diagnostický port:</translation>
    </message>
    <message>
        <source>Czas na odpowiedź [ms]:</source>
        <translation>Čas na odpoveď [ms]:</translation>
    </message>
    <message>
        <source>Przerwa między transm. [ms]:</source>
        <translation>Pauza medzi prenosmi [ms]:</translation>
    </message>
    <message>
        <source>Liczba retransmisji:</source>
        <translation>Počet opakovaní:</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>žiadna</translation>
    </message>
    <message>
        <source>nieparzyst.</source>
        <translation>nepárna</translation>
    </message>
    <message>
        <source>parzystość</source>
        <translation>párna</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Adres w sieci RS485</source>
        <translation>Adresa v sieti RS485</translation>
    </message>
    <message>
        <source>Okres pomiędzy komendami cyklicznymi</source>
        <translation>Perióda medzi cyklickými príkazmi</translation>
    </message>
    <message>
        <source>Numer portu COM</source>
        <translation>Číslo portu COM</translation>
    </message>
    <message>
        <source>Nazwa domeny lub adres IP</source>
        <translation>Názov domény alebo adresa IP</translation>
    </message>
    <message>
        <source>Port TCP/IP do komunikacji</source>
        <translation>Port TCP/IP na komunikáciu</translation>
    </message>
    <message>
        <source>Port TCP/IP do diagnostyki</source>
        <translation>Port TCP/IP na diagnostiku</translation>
    </message>
    <message>
        <source>Czas oczekiwania na odpowiedź urządzenia</source>
        <translation>Čas čakania na odpoveď zariadenia</translation>
    </message>
    <message>
        <source>Czas zwłoki przed nadaniem komendy</source>
        <translation>Oneskorenie pred odoslaním príkazu</translation>
    </message>
    <message>
        <source>Liczba powtórzeń transmisji (bez transmisji początkowej)</source>
        <translation>Počet opakovaní prenosu (bez prvého prenosu)</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie &quot;%1&quot;.</source>
        <translation>Zdroj s názvom „%1“ už existuje.</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o adresie %1 podłączony do %2.</source>
        <translation>Zdroj s adresou %1 je už pripojený k %2.</translation>
    </message>
    <message>
        <source>parzystość, </source>
        <translation>parita, </translation>
    </message>
    <message>
        <source>szybkość transmisji, </source>
        <translation>prenosová rýchlosť, </translation>
    </message>
    <message>
        <source>port TCP, </source>
        <translation>port TCP, </translation>
    </message>
    <message>
        <source>czas na odpowiedź, </source>
        <translation>čas na odpoveď, </translation>
    </message>
    <message>
        <source>przerwa między trans., </source>
        <translation>pauza medzi prenosmi, </translation>
    </message>
    <message>
        <source>liczba retransmisji, </source>
        <translation>počet opakovaní, </translation>
    </message>
    <message>
        <source>Parametry: </source>
        <translation>Parametre: </translation>
    </message>
    <message>
        <source>są różne od dotychczasowych dla połączenia </source>
        <translation>sa líšia od doterajších pre pripojenie </translation>
    </message>
    <message>
        <source>Zmienić parametry połączenia?</source>
        <translation>Zmeniť parametre pripojenia?</translation>
    </message>
</context>
<context>
    <name>TOknoModbusInfo</name>
    <message>
        <source>Anuluj</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Stav pripojenia</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <translation>Pripojenie bolo prerušené.</translation>
    </message>
    <message>
        <source>Sprawdź połączenie komputera z routerem lub przełącznikiem</source>
        <translation>Skontrolujte spojenie počítača so smerovačom alebo prepínačom</translation>
    </message>
    <message>
        <source>oraz zasilanie sterownika.</source>
        <translation>a napájanie riadiacej jednotky.</translation>
    </message>
    <message>
        <source>Próbuję ponownie zestawić połączenie (próba 12) ...</source>
        <translation>Znovu nadväzujem pripojenie (pokus 12) ...</translation>
    </message>
    <message>
        <source>Próba przywrócenia połączenia (</source>
        <translation>Pokus o obnovenie pripojenia (</translation>
    </message>
    <message>
        <source>Połączenie zostało przywrócone.</source>
        <translation>Pripojenie bolo obnovené.</translation>
    </message>
    <message>
        <source>Diagnostyka…</source>
        <translation>Diagnostika…</translation>
    </message>
</context>
</TS>
