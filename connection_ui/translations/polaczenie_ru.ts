<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="pl_PL">
<context>
    <name>TDlgModbusKonfig</name>
    <message>
        <source>Konfiguracja połączenia</source>
        <translation>Настройки соединения</translation>
    </message>
    <message>
        <source> Zasilacz </source>
        <translation> Блок питания </translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Okres odświeżania podglądu [ms]:</source>
        <translation>Период обновления просмотра [мс]:</translation>
    </message>
    <message>
        <source> Połączenie </source>
        <translation> Соединение </translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Adres TCP:</source>
        <translation>Адрес TCP:</translation>
    </message>
    <message>
        <source>Szybkość transmisji:</source>
        <translation>Скорость передачи:</translation>
    </message>
    <message>
        <source>Port TCP:</source>
        <translation>Порт TCP:</translation>
    </message>
    <message>
        <source>Kontrola parzystości:</source>
        <translation>Контроль чётности:</translation>
    </message>
    <message>
        <source>Port diagnostyki:</source>
        <translation>Порт диагностики:</translation>
    </message>
    <message>
        <source>Czas na odpowiedź [ms]:</source>
        <translation>Время ожидания ответа [мс]:</translation>
    </message>
    <message>
        <source>Przerwa między transm. [ms]:</source>
        <translation>Пауза между передачами [мс]:</translation>
    </message>
    <message>
        <source>Liczba retransmisji:</source>
        <translation>Число повторов:</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>nieparzyst.</source>
        <translation>нечётная</translation>
    </message>
    <message>
        <source>parzystość</source>
        <translation>чётная</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Adres w sieci RS485</source>
        <translation>Адрес в сети RS485</translation>
    </message>
    <message>
        <source>Okres pomiędzy komendami cyklicznymi</source>
        <translation>Период между циклическими командами</translation>
    </message>
    <message>
        <source>Numer portu COM</source>
        <translation>Номер порта COM</translation>
    </message>
    <message>
        <source>Nazwa domeny lub adres IP</source>
        <translation>Доменное имя или IP-адрес</translation>
    </message>
    <message>
        <source>Port TCP/IP do komunikacji</source>
        <translation>Порт TCP/IP для связи</translation>
    </message>
    <message>
        <source>Port TCP/IP do diagnostyki</source>
        <translation>Порт TCP/IP для диагностики</translation>
    </message>
    <message>
        <source>Czas oczekiwania na odpowiedź urządzenia</source>
        <translation>Время ожидания ответа устройства</translation>
    </message>
    <message>
        <source>Czas zwłoki przed nadaniem komendy</source>
        <translation>Задержка перед отправкой команды</translation>
    </message>
    <message>
        <source>Liczba powtórzeń transmisji (bez transmisji początkowej)</source>
        <translation>Число повторных передач (без первой передачи)</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie &quot;%1&quot;.</source>
        <translation>Блок питания с именем «%1» уже существует.</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o adresie %1 podłączony do %2.</source>
        <translation>Блок питания с адресом %1 уже подключён к %2.</translation>
    </message>
    <message>
        <source>parzystość, </source>
        <translation>чётность, </translation>
    </message>
    <message>
        <source>szybkość transmisji, </source>
        <translation>скорость передачи, </translation>
    </message>
    <message>
        <source>port TCP, </source>
        <translation>порт TCP, </translation>
    </message>
    <message>
        <source>czas na odpowiedź, </source>
        <translation>время ожидания ответа, </translation>
    </message>
    <message>
        <source>przerwa między trans., </source>
        <translation>пауза между передачами, </translation>
    </message>
    <message>
        <source>liczba retransmisji, </source>
        <translation>число повторов, </translation>
    </message>
    <message>
        <source>Parametry: </source>
        <translation>Параметры: </translation>
    </message>
    <message>
        <source>są różne od dotychczasowych dla połączenia </source>
        <translation>отличаются от текущих для соединения </translation>
    </message>
    <message>
        <source>Zmienić parametry połączenia?</source>
        <translation>Изменить параметры соединения?</translation>
    </message>
</context>
<context>
    <name>TOknoModbusInfo</name>
    <message>
        <source>Anuluj</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Состояние соединения</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <translation>Соединение было сброшено.</translation>
    </message>
    <message>
        <source>Sprawdź połączenie komputera z routerem lub przełącznikiem</source>
        <translation>Проверьте соединение компьютера с маршрутизатором или коммутатором</translation>
    </message>
    <message>
        <source>oraz zasilanie sterownika.</source>
        <translation>а также питание контроллера.</translation>
    </message>
    <message>
        <source>Próbuję ponownie zestawić połączenie (próba 12) ...</source>
        <translation>Повторная попытка установить соединение (попытка 12) ...</translation>
    </message>
    <message>
        <source>Próba przywrócenia połączenia (</source>
        <translation>Попытка восстановить соединение (</translation>
    </message>
    <message>
        <source>Połączenie zostało przywrócone.</source>
        <translation>Соединение восстановлено.</translation>
    </message>
    <message>
        <source>Diagnostyka…</source>
        <translation>Диагностика…</translation>
    </message>
</context>
</TS>
