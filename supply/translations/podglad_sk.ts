<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="pl_PL">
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
        <translation>Vypnúť</translation>
    </message>
    <message>
        <source>Załącz</source>
        <translation>Zapnúť</translation>
    </message>
    <message>
        <source>Akumulator niesprawny!</source>
        <translation>Akumulátor chybný!</translation>
    </message>
    <message>
        <source>Akumulator sprawny.</source>
        <translation>Akumulátor v poriadku.</translation>
    </message>
    <message>
        <source>Formatowanie nie powiodło się!!!</source>
        <translation>Formátovanie zlyhalo!!!</translation>
    </message>
    <message>
        <source>Zapis do niektórych komórek pamięci był niemożliwy.</source>
        <translation>Do niektorých pamäťových buniek nebolo možné zapisovať.</translation>
    </message>
    <message>
        <source>Prawdopodobnie pamięć FLASH jest uszkodzona.</source>
        <translation>Pamäť FLASH je pravdepodobne poškodená.</translation>
    </message>
    <message>
        <source>Pamięć FLASH została prawidłowo sformatowana.</source>
        <translation>Pamäť FLASH bola správne naformátovaná.</translation>
    </message>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Funkcia nie je dostupná.</translation>
    </message>
</context>
</TS>
