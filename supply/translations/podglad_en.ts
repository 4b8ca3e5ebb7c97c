<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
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
        <translation>Power Supply</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Control Panel</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>off</translation>
    </message>
    <message>
        <source>zał.</source>
        <translation>on</translation>
    </message>
    <message>
        <source>Wyłącz</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Załącz</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Akumulator niesprawny!</source>
        <translation>Battery fail!</translation>
    </message>
    <message>
        <source>Akumulator sprawny.</source>
        <translation>Battery OK.</translation>
    </message>
    <message>
        <source>Formatowanie nie powiodło się!!!</source>
        <translation>Formatting failed!!!</translation>
    </message>
    <message>
        <source>Zapis do niektórych komórek pamięci był niemożliwy.</source>
        <translation>Some memory cells could not be written.</translation>
    </message>
    <message>
        <source>Prawdopodobnie pamięć FLASH jest uszkodzona.</source>
        <translation>The FLASH memory is probably damaged.</translation>
    </message>
    <message>
        <source>Pamięć FLASH została prawidłowo sformatowana.</source>
        <translation>The FLASH memory has been formatted correctly.</translation>
    </message>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Inaccessible function</translation>
    </message>
</context>
</TS>
