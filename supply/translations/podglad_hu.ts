<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="pl_PL">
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
        <translation>Tápegység</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Kezelőpanel</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>ki</translation>
    </message>
    <message>
        <source>zał.</source>
        <translation>be</translation>
    </message>
    <message>
        <source>Wyłącz</source>
        <translation>Kikapcsolás</translation>
    </message>
    <message>
        <source>Załącz</source>
        <translation>Bekapcsolás</translation>
    </message>
    <message>
        <source>Akumulator niesprawny!</source>
        <translation>Akkumulátor hibás!</translation>
    </message>
    <message>
        <source>Akumulator sprawny.</source>
        <translation>Akkumulátor rendben.</translation>
    </message>
    <message>
        <source>Formatowanie nie powiodło się!!!</source>
        <translation>A formázás sikertelen!!!</translation>
    </message>
    <message>
        <source>Zapis do niektórych komórek pamięci był niemożliwy.</source>
        <translation>Egyes memóriacellák nem írhatók.</translation>
    </message>
    <message>
        <source>Prawdopodobnie pamięć FLASH jest uszkodzona.</source>
        <translation>A FLASH memória valószínűleg sérült.</translation>
    </message>
    <message>
        <source>Pamięć FLASH została prawidłowo sformatowana.</source>
        <translation>A FLASH memória formázása sikeres volt.</translation>
    </message>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>A funkció nem érhető el.</translation>
    </message>
</context>
</TS>
