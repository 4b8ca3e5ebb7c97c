<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pl_PL">
<context>
    <name>TDlgModbusKonfig</name>
    <message>
        <source>Konfiguracja połączenia</source>
        <translation>Configuración de la conexión</translation>
    </message>
    <message>
        <source> Zasilacz </source>
        <translation> Fuente de alimentación </translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Okres odświeżania podglądu [ms]:</source>
        <translation>Periodo de refresco de la vista [ms]:</translation>
    </message>
    <message>
        <source> Połączenie </source>
        <translation> Conexión </translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Adres TCP:</source>
        <translation>Dirección TCP:</translation>
    </message>
    <message>
        <source>Szybkość transmisji:</source>
        <translation>Velocidad de transmisión:</translation>
    </message>
    <message>
        <source>Port TCP:</source>
        <translation>Puerto TCP:</translation>
    </message>
    <message>
        <source>Kontrola parzystości:</source>
        <translation>Paridad:</translation>
    </message>
    <message>
        <source>Port diagnostyki:</source>
        <translation>Puerto de diagnóstico:</translation>
    </message>
    <message>
        <source>Czas na odpowiedź [ms]:</source>
        <translation>Tiempo de respuesta [ms]:</translation>
    </message>
    <message>
        <source>Przerwa między transm. [ms]:</source>
        <translation>Pausa entre transmisiones [ms]:</translation>
    </message>
    <message>
        <source>Liczba retransmisji:</source>
        <translation>Número de retransmisiones:</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>nieparzyst.</source>
        <translation>impar</translation>
    </message>
    <message>
        <source>parzystość</source>
        <translation>par</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Adres w sieci RS485</source>
        <translation>Dirección en la red RS485</translation>
    </message>
    <message>
        <source>Okres pomiędzy komendami cyklicznymi</source>
        <translation>Periodo entre comandos cíclicos</translation>
    </message>
    <message>
        <source>Numer portu COM</source>
        <translation>Número del puerto COM</translation>
    </message>
    <message>
        <source>Nazwa domeny lub adres IP</source>
        <translation>Nombre de dominio o dirección IP</translation>
    </message>
    <message>
        <source>Port TCP/IP do komunikacji</source>
        <translation>Puerto TCP/IP para la comunicación</translation>
    </message>
    <message>
        <source>Port TCP/IP do diagnostyki</source>
        <translation>Puerto TCP/IP para el diagnóstico</translation>
    </message>
    <message>
        <source>Czas oczekiwania na odpowiedź urządzenia</source>
        <translation>Tiempo de espera de la respuesta del equipo</translation>
    </message>
    <message>
        <source>Czas zwłoki przed nadaniem komendy</source>
        <translation>Retardo antes de enviar un comando</translation>
    </message>
    <message>
        <source>Liczba powtórzeń transmisji (bez transmisji początkowej)</source>
        <translation>Número de repeticiones de la transmisión (sin la transmisión inicial)</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie &quot;%1&quot;.</source>
        <translation>Ya existe una fuente de alimentación llamada «%1».</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o adresie %1 podłączony do %2.</source>
        <translation>Ya existe una fuente de alimentación con la dirección %1 conectada a %2.</translation>
    </message>
    <message>
        <source>parzystość, </source>
        <translation>paridad, </translation>
    </message>
    <message>
        <source>szybkość transmisji, </source>
        <translation>velocidad de transmisión, </translation>
    </message>
    <message>
        <source>port TCP, </source>
        <translation>puerto TCP, </translation>
    </message>
    <message>
        <source>czas na odpowiedź, </source>
        <translation>tiempo de respuesta, </translation>
    </message>
    <message>
        <source>przerwa między trans., </source>
        <translation>pausa entre transmisiones, </translation>
    </message>
    <message>
        <source>liczba retransmisji, </source>
        <translation>número de retransmisiones, </translation>
    </message>
    <message>
        <source>Parametry: </source>
        <translation>Parámetros: </translation>
    </message>
    <message>
        <source>są różne od dotychczasowych dla połączenia </source>
        <translation>son distintos de los actuales para la conexión </translation>
    </message>
    <message>
        <source>Zmienić parametry połączenia?</source>
        <translation>¿Cambiar los parámetros de la conexión?</translation>
    </message>
</context>
<context>
    <name>TOknoModbusInfo</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Estado de la conexión</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <translation>La conexión ha sido reiniciada.</translation>
    </message>
    <message>
        <source>Sprawdź połączenie komputera z routerem lub przełącznikiem</source>
        <translation>Compruebe la conexión del ordenador con el router o el conmutador</translation>
    </message>
    <message>
        <source>oraz zasilanie sterownika.</source>
        <translation>y la alimentación del controlador.</translation>
    </message>
    <message>
        <source>Próbuję ponownie zestawić połączenie (próba 12) ...</source>
        <translation>Intentando restablecer la conexión (intento 12) ...</translation>
    </message>
    <message>
        <source>Próba przywrócenia połączenia (</source>
        <translation>Intento de restablecer la conexión (</translation>
    </message>
    <message>
        <source>Połączenie zostało przywrócone.</source>
        <translation>La conexión se ha restablecido.</translation>
    </message>
    <message>
        <source>Diagnostyka…</source>
        <translation>Diagnóstico…</translation>
    </message>
</context>
</TS>
