<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="pl_PL">
<context>
    <name>TDlgModbusKonfig</name>
    <message>
        <source>Konfiguracja połączenia</source>
        <translation>Verbindungseinstellungen</translation>
    </message>
    <message>
        <source> Zasilacz </source>
        <translation> Netzgerät </translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Okres odświeżania podglądu [ms]:</source>
        <translation>Aktualisierungsintervall der Ansicht [ms]:</translation>
    </message>
    <message>
        <source> Połączenie </source>
        <translation> Verbindung </translation>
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
        <translation>TCP-Adresse:</translation>
    </message>
    <message>
        <source>Szybkość transmisji:</source>
        <translation>Baudrate:</translation>
    </message>
    <message>
        <source>Port TCP:</source>
        <translation>TCP-Port:</translation>
    </message>
    <message>
        <source>Kontrola parzystości:</source>
        <translation>Parität:</translation>
    </message>
    <message>
        <source>Port diagnostyki:</source>
        <translation>Diagnoseport:</translation>
    </message>
    <message>
        <source>Czas na odpowiedź [ms]:</source>
        <translation>Antwortzeit [ms]:</translation>
    </message>
    <message>
        <source>Przerwa między transm. [ms]:</source>
        <translation>Pause zwischen Sendungen [ms]:</translation>
    </message>
    <message>
        <source>Liczba retransmisji:</source>
        <translation>Anzahl der Wiederholungen:</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>nieparzyst.</source>
        <translation>ungerade</translation>
    </message>
    <message>
        <source>parzystość</source>
        <translation>gerade</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Adres w sieci RS485</source>
        <translation>Adresse im RS485-Netz</translation>
    </message>
    <message>
        <source>Okres pomiędzy komendami cyklicznymi</source>
        <translation>Zeit zwischen zyklischen Befehlen</translation>
    </message>
    <message>
        <source>Numer portu COM</source>
        <translation>Nummer des COM-Ports</translation>
    </message>
    <message>
        <source>Nazwa domeny lub adres IP</source>
        <translation>Domänenname oder IP-Adresse</translation>
    </message>
    <message>
        <source>Port TCP/IP do komunikacji</source>
        <translation>TCP/IP-Port für die Kommunikation</translation>
    </message>
    <message>
        <source>Port TCP/IP do diagnostyki</source>
        <translation>TCP/IP-Port für die Diagnose</translation>
    </message>
    <message>
        <source>Czas oczekiwania na odpowiedź urządzenia</source>
        <translation>Wartezeit auf die Antwort des Geräts</translation>
    </message>
    <message>
        <source>Czas zwłoki przed nadaniem komendy</source>
        <translation>Verzögerung vor dem Senden eines Befehls</translation>
    </message>
    <message>
        <source>Liczba powtórzeń transmisji (bez transmisji początkowej)</source>
        <translation>Anzahl der Sendewiederholungen (ohne die erste Sendung)</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie &quot;%1&quot;.</source>
        <translation>Es gibt bereits ein Netzgerät mit dem Namen „%1“.</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o adresie %1 podłączony do %2.</source>
        <translation>Es gibt bereits ein Netzgerät mit der Adresse %1 an %2.</translation>
    </message>
    <message>
        <source>parzystość, </source>
        <translation>Parität, </translation>
    </message>
    <message>
        <source>szybkość transmisji, </source>
        <translation>Baudrate, </translation>
    </message>
    <message>
        <source>port TCP, </source>
        <translation>TCP-Port, </translation>
    </message>
    <message>
        <source>czas na odpowiedź, </source>
        <translation>Antwortzeit, </translation>
    </message>
    <message>
        <source>przerwa między trans., </source>
        <translation>Pause zwischen Sendungen, </translation>
    </message>
    <message>
        <source>liczba retransmisji, </source>
        <translation>Anzahl der Wiederholungen, </translation>
    </message>
    <message>
        <source>Parametry: </source>
        <translation>Einstellungen: </translation>
    </message>
    <message>
        <source>są różne od dotychczasowych dla połączenia </source>
        <translation>unterscheiden sich von den bisherigen Werten der Verbindung </translation>
    </message>
    <message>
        <source>Zmienić parametry połączenia?</source>
        <translation>Verbindungseinstellungen ändern?</translation>
    </message>
</context>
<context>
    <name>TOknoModbusInfo</name>
    <message>
        <source>Anuluj</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Verbindungsstatus</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <translation>Die Verbindung wurde zurückgesetzt.</translation>
    </message>
    <message>
        <source>Sprawdź połączenie komputera z routerem lub przełącznikiem</source>
        <translation>Prüfen Sie die Verbindung des Computers mit dem Router oder Switch</translation>
    </message>
    <message>
        <source>oraz zasilanie sterownika.</source>
        <translation>sowie die Stromversorgung der Steuerung.</translation>
    </message>
    <message>
        <source>Próbuję ponownie zestawić połączenie (próba 12) ...</source>
        <translation>Verbindung wird neu aufgebaut (Versuch 12) ...</translation>
    </message>
    <message>
        <source>Próba przywrócenia połączenia (</source>
        <translation>Versuch, die Verbindung wiederherzustellen (</translation>
    </message>
    <message>
        <source>Połączenie zostało przywrócone.</source>
        <translation>Die Verbindung wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>Diagnostyka…</source>
        <translation>Diagnose…</translation>
    </message>
</context>
</TS>
