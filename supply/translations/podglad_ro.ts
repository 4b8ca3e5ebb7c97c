<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="pl_PL">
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
        <translation>Sursă de alimentare</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Panou de comandă</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>oprire</translation>
    </message>
    <message>
        <source>zał.</source>
        <translation>pornire</translation>
    </message>
    <message>
        <source>Wyłącz</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Załącz</source>
        <translation>Pornește</translation>
    </message>
    <message>
        <source>Akumulator niesprawny!</source>
        <translation>Acumulator defect!</translation>
    </message>
    <message>
        <source>Akumulator sprawny.</source>
        <translation>Acumulator în stare bună.</translation>
    </message>
    <message>
        <source>Formatowanie nie powiodło się!!!</source>
        <translation>Formatarea a eșuat!!!</translation>
    </message>
    <message>
        <source>Zapis do niektórych komórek pamięci był niemożliwy.</source>
        <translation>Unele celule de memorie nu au putut fi scrise.</translation>
    </message>
    <message>
        <source>Prawdopodobnie pamięć FLASH jest uszkodzona.</source>
        <translation>Probabil memoria FLASH este deteriorată.</translation>
    </message>
    <message>
        <source>Pamięć FLASH została prawidłowo sformatowana.</source>
        <translation>Memoria FLASH a fost formatată corect.</translation>
    </message>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Funcție indisponibilă.</translation>
    </message>
</context>
</TS>
