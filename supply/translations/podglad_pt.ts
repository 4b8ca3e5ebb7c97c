<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="pl_PL">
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
        <translation>Fonte de alimentação</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Painel de controlo</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>desligar</translation>
    </message>
    <message>
        <source>zał.</source>
        <translation>ligar</translation>
    </message>
    <message>
        <source>Wyłącz</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Załącz</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Akumulator niesprawny!</source>
        <translation>Bateria avariada!</translation>
    </message>
    <message>
        <source>Akumulator sprawny.</source>
        <translation>Bateria em bom estado.</translation>
    </message>
    <message>
        <source>Formatowanie nie powiodło się!!!</source>
        <translation>A formatação falhou!!!</translation>
    </message>
    <message>
        <source>Zapis do niektórych komórek pamięci był niemożliwy.</source>
        <translation>Não foi possível escrever em algumas células de memória.</translation>
    </message>
    <message>
        <source>Prawdopodobnie pamięć FLASH jest uszkodzona.</source>
        <translation>A memória FLASH está provavelmente danificada.</translation>
    </message>
    <message>
        <source>Pamięć FLASH została prawidłowo sformatowana.</source>
        <translation>A memória FLASH foi formatada corretamente.</translation>
    </message>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Função indisponível.</translation>
    </message>
</context>
</TS>
