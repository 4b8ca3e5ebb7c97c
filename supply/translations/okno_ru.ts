<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="pl_PL">
<context>
    <name>TFormZasilacz</name>
    <message>
        <source>Podgląd</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Wykresy</source>
        <translation>Графики</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Włącza i wyłącza podgląd na żywo</source>
        <translation>Включает и выключает просмотр в реальном времени</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Ustawienia połączenia</source>
        <translation>Настройки соединения</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Состояние соединения</translation>
    </message>
    <message>
        <source>Brak odpowiedzi zasilacza.</source>
        <translation>Нет ответа от блока питания.</translation>
    </message>
    <message>
        <source>Sprawdź kabel i ustawienia transmisji.</source>
        <translation>Проверьте кабель и параметры передачи.</translation>
    </message>
    <message>
        <source>Błędna odpowiedź zasilacza.</source>
        <translation>Ошибочный ответ блока питания.</translation>
    </message>
    <message>
        <source>Brak połączenia z portem </source>
        <translation>Нет соединения с портом </translation>
    </message>
    <message>
        <source>Dostęp do sieci jest zablokowany.</source>
        <translation>Доступ к сети заблокирован.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10053</comment>
        <translation>Соединение прервано программой.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10054</comment>
        <translation>Соединение сброшено удалённой стороной.</translation>
    </message>
    <message>
        <source>Poprzednia próba zestawienia połączenia nie powiodła się.</source>
        <translation>Превышено время ожидания соединения.</translation>
    </message>
    <message>
        <source>Odmowa połączenia do sieci.</source>
        <translation>В соединении отказано.</translation>
    </message>
    <message>
        <source>Brak połączenia do sieci.</source>
        <translation>Нет маршрута к узлу.</translation>
    </message>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Неизвестное исключение</translation>
    </message>
</context>
</TS>
