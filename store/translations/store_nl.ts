<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="pl_PL">
<context>
    <name>TStore</name>
    <message>
        <source>Zapis do magazynu %1 nie powiódł się: %2. Dane czekają w pamięci.</source>
        <translation>Schrijven naar de opslag %1 is mislukt: %2. De gegevens wachten in het geheugen.</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu magazynu %1.</source>
        <translation>Kan de map van de opslag %1 niet aanmaken.</translation>
    </message>
    <message>
        <source>Nie można utworzyć blokady magazynu %1: %2.</source>
        <translation>Kan de vergrendeling van de opslag %1 niet aanmaken: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 jest już zapisywany przez inny proces (pid %2); drugi zapisujący nie zostanie uruchomiony.</source>
        <translation>In de opslag %1 wordt al geschreven door een ander proces (pid %2); een tweede schrijver wordt niet gestart.</translation>
    </message>
    <message>
        <source>Plik %1 nie jest magazynem albo jest uszkodzony: %2.</source>
        <translation>Het bestand %1 is geen opslag of is beschadigd: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 ma nieznaną wersję %2 (ten program zna %3).</source>
        <translation>De opslag %1 heeft een onbekende versie %2 (dit programma kent %3).</translation>
    </message>
    <message>
        <source>Nie można otworzyć magazynu %1: %2.</source>
        <translation>Kan de opslag %1 niet openen: %2.</translation>
    </message>
    <message>
        <source>Nie można uaktualnić magazynu %1: %2.</source>
        <translation>Kan de opslag %1 niet bijwerken: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 nie istnieje.</source>
        <translation>De opslag %1 bestaat niet.</translation>
    </message>
    <message>
        <source>Magazyn nie jest otwarty.</source>
        <translation>De opslag is niet geopend.</translation>
    </message>
    <message>
        <source>W magazynie nie ma takiego zasilacza.</source>
        <translation>Deze voeding staat niet in de opslag.</translation>
    </message>
    <message>
        <source>Nazwa wskazuje zasilacze kilku grup; podaj też grupę.</source>
        <translation>De naam past bij voedingen van meerdere groepen; geef ook de groep op.</translation>
    </message>
    <message>
        <source>W magazynie nie ma rekordów tego zbioru w podanym okresie.</source>
        <translation>De opslag bevat geen records van deze set in de opgegeven periode.</translation>
    </message>
</context>
</TS>
