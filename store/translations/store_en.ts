<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>TStore</name>
    <message>
        <source>Zapis do magazynu %1 nie powiódł się: %2. Dane czekają w pamięci.</source>
        <translation>Writing to the store %1 failed: %2. The data are waiting in memory.</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu magazynu %1.</source>
        <translation>Cannot create the folder of the store %1.</translation>
    </message>
    <message>
        <source>Nie można utworzyć blokady magazynu %1: %2.</source>
        <translation>Cannot create the lock of the store %1: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 jest już zapisywany przez inny proces (pid %2); drugi zapisujący nie zostanie uruchomiony.</source>
        <translation>The store %1 is already being written by another process (pid %2); a second writer will not start.</translation>
    </message>
    <message>
        <source>Plik %1 nie jest magazynem albo jest uszkodzony: %2.</source>
        <translation>The file %1 is not a store or is damaged: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 ma nieznaną wersję %2 (ten program zna %3).</source>
        <translation>The store %1 has an unknown version %2 (this program knows %3).</translation>
    </message>
    <message>
        <source>Nie można otworzyć magazynu %1: %2.</source>
        <translation>Cannot open the store %1: %2.</translation>
    </message>
    <message>
        <source>Nie można uaktualnić magazynu %1: %2.</source>
        <translation>Cannot upgrade the store %1: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 nie istnieje.</source>
        <translation>The store %1 does not exist.</translation>
    </message>
    <message>
        <source>Magazyn nie jest otwarty.</source>
        <translation>The store is not open.</translation>
    </message>
    <message>
        <source>W magazynie nie ma takiego zasilacza.</source>
        <translation>There is no such power supply in the store.</translation>
    </message>
    <message>
        <source>Nazwa wskazuje zasilacze kilku grup; podaj też grupę.</source>
        <translation>The name matches power supplies of several groups; give the group as well.</translation>
    </message>
    <message>
        <source>W magazynie nie ma rekordów tego zbioru w podanym okresie.</source>
        <translation>The store holds no records of this set in the given period.</translation>
    </message>
</context>
</TS>
