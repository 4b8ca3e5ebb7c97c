<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="pl_PL">
<context>
    <name>TDlgModbusKonfig</name>
    <message>
        <source>Konfiguracja połączenia</source>
        <translation>Kapcsolat beállításai</translation>
    </message>
    <message>
        <source> Zasilacz </source>
        <translation> Tápegység </translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Cím:</translation>
    </message>
    <message>
        <source>Okres odświeżania podglądu [ms]:</source>
        <translation>Nézet frissítési ideje [ms]:</translation>
    </message>
    <message>
        <source> Połączenie </source>
        <translation> Kapcsolat </translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Típus:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Adres TCP:</source>
        <translation>TCP-cím:</translation>
    </message>
    <message>
        <source>Szybkość transmisji:</source>
        <translation>Átviteli sebesség:</translation>
    </message>
    <message>
        <source>Port TCP:</source>
        <translation>TCP-port:</translation>
    </message>
    <message>
        <source>Kontrola parzystości:</source>
        <translation>Paritás:</translation>
    </message>
    <message>
        <source>Port diagnostyki:</source>
        <translation>Diagnosztikai port:</translation>
    </message>
    <message>
        <source>Czas na odpowiedź [ms]:</source>
        <translation>Válaszidő [ms]:</translation>
    </message>
    <message>
        <source>Przerwa między transm. [ms]:</source>
        <translation>Szünet az adások között [ms]:</translation>
    </message>
    <message>
        <source>Liczba retransmisji:</source>
        <translation>Ismétlések száma:</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>nincs</translation>
    </message>
    <message>
        <source>nieparzyst.</source>
        <translation>páratlan</translation>
    </message>
    <message>
        <source>parzystość</source>
        <translation>páros</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Adres w sieci RS485</source>
        <translation>Cím az RS485 hálózaton</translation>
    </message>
    <message>
        <source>Okres pomiędzy komendami cyklicznymi</source>
        <translation>A ciklikus parancsok közötti idő</translation>
    </message>
    <message>
        <source>Numer portu COM</source>
        <translation>COM port száma</translation>
    </message>
    <message>
        <source>Nazwa domeny lub adres IP</source>
        <translation>Tartománynév vagy IP-cím</translation>
    </message>
    <message>
        <source>Port TCP/IP do komunikacji</source>
        <translation>TCP/IP port a kommunikációhoz</translation>
    </message>
    <message>
        <source>Port TCP/IP do diagnostyki</source>
        <translation>TCP/IP port a diagnosztikához</translation>
    </message>
    <message>
        <source>Czas oczekiwania na odpowiedź urządzenia</source>
        <translation>Várakozási idő a készülék válaszára</translation>
    </message>
    <message>
        <source>Czas zwłoki przed nadaniem komendy</source>
        <translation>Késleltetés a parancs elküldése előtt</translation>
    </message>
    <message>
        <source>Liczba powtórzeń transmisji (bez transmisji początkowej)</source>
        <translation>Az adás ismétléseinek száma (az első adás nélkül)</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie &quot;%1&quot;.</source>
        <translation>Már létezik „%1” nevű tápegység.</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o adresie %1 podłączony do %2.</source>
        <translation>Már van %1 címmel rendelkező tápegység a(z) %2 kapcsolaton.</translation>
    </message>
    <message>
        <source>parzystość, </source>
        <translation>paritás, </translation>
    </message>
    <message>
        <source>szybkość transmisji, </source>
        <translation>átviteli sebesség, </translation>
    </message>
    <message>
        <source>port TCP, </source>
        <translation>TCP-port, </translation>
    </message>
    <message>
        <source>czas na odpowiedź, </source>
        <translation>válaszidő, </translation>
    </message>
    <message>
        <source>przerwa między trans., </source>
        <translation>szünet az adások között, </translation>
    </message>
    <message>
        <source>liczba retransmisji, </source>
        <translation>ismétlések száma, </translation>
    </message>
    <message>
        <source>Parametry: </source>
        <translation>Beállítások: </translation>
    </message>
    <message>
        <source>są różne od dotychczasowych dla połączenia </source>
        <translation>eltérnek a kapcsolat eddigi beállításaitól: </translation>
    </message>
    <message>
        <source>Zmienić parametry połączenia?</source>
        <translation>Módosítja a kapcsolat beállításait?</translation>
    </message>
</context>
<context>
    <name>TOknoModbusInfo</name>
    <message>
        <source>Anuluj</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Kapcsolat állapota</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <translation>A kapcsolat megszakadt.</translation>
    </message>
    <message>
        <source>Sprawdź połączenie komputera z routerem lub przełącznikiem</source>
        <translation>Ellenőrizze a számítógép és az útválasztó vagy kapcsoló közötti kapcsolatot</translation>
    </message>
    <message>
        <source>oraz zasilanie sterownika.</source>
        <translation>valamint a vezérlő tápellátását.</translation>
    </message>
    <message>
        <source>Próbuję ponownie zestawić połączenie (próba 12) ...</source>
        <translation>A kapcsolat újbóli felépítése (12. kísérlet) ...</translation>
    </message>
    <message>
        <source>Próba przywrócenia połączenia (</source>
        <translation>Kapcsolat helyreállítási kísérlet (</translation>
    </message>
    <message>
        <source>Połączenie zostało przywrócone.</source>
        <translation>A kapcsolat helyreállt.</translation>
    </message>
    <message>
        <source>Diagnostyka…</source>
        <translation>Diagnosztika…</translation>
    </message>
</context>
</TS>
