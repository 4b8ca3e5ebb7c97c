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
    <message>
        <source>Preferencje…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Ustawienia zasilaczy zmieniły się od ostatniego zapisu. Zapisać zmiany?</source>
        <translation>Настройки блоков питания изменились с момента последнего сохранения. Сохранить изменения?</translation>
    </message>
    <message>
        <source>Plik nie istnieje.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>To jest folder, nie plik.</source>
        <translation>Это папка, а не файл.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku ustawień %1:</source>
        <translation>Не удаётся открыть файл настроек %1:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku rejestracji %1:</source>
        <translation>Не удаётся открыть файл регистрации %1:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1: program otwiera pliki ustawień (*.vtl) i rejestracji (*.dat).</source>
        <translation>Не удаётся открыть файл %1: программа открывает файлы настроек (*.vtl) и регистрации (*.dat).</translation>
    </message>
    <message>
        <source>Naraz otwiera się jeden plik ustawień. Nie otwarto:</source>
        <translation>Одновременно открывается только один файл настроек. Не открыты:</translation>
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
<context>
    <name>TDlgPreferencje</name>
    <message>
        <source>Preferencje</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>&amp;Powiadomienia na pulpicie o zasilaczach w awarii lub bez odpowiedzi</source>
        <translation>&amp;Уведомления на рабочем столе о блоках питания с неисправностью или без ответа</translation>
    </message>
    <message>
        <source>&amp;Magazyn historii monitora (pusty: program zapisuje własny):</source>
        <translation>&amp;Хранилище истории монитора (пусто: программа ведёт своё):</translation>
    </message>
</context>
</TS>
