<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="pl_PL">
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
        <translation>Netzteil</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>zał.</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>Wyłącz</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Załącz</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Akumulator niesprawny!</source>
        <translation>Akku defekt!</translation>
    </message>
    <message>
        <source>Akumulator sprawny.</source>
        <translation>Akku in Ordnung.</translation>
    </message>
    <message>
        <source>Formatowanie nie powiodło się!!!</source>
        <translation>Formatierung fehlgeschlagen!!!</translation>
    </message>
    <message>
        <source>Zapis do niektórych komórek pamięci był niemożliwy.</source>
        <translation>Einige Speicherzellen konnten nicht beschrieben werden.</translation>
    </message>
    <message>
        <source>Prawdopodobnie pamięć FLASH jest uszkodzona.</source>
        <translation>Der FLASH-Speicher ist wahrscheinlich beschädigt.</translation>
    </message>
    <message>
        <source>Pamięć FLASH została prawidłowo sformatowana.</source>
        <translation>Der FLASH-Speicher wurde korrekt formatiert.</translation>
    </message>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Funktion nicht verfügbar.</translation>
    </message>
</context>
</TS>
