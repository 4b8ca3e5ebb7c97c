<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="pl_PL">
<context>
    <name>TDlgModbusKonfig</name>
    <message>
        <source>Konfiguracja połączenia</source>
        <translation>Definições da ligação</translation>
    </message>
    <message>
        <source> Zasilacz </source>
        <translation> Fonte de alimentação </translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>Okres odświeżania podglądu [ms]:</source>
        <translation>Período de atualização da vista [ms]:</translation>
    </message>
    <message>
        <source> Połączenie </source>
        <translation> Ligação </translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Adres TCP:</source>
        <translation>Endereço TCP:</translation>
    </message>
    <message>
        <source>Szybkość transmisji:</source>
        <translation>Velocidade de transmissão:</translation>
    </message>
    <message>
        <source>Port TCP:</source>
        <translation>Porta TCP:</translation>
    </message>
    <message>
        <source>Kontrola parzystości:</source>
        <translation>Paridade:</translation>
    </message>
    <message>
        <source>Port diagnostyki:</source>
        <translation>Porta de diagnóstico:</translation>
    </message>
    <message>
        <source>Czas na odpowiedź [ms]:</source>
        <translation>Tempo de resposta [ms]:</translation>
    </message>
    <message>
        <source>Przerwa między transm. [ms]:</source>
        <translation>Pausa entre transmissões [ms]:</translation>
    </message>
    <message>
        <source>Liczba retransmisji:</source>
        <translation>Número de retransmissões:</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>nieparzyst.</source>
        <translation>ímpar</translation>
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
        <translation>Endereço na rede RS485</translation>
    </message>
    <message>
        <source>Okres pomiędzy komendami cyklicznymi</source>
        <translation>Período entre comandos cíclicos</translation>
    </message>
    <message>
        <source>Numer portu COM</source>
        <translation>Número da porta COM</translation>
    </message>
    <message>
        <source>Nazwa domeny lub adres IP</source>
        <translation>Nome de domínio ou endereço IP</translation>
    </message>
    <message>
        <source>Port TCP/IP do komunikacji</source>
        <translation>Porta TCP/IP para a comunicação</translation>
    </message>
    <message>
        <source>Port TCP/IP do diagnostyki</source>
        <translation>Porta TCP/IP para o diagnóstico</translation>
    </message>
    <message>
        <source>Czas oczekiwania na odpowiedź urządzenia</source>
        <translation>Tempo de espera pela resposta do equipamento</translation>
    </message>
    <message>
        <source>Czas zwłoki przed nadaniem komendy</source>
        <translation>Atraso antes do envio de um comando</translation>
    </message>
    <message>
        <source>Liczba powtórzeń transmisji (bez transmisji początkowej)</source>
        <translation>Número de repetições da transmissão (sem a transmissão inicial)</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie &quot;%1&quot;.</source>
        <translation>Já existe uma fonte de alimentação com o nome &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o adresie %1 podłączony do %2.</source>
        <translation>Já existe uma fonte de alimentação com o endereço %1 ligada a %2.</translation>
    </message>
    <message>
        <source>parzystość, </source>
        <translation>paridade, </translation>
    </message>
    <message>
        <source>szybkość transmisji, </source>
        <translation>velocidade de transmissão, </translation>
    </message>
    <message>
        <source>port TCP, </source>
        <translation>porta TCP, </translation>
    </message>
    <message>
        <source>czas na odpowiedź, </source>
        <translation>tempo de resposta, </translation>
    </message>
    <message>
        <source>przerwa między trans., </source>
        <translation>pausa entre transmissões, </translation>
    </message>
    <message>
        <source>liczba retransmisji, </source>
        <translation>número de retransmissões, </translation>
    </message>
    <message>
        <source>Parametry: </source>
        <translation>Parâmetros: </translation>
    </message>
    <message>
        <source>są różne od dotychczasowych dla połączenia </source>
        <translation>são diferentes dos atuais para a ligação </translation>
    </message>
    <message>
        <source>Zmienić parametry połączenia?</source>
        <translation>Alterar os parâmetros da ligação?</translation>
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
        <translation>Estado da ligação</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <translation>A ligação foi reposta.</translation>
    </message>
    <message>
        <source>Sprawdź połączenie komputera z routerem lub przełącznikiem</source>
        <translation>Verifique a ligação do computador ao router ou comutador</translation>
    </message>
    <message>
        <source>oraz zasilanie sterownika.</source>
        <translation>e a alimentação do controlador.</translation>
    </message>
    <message>
        <source>Próbuję ponownie zestawić połączenie (próba 12) ...</source>
        <translation>A tentar restabelecer a ligação (tentativa 12) ...</translation>
    </message>
    <message>
        <source>Próba przywrócenia połączenia (</source>
        <translation>Tentativa de restabelecer a ligação (</translation>
    </message>
    <message>
        <source>Połączenie zostało przywrócone.</source>
        <translation>A ligação foi restabelecida.</translation>
    </message>
    <message>
        <source>Diagnostyka…</source>
        <translation>Diagnóstico…</translation>
    </message>
</context>
</TS>
