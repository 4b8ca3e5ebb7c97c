<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="pl_PL">
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Zasilacze</source>
        <translation>Блоки питания</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>Новый блок питания</translation>
    </message>
    <message>
        <source>Wczytaj ustawienia</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>Zapisz ustawienia</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Okna</source>
        <translation>Окна</translation>
    </message>
    <message>
        <source>Poziomo</source>
        <translation>Упорядочить по горизонтали</translation>
    </message>
    <message>
        <source>Pionowo</source>
        <translation>Упорядочить по вертикали</translation>
    </message>
    <message>
        <source>Wyrównaj</source>
        <translation>Выровнять</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Lista awarii GARNET</source>
        <translation>Список неисправностей GARNET</translation>
    </message>
    <message>
        <source>Lista zdarzeń EN54</source>
        <translation>Список событий EN54</translation>
    </message>
    <message>
        <source>O programie...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Ten zasilacz nie jest podłączony do żadnego łącza.</source>
        <translation>Этот блок питания не подключён ни к одной линии.</translation>
    </message>
    <message>
        <source>Flota</source>
        <translation>Парк</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>O programie</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>wersja</source>
        <translation>версия</translation>
    </message>
</context>
<context>
    <name>TAplikacja</name>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Неизвестное исключение</translation>
    </message>
</context>
</TS>
