<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="pl_PL">
<context>
    <name>TStore</name>
    <message>
        <source>Zapis do magazynu %1 nie powiódł się: %2. Dane czekają w pamięci.</source>
        <translation>Zápis do úložiště %1 selhal: %2. Data čekají v paměti.</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu magazynu %1.</source>
        <translation>Nelze vytvořit složku úložiště %1.</translation>
    </message>
    <message>
        <source>Nie można utworzyć blokady magazynu %1: %2.</source>
        <translation>Nelze vytvořit zámek úložiště %1: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 jest już zapisywany przez inny proces (pid %2); drugi zapisujący nie zostanie uruchomiony.</source>
        <translation>Do úložiště %1 již zapisuje jiný proces (pid %2); druhý zapisovatel nebude spuštěn.</translation>
    </message>
    <message>
        <source>Plik %1 nie jest magazynem albo jest uszkodzony: %2.</source>
        <translation>Soubor %1 není úložiště nebo je poškozen: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 ma nieznaną wersję %2 (ten program zna %3).</source>
        <translation>Úložiště %1 má neznámou verzi %2 (tento program zná %3).</translation>
    </message>
    <message>
        <source>Nie można otworzyć magazynu %1: %2.</source>
        <translation>Nelze otevřít úložiště %1: %2.</translation>
    </message>
    <message>
        <source>Nie można uaktualnić magazynu %1: %2.</source>
        <translation>Nelze aktualizovat úložiště %1: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 nie istnieje.</source>
        <translation>Úložiště %1 neexistuje.</translation>
    </message>
    <message>
        <source>Magazyn nie jest otwarty.</source>
        <translation>Úložiště není otevřeno.</translation>
    </message>
    <message>
        <source>W magazynie nie ma takiego zasilacza.</source>
        <translation>Takový zdroj v úložišti není.</translation>
    </message>
    <message>
        <source>Nazwa wskazuje zasilacze kilku grup; podaj też grupę.</source>
        <translation>Název odpovídá zdrojům několika skupin; zadejte také skupinu.</translation>
    </message>
    <message>
        <source>W magazynie nie ma rekordów tego zbioru w podanym okresie.</source>
        <translation>Úložiště neobsahuje žádné záznamy této sady v zadaném období.</translation>
    </message>
</context>
</TS>
