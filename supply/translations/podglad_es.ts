<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pl_PL">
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
        <translation>Fuente de alimentación</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Panel de control</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>apagar</translation>
    </message>
    <message>
        <source>zał.</source>
        <translation>encender</translation>
    </message>
    <message>
        <source>Wyłącz</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Załącz</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Akumulator niesprawny!</source>
        <translation>¡Batería averiada!</translation>
    </message>
    <message>
        <source>Akumulator sprawny.</source>
        <translation>Batería en buen estado.</translation>
    </message>
    <message>
        <source>Formatowanie nie powiodło się!!!</source>
        <translation>¡¡¡Formateo fallido!!!</translation>
    </message>
    <message>
        <source>Zapis do niektórych komórek pamięci był niemożliwy.</source>
        <translation>No se pudo escribir en algunas celdas de memoria.</translation>
    </message>
    <message>
        <source>Prawdopodobnie pamięć FLASH jest uszkodzona.</source>
        <translation>Probablemente la memoria FLASH está dañada.</translation>
    </message>
    <message>
        <source>Pamięć FLASH została prawidłowo sformatowana.</source>
        <translation>La memoria FLASH se ha formateado correctamente.</translation>
    </message>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Función no disponible.</translation>
    </message>
</context>
</TS>
