<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="pl_PL">
<context>
    <name>TDlgModbusKonfig</name>
    <message>
        <source>Konfiguracja połączenia</source>
        <translation>Nastavení připojení</translation>
    </message>
    <message>
        <source> Zasilacz </source>
        <translation> Zdroj </translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>Okres odświeżania podglądu [ms]:</source>
        <translation>Perioda obnovení náhledu [ms]:</translation>
    </message>
    <message>
        <source> Połączenie </source>
        <translation> Připojení </translation>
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
        <translation>Přenosová rychlost:</translation>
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
        <translation>Čas na odpověď [ms]:</translation>
    </message>
    <message>
        <source>Przerwa między transm. [ms]:</source>
        <translation>Prodleva mezi přenosy [ms]:</translation>
    </message>
    <message>
        <source>Liczba retransmisji:</source>
        <translation>Počet opakování:</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>žádná</translation>
    </message>
    <message>
        <source>nieparzyst.</source>
        <translation>lichá</translation>
    </message>
    <message>
        <source>parzystość</source>
        <translation>sudá</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Adres w sieci RS485</source>
        <translation>Adresa v síti RS485</translation>
    </message>
    <message>
        <source>Okres pomiędzy komendami cyklicznymi</source>
        <translation>Perioda mezi cyklickými příkazy</translation>
    </message>
    <message>
        <source>Numer portu COM</source>
        <translation>Číslo portu COM</translation>
    </message>
    <message>
        <source>Nazwa domeny lub adres IP</source>
        <translation>Název domény nebo adresa IP</translation>
    </message>
    <message>
        <source>Port TCP/IP do komunikacji</source>
        <translation>Port TCP/IP pro komunikaci</translation>
    </message>
    <message>
        <source>Port TCP/IP do diagnostyki</source>
        <translation>Port TCP/IP pro diagnostiku</translation>
    </message>
    <message>
        <source>Czas oczekiwania na odpowiedź urządzenia</source>
        <translation>Doba čekání na odpověď zařízení</translation>
    </message>
    <message>
        <source>Czas zwłoki przed nadaniem komendy</source>
        <translation>Prodleva před odesláním příkazu</translation>
    </message>
    <message>
        <source>Liczba powtórzeń transmisji (bez transmisji początkowej)</source>
        <translation>Počet opakování přenosu (bez prvního přenosu)</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie &quot;%1&quot;.</source>
        <translation>Zdroj s názvem „%1“ již existuje.</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o adresie %1 podłączony do %2.</source>
        <translation>Zdroj s adresou %1 je již připojen k %2.</translation>
    </message>
    <message>
        <source>parzystość, </source>
        <translation>parita, </translation>
    </message>
    <message>
        <source>szybkość transmisji, </source>
        <translation>přenosová rychlost, </translation>
    </message>
    <message>
        <source>port TCP, </source>
        <translation>port TCP, </translation>
    </message>
    <message>
        <source>czas na odpowiedź, </source>
        <translation>čas na odpověď, </translation>
    </message>
    <message>
        <source>przerwa między trans., </source>
        <translation>prodleva mezi přenosy, </translation>
    </message>
    <message>
        <source>liczba retransmisji, </source>
        <translation>počet opakování, </translation>
    </message>
    <message>
        <source>Parametry: </source>
        <translation>Parametry: </translation>
    </message>
    <message>
        <source>są różne od dotychczasowych dla połączenia </source>
        <translation>se liší od dosavadních pro připojení </translation>
    </message>
    <message>
        <source>Zmienić parametry połączenia?</source>
        <translation>Změnit parametry připojení?</translation>
    </message>
</context>
<context>
    <name>TOknoModbusInfo</name>
    <message>
        <source>Anuluj</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Stav připojení</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <translation>Připojení bylo přerušeno.</translation>
    </message>
    <message>
        <source>Sprawdź połączenie komputera z routerem lub przełącznikiem</source>
        <translation>Zkontrolujte spojení počítače se směrovačem nebo přepínačem</translation>
    </message>
    <message>
        <source>oraz zasilanie sterownika.</source>
        <translation>a napájení řídicí jednotky.</translation>
    </message>
    <message>
        <source>Próbuję ponownie zestawić połączenie (próba 12) ...</source>
        <translation>Znovu navazuji připojení (pokus 12) ...</translation>
    </message>
    <message>
        <source>Próba przywrócenia połączenia (</source>
        <translation>Pokus o obnovení připojení (</translation>
    </message>
    <message>
        <source>Połączenie zostało przywrócone.</source>
        <translation>Připojení bylo obnoveno.</translation>
    </message>
    <message>
        <source>Diagnostyka…</source>
        <translation>Diagnostika…</translation>
    </message>
</context>
</TS>
