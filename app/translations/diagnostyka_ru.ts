<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="pl_PL">
<context>
    <name>TModelRamek</name>
    <message>
        <source>Czas</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Kierunek</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Ramka</source>
        <translation>Кадр</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Результат</translation>
    </message>
</context>
<context>
    <name>TOknoDiagnostyki</name>
    <message>
        <source>Diagnostyka łącza %1</source>
        <translation>Диагностика линии %1</translation>
    </message>
    <message>
        <source>Zapytania:</source>
        <translation>Запросы:</translation>
    </message>
    <message>
        <source>Dobre odpowiedzi:</source>
        <translation>Верные ответы:</translation>
    </message>
    <message>
        <source>Brak odpowiedzi:</source>
        <translation>Нет ответа:</translation>
    </message>
    <message>
        <source>Błędy CRC:</source>
        <translation>Ошибки CRC:</translation>
    </message>
    <message>
        <source>Zły adres:</source>
        <translation>Неверный адрес:</translation>
    </message>
    <message>
        <source>Odpowiedzi z wyjątkiem:</source>
        <translation>Ответы-исключения:</translation>
    </message>
    <message>
        <source>Powtórzenia:</source>
        <translation>Повторы:</translation>
    </message>
    <message>
        <source>Błędy łącza:</source>
        <translation>Ошибки линии:</translation>
    </message>
    <message>
        <source>Połączenia:</source>
        <translation>Подключения:</translation>
    </message>
    <message>
        <source>Filtr adresu:</source>
        <translation>Фильтр адреса:</translation>
    </message>
    <message>
        <source>wszystkie</source>
        <translation>все</translation>
    </message>
    <message>
        <source>Wstrzymaj</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <translation>Сохранить…</translation>
    </message>
    <message>
        <source>Łącze zostało zamknięte; pokazane są jego ostatnie dane.</source>
        <translation>Линия закрыта; показаны её последние данные.</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: min %1 ms, średnio %2 ms, max %3 ms</source>
        <translation>Время ответа: мин %1 мс, среднее %2 мс, макс %3 мс</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: jeszcze żadnej odpowiedzi</source>
        <translation>Время ответа: ответов ещё нет</translation>
    </message>
    <message>
        <source>Dziennik wstrzymany; czekające ramki: %1.</source>
        <translation>Журнал приостановлен; ожидающих кадров: %1.</translation>
    </message>
    <message>
        <source>Ramki w dzienniku: %1 (najwyżej %2).</source>
        <translation>Кадров в журнале: %1 (не более %2).</translation>
    </message>
    <message>
        <source>Pliki tekstowe (*.txt);;Wszystkie pliki (*)</source>
        <translation>Текстовые файлы (*.txt);;Все файлы (*)</translation>
    </message>
</context>
</TS>
