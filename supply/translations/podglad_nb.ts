<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="pl_PL">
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
        <translation>Strømforsyning</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Kontrollpanel</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>av</translation>
    </message>
    <message>
        <source>zał.</source>
        <translation>på</translation>
    </message>
    <message>
        <source>Wyłącz</source>
        <translation>Slå av</translation>
    </message>
    <message>
        <source>Załącz</source>
        <translation>Slå på</translation>
    </message>
    <message>
        <source>Akumulator niesprawny!</source>
        <translation>Batteriet er defekt!</translation>
    </message>
    <message>
        <source>Akumulator sprawny.</source>
        <translation>Batteriet er i orden.</translation>
    </message>
    <message>
        <source>Formatowanie nie powiodło się!!!</source>
        <translation>Formateringen mislyktes!!!</translation>
    </message>
    <message>
        <source>Zapis do niektórych komórek pamięci był niemożliwy.</source>
        <translation>Noen minneceller kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Prawdopodobnie pamięć FLASH jest uszkodzona.</source>
        <translation>FLASH-minnet er sannsynligvis skadet.</translation>
    </message>
    <message>
        <source>Pamięć FLASH została prawidłowo sformatowana.</source>
        <translation>FLASH-minnet ble formatert riktig.</translation>
    </message>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Funksjonen er ikke tilgjengelig.</translation>
    </message>
</context>
</TS>
