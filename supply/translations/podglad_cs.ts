<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="pl_PL">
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
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>vyp.</translation>
    </message>
    <message>
        <source>zał.</source>
        <translation>zap.</translation>
    </message>
    <message>
        <source>Wyłącz</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>Załącz</source>
        <translation>Zapnout</translation>
    </message>
    <message>
        <source>Akumulator niesprawny!</source>
        <translation>Akumulátor vadný!</translation>
    </message>
    <message>
        <source>Akumulator sprawny.</source>
        <translation>Akumulátor v pořádku.</translation>
    </message>
    <message>
        <source>Formatowanie nie powiodło się!!!</source>
        <translation>Formátování se nezdařilo!!!</translation>
    </message>
    <message>
        <source>Zapis do niektórych komórek pamięci był niemożliwy.</source>
        <translation>Do některých paměťových buněk nebylo možné zapisovat.</translation>
    </message>
    <message>
        <source>Prawdopodobnie pamięć FLASH jest uszkodzona.</source>
        <translation>Paměť FLASH je pravděpodobně poškozená.</translation>
    </message>
    <message>
        <source>Pamięć FLASH została prawidłowo sformatowana.</source>
        <translation>Paměť FLASH byla správně naformátována.</translation>
    </message>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Funkce není dostupná.</translation>
    </message>
</context>
</TS>
