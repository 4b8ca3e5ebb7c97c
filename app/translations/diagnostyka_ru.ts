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
<context>
    <name>TDziennikRamek</name>
    <message>
        <source>nic</source>
        <translation>ничего</translation>
    </message>
    <message>
        <source>bajtów: %1</source>
        <translation>байт: %1</translation>
    </message>
    <message>
        <source>rozgłoszenie</source>
        <translation>широковещательный</translation>
    </message>
    <message>
        <source>adres %1</source>
        <translation>адр. %1</translation>
    </message>
    <message>
        <source>funkcja 0x%1, wyjątek</source>
        <translation>функция 0x%1, исключение</translation>
    </message>
    <message>
        <source>odczyt %1 %2+%3</source>
        <translation>чтение %1 %2+%3</translation>
    </message>
    <message>
        <source>holding</source>
        <translation>holding</translation>
    </message>
    <message>
        <source>input</source>
        <translation>input</translation>
    </message>
    <message>
        <source>zapis holding %1+%2</source>
        <translation>запись holding %1+%2</translation>
    </message>
    <message>
        <source>odpowiedź na funkcję %1, bajtów danych: %2</source>
        <translation>ответ на функцию %1, байт данных: %2</translation>
    </message>
    <message>
        <source>zapisano %1+%2</source>
        <translation>записано %1+%2</translation>
    </message>
    <message>
        <source>rekordy pamięci, bajtów: %1</source>
        <translation>записи памяти, байт: %1</translation>
    </message>
    <message>
        <source>odczyt rekordów pamięci</source>
        <translation>чтение записей памяти</translation>
    </message>
    <message>
        <source>odpowiedź testu akumulatora</source>
        <translation>ответ теста аккумулятора</translation>
    </message>
    <message>
        <source>test akumulatora</source>
        <translation>тест аккумулятора</translation>
    </message>
    <message>
        <source>historia zasilacza, bajtów: %1</source>
        <translation>история блока питания, байт: %1</translation>
    </message>
    <message>
        <source>odczyt historii zasilacza</source>
        <translation>чтение истории блока питания</translation>
    </message>
    <message>
        <source>funkcja 0x%1</source>
        <translation>функция 0x%1</translation>
    </message>
    <message>
        <source>, zły CRC</source>
        <translation>, неверная CRC</translation>
    </message>
    <message>
        <source>niedozwolona funkcja</source>
        <translation>недопустимая функция</translation>
    </message>
    <message>
        <source>niedozwolony adres danych</source>
        <translation>недопустимый адрес данных</translation>
    </message>
    <message>
        <source>niedozwolona wartość danych</source>
        <translation>недопустимое значение данных</translation>
    </message>
    <message>
        <source>awaria urządzenia</source>
        <translation>отказ устройства</translation>
    </message>
    <message>
        <source>urządzenie zajęte</source>
        <translation>устройство занято</translation>
    </message>
    <message>
        <source>kod %1</source>
        <translation>код %1</translation>
    </message>
    <message>
        <source>dobra</source>
        <translation>норма</translation>
    </message>
    <message>
        <source>wyjątek</source>
        <translation>исключение</translation>
    </message>
    <message>
        <source>błąd CRC</source>
        <translation>ошибка CRC</translation>
    </message>
    <message>
        <source>zły adres</source>
        <translation>неверный адрес</translation>
    </message>
    <message>
        <source>zła długość</source>
        <translation>неверная длина</translation>
    </message>
    <message>
        <source>brak odpowiedzi</source>
        <translation>тайм-аут</translation>
    </message>
    <message>
        <source>powtórzenie %1</source>
        <translation>повтор %1</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>ошибка линии</translation>
    </message>
</context>
</TS>
