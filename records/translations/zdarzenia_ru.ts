<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="pl_PL">
<context>
    <name>OpisZdarzenia</name>
    <message>
        <source>Brak zasilania AC</source>
        <translation>Нет сети AC</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX</source>
        <translation>Неиспр. предохранитель AUX</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX1</source>
        <translation>Неиспр. предохранитель AUX1</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik BAT</source>
        <translation>Неиспр. предохранитель BAT</translation>
    </message>
    <message>
        <source>Przeciążenie wyjścia</source>
        <translation>Перегрузка выхода</translation>
    </message>
    <message>
        <source>Akumulator niesprawny</source>
        <translation>Аккумулятор неисправен</translation>
    </message>
    <message>
        <source>Akumulator niedoładowany</source>
        <translation>Аккумулятор недозаряжен</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX</source>
        <translation>Высокое напряжение AUX</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX1</source>
        <translation>Высокое напряжение AUX1</translation>
    </message>
    <message>
        <source>Wysokie napięcie akumulatora</source>
        <translation>Высокое напряжение АКБ</translation>
    </message>
    <message>
        <source>Uszk. obwodu ładowania</source>
        <translation>Неиспр. цепи заряда</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX</source>
        <translation>Низкое напряжение AUX</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX1</source>
        <translation>Низкое напряжение AUX1</translation>
    </message>
    <message>
        <source>Niskie napięcie akumulatora</source>
        <translation>Низкое напряжение АКБ</translation>
    </message>
    <message>
        <source>Niskie nap.aku.- wyłączenie</source>
        <translation>Низкое напр. АКБ - отключение</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXT</source>
        <translation>Внешний вход EXT</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXTi</source>
        <translation>Внешний вход EXTi</translation>
    </message>
    <message>
        <source>Pokrywa zasil. otwarta</source>
        <translation>Крышка БП открыта</translation>
    </message>
    <message>
        <source>Pokrywa zasil. zamknięta</source>
        <translation>Крышка БП закрыта</translation>
    </message>
    <message>
        <source>Uszk. wewn. zasilacza</source>
        <translation>Внутренняя неиспр. БП</translation>
    </message>
    <message>
        <source>Uszkodzenie wewn. zasilacza</source>
        <translation>Внутренняя неиспр. БП</translation>
    </message>
    <message>
        <source>Brak komunikacji</source>
        <translation>Нет связи</translation>
    </message>
    <message>
        <source>Uszkodzenie pulpitu</source>
        <translation>Неиспр. панели управления</translation>
    </message>
    <message>
        <source>Dostęp odblokowany</source>
        <translation>Доступ разблокирован</translation>
    </message>
    <message>
        <source>Start zasilacza</source>
        <translation>Запуск БП</translation>
    </message>
    <message>
        <source>Powrót zasilania AC</source>
        <translation>Сеть AC восстановлена</translation>
    </message>
    <message>
        <source>Bezp. AUX wymieniony</source>
        <translation>Предохранитель AUX заменён</translation>
    </message>
    <message>
        <source>Bezp. AUX1 wymieniony</source>
        <translation>Предохранитель AUX1 заменён</translation>
    </message>
    <message>
        <source>Bezp. BAT wymieniony</source>
        <translation>Предохранитель BAT заменён</translation>
    </message>
    <message>
        <source>Akumulator sprawny</source>
        <translation>Аккумулятор исправен</translation>
    </message>
    <message>
        <source>Test aku. - START</source>
        <translation>Тест АКБ - START</translation>
    </message>
    <message>
        <source>Nieznany błąd</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Awaria czujnika Tbat</source>
        <translation>Неиспр. датчика Tbat</translation>
    </message>
    <message>
        <source>Awaria czujnika Tpsu</source>
        <translation>Неиспр. датчика Tpsu</translation>
    </message>
    <message>
        <source>Wysoka temperatura akumulatora</source>
        <translation>Высокая температура АКБ</translation>
    </message>
    <message>
        <source>Wysoka temperatura zasilacza</source>
        <translation>Высокая температура БП</translation>
    </message>
    <message>
        <source>Brak akumulatora</source>
        <translation>Нет аккумулятора</translation>
    </message>
    <message>
        <source>Wysoka rezyst. obw. aku.</source>
        <translation>Высокое сопр. цепи АКБ</translation>
    </message>
    <message>
        <source>Wysokie napięcie AC</source>
        <translation>Высокое напряжение AC</translation>
    </message>
    <message>
        <source>Niskie napięcie AC</source>
        <translation>Низкое напряжение AC</translation>
    </message>
    <message>
        <source>Akumulator podłączony</source>
        <translation>Аккумулятор подключён</translation>
    </message>
    <message>
        <source>Temperatura akumulatora OK</source>
        <translation>Температура АКБ в норме</translation>
    </message>
    <message>
        <source>Napięcie AC prawidłowe</source>
        <translation>Напряжение AC в норме</translation>
    </message>
    <message>
        <source>Wyjście EXTo załączone</source>
        <translation>Выход EXTo включён</translation>
    </message>
    <message>
        <source>Wyjście EXTo wyłączone</source>
        <translation>Выход EXTo выключен</translation>
    </message>
    <message>
        <source>Prąd Imax_a przekroczony</source>
        <translation>Превышен ток Imax_a</translation>
    </message>
    <message>
        <source>Prąd zmalał poniżej Imax_a</source>
        <translation>Ток Iaux ниже Imax_a</translation>
    </message>
    <message>
        <source>Temperatura zasilacza OK</source>
        <translation>Температура БП в норме</translation>
    </message>
    <message>
        <source>Opis awarii</source>
        <translation>Описание неисправности</translation>
    </message>
    <message>
        <source>Opis zdarzenia</source>
        <translation>Описание события</translation>
    </message>
</context>
</TS>
