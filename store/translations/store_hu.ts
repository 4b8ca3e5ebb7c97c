<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="pl_PL">
<context>
    <name>TStore</name>
    <message>
        <source>Zapis do magazynu %1 nie powiódł się: %2. Dane czekają w pamięci.</source>
        <translation>A(z) %1 tárolóba írás sikertelen: %2. Az adatok a memóriában várnak.</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu magazynu %1.</source>
        <translation>Nem hozható létre a(z) %1 tároló mappája.</translation>
    </message>
    <message>
        <source>Nie można utworzyć blokady magazynu %1: %2.</source>
        <translation>Nem hozható létre a(z) %1 tároló zárolása: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 jest już zapisywany przez inny proces (pid %2); drugi zapisujący nie zostanie uruchomiony.</source>
        <translation>A(z) %1 tárolót már egy másik folyamat írja (pid %2); második író nem indul.</translation>
    </message>
    <message>
        <source>Plik %1 nie jest magazynem albo jest uszkodzony: %2.</source>
        <translation>A(z) %1 fájl nem tároló, vagy sérült: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 ma nieznaną wersję %2 (ten program zna %3).</source>
        <translation>A(z) %1 tároló verziója ismeretlen: %2 (ez a program a(z) %3 verziót ismeri).</translation>
    </message>
    <message>
        <source>Nie można otworzyć magazynu %1: %2.</source>
        <translation>Nem nyitható meg a(z) %1 tároló: %2.</translation>
    </message>
    <message>
        <source>Nie można uaktualnić magazynu %1: %2.</source>
        <translation>Nem frissíthető a(z) %1 tároló: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 nie istnieje.</source>
        <translation>A(z) %1 tároló nem létezik.</translation>
    </message>
    <message>
        <source>Magazyn nie jest otwarty.</source>
        <translation>A tároló nincs megnyitva.</translation>
    </message>
    <message>
        <source>W magazynie nie ma takiego zasilacza.</source>
        <translation>Nincs ilyen tápegység a tárolóban.</translation>
    </message>
    <message>
        <source>Nazwa wskazuje zasilacze kilku grup; podaj też grupę.</source>
        <translation>A név több csoport tápegységeire illik; adja meg a csoportot is.</translation>
    </message>
    <message>
        <source>W magazynie nie ma rekordów tego zbioru w podanym okresie.</source>
        <translation>A tárolóban nincs ennek a készletnek rekordja a megadott időszakban.</translation>
    </message>
</context>
</TS>
