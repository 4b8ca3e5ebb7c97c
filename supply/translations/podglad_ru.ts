<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="pl_PL">
<context>
    <name>TPodgladZasilacza</name>
    <message>
        <source>%.1fV</source>
        <translation>%.1fV</translation>
    </message>
    <message>
        <source>%.0fV</source>
        <translation>%.0fV</translation>
    </message>
    <message>
        <source>---V</source>
        <translation>---V</translation>
    </message>
    <message>
        <source>%.1fA</source>
        <translation>%.1fA</translation>
    </message>
    <message>
        <source>%.2fΩ</source>
        <translation>%.2fΩ</translation>
    </message>
    <message>
        <source>%.0f°C</source>
        <translation>%.0f°C</translation>
    </message>
    <message>
        <source>max°C</source>
        <translation>max°C</translation>
    </message>
    <message>
        <source>min°C</source>
        <translation>min°C</translation>
    </message>
    <message>
        <source>-°C</source>
        <translation>-°C</translation>
    </message>
    <message>
        <source>?V / ?A</source>
        <translation>?V / ?A</translation>
    </message>
    <message>
        <source>Zasilacz</source>
        <translation>Блок питания</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Панель управления</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>выкл.</translation>
    </message>
    <message>
        <source>zał.</source>
        <translation>вкл.</translation>
    </message>
    <message>
        <source>Wyłącz</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Załącz</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Akumulator niesprawny!</source>
        <translation>Аккумулятор неисправен!</translation>
    </message>
    <message>
        <source>Akumulator sprawny.</source>
        <translation>Аккумулятор исправен.</translation>
    </message>
    <message>
        <source>Formatowanie nie powiodło się!!!</source>
        <translation>Форматирование не удалось!!!</translation>
    </message>
    <message>
        <source>Zapis do niektórych komórek pamięci był niemożliwy.</source>
        <translation>Запись в некоторые ячейки памяти была невозможна.</translation>
    </message>
    <message>
        <source>Prawdopodobnie pamięć FLASH jest uszkodzona.</source>
        <translation>Вероятно, память FLASH повреждена.</translation>
    </message>
    <message>
        <source>Pamięć FLASH została prawidłowo sformatowana.</source>
        <translation>Память FLASH успешно отформатирована.</translation>
    </message>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Функция недоступна.</translation>
    </message>
</context>
</TS>
