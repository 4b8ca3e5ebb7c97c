<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="pl_PL">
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
        <translation>Alimentatore</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Pannello di controllo</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>spegni</translation>
    </message>
    <message>
        <source>zał.</source>
        <translation>accendi</translation>
    </message>
    <message>
        <source>Wyłącz</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Załącz</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Akumulator niesprawny!</source>
        <translation>Batteria guasta!</translation>
    </message>
    <message>
        <source>Akumulator sprawny.</source>
        <translation>Batteria efficiente.</translation>
    </message>
    <message>
        <source>Formatowanie nie powiodło się!!!</source>
        <translation>Formattazione non riuscita!!!</translation>
    </message>
    <message>
        <source>Zapis do niektórych komórek pamięci był niemożliwy.</source>
        <translation>Non è stato possibile scrivere alcune celle di memoria.</translation>
    </message>
    <message>
        <source>Prawdopodobnie pamięć FLASH jest uszkodzona.</source>
        <translation>Probabilmente la memoria FLASH è danneggiata.</translation>
    </message>
    <message>
        <source>Pamięć FLASH została prawidłowo sformatowana.</source>
        <translation>La memoria FLASH è stata formattata correttamente.</translation>
    </message>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Funzione non disponibile.</translation>
    </message>
</context>
</TS>
