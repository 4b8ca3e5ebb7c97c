<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="pl_PL">
<context>
    <name>TSchemat</name>
    <message>
        <source>BRAK!</source>
        <translation>FEIL!</translation>
    </message>
    <message>
        <source>---V</source>
        <translation>---V</translation>
    </message>
    <message>
        <source>%.0fV</source>
        <translation>%.0fV</translation>
    </message>
    <message>
        <source>zał.</source>
        <translation>på</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>av</translation>
    </message>
    <message>
        <source>Załącz</source>
        <translation>Slå på</translation>
    </message>
    <message>
        <source>Wyłącz</source>
        <translation>Slå av</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
</TS>
