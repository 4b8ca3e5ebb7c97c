<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="pl_PL">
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
        <translation>Voeding</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Bedieningspaneel</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>zał.</source>
        <translation>aan</translation>
    </message>
    <message>
        <source>Wyłącz</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Załącz</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Akumulator niesprawny!</source>
        <translation>Accu defect!</translation>
    </message>
    <message>
        <source>Akumulator sprawny.</source>
        <translation>Accu in orde.</translation>
    </message>
    <message>
        <source>Formatowanie nie powiodło się!!!</source>
        <translation>Formatteren mislukt!!!</translation>
    </message>
    <message>
        <source>Zapis do niektórych komórek pamięci był niemożliwy.</source>
        <translation>Sommige geheugencellen konden niet worden beschreven.</translation>
    </message>
    <message>
        <source>Prawdopodobnie pamięć FLASH jest uszkodzona.</source>
        <translation>Het FLASH-geheugen is waarschijnlijk beschadigd.</translation>
    </message>
    <message>
        <source>Pamięć FLASH została prawidłowo sformatowana.</source>
        <translation>Het FLASH-geheugen is correct geformatteerd.</translation>
    </message>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Functie niet beschikbaar.</translation>
    </message>
</context>
</TS>
