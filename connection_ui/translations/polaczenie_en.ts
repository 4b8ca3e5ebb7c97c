<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>TDlgModbusKonfig</name>
    <message>
        <source>Konfiguracja połączenia</source>
        <translation>Connection Settings</translation>
    </message>
    <message>
        <source> Zasilacz </source>
        <translation> Power Supply </translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Okres odświeżania podglądu [ms]:</source>
        <translation>Refreshing Period of View [ms]:</translation>
    </message>
    <message>
        <source> Połączenie </source>
        <translation> Connection </translation>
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
        <translation>TCP Address:</translation>
    </message>
    <message>
        <source>Szybkość transmisji:</source>
        <translation>Baud Rate:</translation>
    </message>
    <message>
        <source>Port TCP:</source>
        <translation>TCP Port:</translation>
    </message>
    <message>
        <source>Kontrola parzystości:</source>
        <translation>Parity:</translation>
    </message>
    <message>
        <source>Port diagnostyki:</source>
        <translation>Diagnostic Port:</translation>
    </message>
    <message>
        <source>Czas na odpowiedź [ms]:</source>
        <translation>Response Timeout [ms]:</translation>
    </message>
    <message>
        <source>Przerwa między transm. [ms]:</source>
        <translation>Delay Between Polls [ms]:</translation>
    </message>
    <message>
        <source>Liczba retransmisji:</source>
        <translation>Number of Retransmission:</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>nieparzyst.</source>
        <translation>odd</translation>
    </message>
    <message>
        <source>parzystość</source>
        <translation>even</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Adres w sieci RS485</source>
        <translation>Address in the RS485 network</translation>
    </message>
    <message>
        <source>Okres pomiędzy komendami cyklicznymi</source>
        <translation>Period between cyclic commands</translation>
    </message>
    <message>
        <source>Numer portu COM</source>
        <translation>COM port number</translation>
    </message>
    <message>
        <source>Nazwa domeny lub adres IP</source>
        <translation>Domain name or IP address</translation>
    </message>
    <message>
        <source>Port TCP/IP do komunikacji</source>
        <translation>TCP/IP port for communication</translation>
    </message>
    <message>
        <source>Port TCP/IP do diagnostyki</source>
        <translation>TCP/IP port for diagnostics</translation>
    </message>
    <message>
        <source>Czas oczekiwania na odpowiedź urządzenia</source>
        <translation>Time to wait for the device&apos;s answer</translation>
    </message>
    <message>
        <source>Czas zwłoki przed nadaniem komendy</source>
        <translation>Delay before a command is sent</translation>
    </message>
    <message>
        <source>Liczba powtórzeń transmisji (bez transmisji początkowej)</source>
        <translation>Number of repeated transmissions (not counting the first one)</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie &quot;%1&quot;.</source>
        <translation>There is already a power supply named &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o adresie %1 podłączony do %2.</source>
        <translation>There is already a power supply with address %1 connected to %2.</translation>
    </message>
    <message>
        <source>parzystość, </source>
        <translation>parity, </translation>
    </message>
    <message>
        <source>szybkość transmisji, </source>
        <translation>baud rate, </translation>
    </message>
    <message>
        <source>port TCP, </source>
        <translation>TCP port, </translation>
    </message>
    <message>
        <source>czas na odpowiedź, </source>
        <translation>response timeout, </translation>
    </message>
    <message>
        <source>przerwa między trans., </source>
        <translation>delay between polls, </translation>
    </message>
    <message>
        <source>liczba retransmisji, </source>
        <translation>number of retransmission, </translation>
    </message>
    <message>
        <source>Parametry: </source>
        <translation>Settings: </translation>
    </message>
    <message>
        <source>są różne od dotychczasowych dla połączenia </source>
        <translation>are different from existing for connection </translation>
    </message>
    <message>
        <source>Zmienić parametry połączenia?</source>
        <translation>Change connection settings?</translation>
    </message>
</context>
<context>
    <name>TOknoModbusInfo</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Connection status</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <translation>Connection has been reset.</translation>
    </message>
    <message>
        <source>Sprawdź połączenie komputera z routerem lub przełącznikiem</source>
        <translation>Check the connection between the computer and the router or switch</translation>
    </message>
    <message>
        <source>oraz zasilanie sterownika.</source>
        <translation>and the power of the controller.</translation>
    </message>
    <message>
        <source>Próbuję ponownie zestawić połączenie (próba 12) ...</source>
        <translation>Trying to re-establish the connection (attempt 12) ...</translation>
    </message>
    <message>
        <source>Próba przywrócenia połączenia (</source>
        <translation>Attempt to restore of connection (</translation>
    </message>
    <message>
        <source>Połączenie zostało przywrócone.</source>
        <translation>Connection has been restored.</translation>
    </message>
    <message>
        <source>Diagnostyka…</source>
        <translation>Diagnostics…</translation>
    </message>
</context>
</TS>
