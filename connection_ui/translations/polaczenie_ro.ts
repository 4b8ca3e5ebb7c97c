<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="pl_PL">
<context>
    <name>TDlgModbusKonfig</name>
    <message>
        <source>Konfiguracja połączenia</source>
        <translation>Setări conexiune</translation>
    </message>
    <message>
        <source> Zasilacz </source>
        <translation> Sursă </translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Nume:</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Adresă:</translation>
    </message>
    <message>
        <source>Okres odświeżania podglądu [ms]:</source>
        <translation>Perioadă de reîmprospătare [ms]:</translation>
    </message>
    <message>
        <source> Połączenie </source>
        <translation> Conexiune </translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Adres TCP:</source>
        <translation>Adresă TCP:</translation>
    </message>
    <message>
        <source>Szybkość transmisji:</source>
        <translation>Viteză de transmisie:</translation>
    </message>
    <message>
        <source>Port TCP:</source>
        <translation>Port TCP:</translation>
    </message>
    <message>
        <source>Kontrola parzystości:</source>
        <translation>Paritate:</translation>
    </message>
    <message>
        <source>Port diagnostyki:</source>
        <translation>Port de diagnoză:</translation>
    </message>
    <message>
        <source>Czas na odpowiedź [ms]:</source>
        <translation>Timp de răspuns [ms]:</translation>
    </message>
    <message>
        <source>Przerwa między transm. [ms]:</source>
        <translation>Pauză între transmisii [ms]:</translation>
    </message>
    <message>
        <source>Liczba retransmisji:</source>
        <translation>Număr de retransmisii:</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>fără</translation>
    </message>
    <message>
        <source>nieparzyst.</source>
        <translation>impară</translation>
    </message>
    <message>
        <source>parzystość</source>
        <translation>pară</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Adres w sieci RS485</source>
        <translation>Adresa în rețeaua RS485</translation>
    </message>
    <message>
        <source>Okres pomiędzy komendami cyklicznymi</source>
        <translation>Perioada dintre comenzile ciclice</translation>
    </message>
    <message>
        <source>Numer portu COM</source>
        <translation>Numărul portului COM</translation>
    </message>
    <message>
        <source>Nazwa domeny lub adres IP</source>
        <translation>Nume de domeniu sau adresă IP</translation>
    </message>
    <message>
        <source>Port TCP/IP do komunikacji</source>
        <translation>Port TCP/IP pentru comunicație</translation>
    </message>
    <message>
        <source>Port TCP/IP do diagnostyki</source>
        <translation>Port TCP/IP pentru diagnoză</translation>
    </message>
    <message>
        <source>Czas oczekiwania na odpowiedź urządzenia</source>
        <translation>Timp de așteptare a răspunsului dispozitivului</translation>
    </message>
    <message>
        <source>Czas zwłoki przed nadaniem komendy</source>
        <translation>Întârziere înainte de trimiterea unei comenzi</translation>
    </message>
    <message>
        <source>Liczba powtórzeń transmisji (bez transmisji początkowej)</source>
        <translation>Număr de repetări ale transmisiei (fără transmisia inițială)</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie &quot;%1&quot;.</source>
        <translation>Există deja o sursă cu numele „%1”.</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o adresie %1 podłączony do %2.</source>
        <translation>Există deja o sursă cu adresa %1 conectată la %2.</translation>
    </message>
    <message>
        <source>parzystość, </source>
        <translation>paritate, </translation>
    </message>
    <message>
        <source>szybkość transmisji, </source>
        <translation>viteză de transmisie, </translation>
    </message>
    <message>
        <source>port TCP, </source>
        <translation>port TCP, </translation>
    </message>
    <message>
        <source>czas na odpowiedź, </source>
        <translation>timp de răspuns, </translation>
    </message>
    <message>
        <source>przerwa między trans., </source>
        <translation>pauză între transmisii, </translation>
    </message>
    <message>
        <source>liczba retransmisji, </source>
        <translation>număr de retransmisii, </translation>
    </message>
    <message>
        <source>Parametry: </source>
        <translation>Parametri: </translation>
    </message>
    <message>
        <source>są różne od dotychczasowych dla połączenia </source>
        <translation>diferă de cei actuali pentru conexiunea </translation>
    </message>
    <message>
        <source>Zmienić parametry połączenia?</source>
        <translation>Modificați parametrii conexiunii?</translation>
    </message>
</context>
<context>
    <name>TOknoModbusInfo</name>
    <message>
        <source>Anuluj</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Starea conexiunii</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <translation>Conexiunea a fost resetată.</translation>
    </message>
    <message>
        <source>Sprawdź połączenie komputera z routerem lub przełącznikiem</source>
        <translation>Verificați legătura calculatorului cu routerul sau switch-ul</translation>
    </message>
    <message>
        <source>oraz zasilanie sterownika.</source>
        <translation>și alimentarea controlerului.</translation>
    </message>
    <message>
        <source>Próbuję ponownie zestawić połączenie (próba 12) ...</source>
        <translation>Se reîncearcă stabilirea conexiunii (încercarea 12) ...</translation>
    </message>
    <message>
        <source>Próba przywrócenia połączenia (</source>
        <translation>Încercare de restabilire a conexiunii (</translation>
    </message>
    <message>
        <source>Połączenie zostało przywrócone.</source>
        <translation>Conexiunea a fost restabilită.</translation>
    </message>
    <message>
        <source>Diagnostyka…</source>
        <translation>Diagnoză…</translation>
    </message>
</context>
</TS>
