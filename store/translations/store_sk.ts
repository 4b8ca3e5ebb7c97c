<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="pl_PL">
<context>
    <name>TStore</name>
    <message>
        <source>Zapis do magazynu %1 nie powiódł się: %2. Dane czekają w pamięci.</source>
        <translation>Zápis do úložiska %1 zlyhal: %2. Údaje čakajú v pamäti.</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu magazynu %1.</source>
        <translation>Nedá sa vytvoriť priečinok úložiska %1.</translation>
    </message>
    <message>
        <source>Nie można utworzyć blokady magazynu %1: %2.</source>
        <translation>Nedá sa vytvoriť zámok úložiska %1: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 jest już zapisywany przez inny proces (pid %2); drugi zapisujący nie zostanie uruchomiony.</source>
        <translation>Do úložiska %1 už zapisuje iný proces (pid %2); druhý zapisovateľ sa nespustí.</translation>
    </message>
    <message>
        <source>Plik %1 nie jest magazynem albo jest uszkodzony: %2.</source>
        <translation>Súbor %1 nie je úložisko alebo je poškodený: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 ma nieznaną wersję %2 (ten program zna %3).</source>
        <translation>Úložisko %1 má neznámu verziu %2 (tento program pozná %3).</translation>
    </message>
    <message>
        <source>Nie można otworzyć magazynu %1: %2.</source>
        <translation>Nedá sa otvoriť úložisko %1: %2.</translation>
    </message>
    <message>
        <source>Nie można uaktualnić magazynu %1: %2.</source>
        <translation>Nedá sa aktualizovať úložisko %1: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 nie istnieje.</source>
        <translation>Úložisko %1 neexistuje.</translation>
    </message>
    <message>
        <source>Magazyn nie jest otwarty.</source>
        <translation>Úložisko nie je otvorené.</translation>
    </message>
    <message>
        <source>W magazynie nie ma takiego zasilacza.</source>
        <translation>Taký zdroj v úložisku nie je.</translation>
    </message>
    <message>
        <source>Nazwa wskazuje zasilacze kilku grup; podaj też grupę.</source>
        <translation>Názov zodpovedá zdrojom viacerých skupín; zadajte aj skupinu.</translation>
    </message>
    <message>
        <source>W magazynie nie ma rekordów tego zbioru w podanym okresie.</source>
        <translation>Úložisko neobsahuje žiadne záznamy tejto sady v zadanom období.</translation>
    </message>
</context>
</TS>
