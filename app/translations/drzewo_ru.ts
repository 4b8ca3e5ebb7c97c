<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="pl_PL">
<context>
    <name>TDrzewoZasilaczy</name>
    <message>
        <source>Nowa grupa</source>
        <translation>Новая группа</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>Новый блок питания</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Istnieje już grupa o nazwie "%1".</source>
        <translation>Группа с именем «%1» уже существует.</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie "%1".</source>
        <translation>Блок питания с именем «%1» уже существует.</translation>
    </message>
    <message>
        <source>Diagnostyka łącza…</source>
        <translation>Диагностика линии…</translation>
    </message>
</context>
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Plik ustawień (*.vtl)</source>
        <translation>Файл настроек (*.vtl)</translation>
    </message>
    <message>
        <source>Plik ustawień jest uszkodzony!</source>
        <translation>Файл настроек повреждён!</translation>
    </message>
    <message>
        <source>Nie udało się uruchomić symulowanych zasilaczy.</source>
        <translation>Не удалось запустить имитируемые блоки питания.</translation>
    </message>
</context>
</TS>
