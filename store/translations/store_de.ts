<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="pl_PL">
<context>
    <name>TStore</name>
    <message>
        <source>Zapis do magazynu %1 nie powiódł się: %2. Dane czekają w pamięci.</source>
        <translation>Schreiben in den Speicher %1 fehlgeschlagen: %2. Die Daten warten im Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu magazynu %1.</source>
        <translation>Der Ordner des Speichers %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Nie można utworzyć blokady magazynu %1: %2.</source>
        <translation>Die Sperre des Speichers %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 jest już zapisywany przez inny proces (pid %2); drugi zapisujący nie zostanie uruchomiony.</source>
        <translation>Der Speicher %1 wird bereits von einem anderen Prozess beschrieben (PID %2); ein zweiter Schreiber wird nicht gestartet.</translation>
    </message>
    <message>
        <source>Plik %1 nie jest magazynem albo jest uszkodzony: %2.</source>
        <translation>Die Datei %1 ist kein Speicher oder ist beschädigt: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 ma nieznaną wersję %2 (ten program zna %3).</source>
        <translation>Der Speicher %1 hat die unbekannte Version %2 (dieses Programm kennt %3).</translation>
    </message>
    <message>
        <source>Nie można otworzyć magazynu %1: %2.</source>
        <translation>Der Speicher %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Nie można uaktualnić magazynu %1: %2.</source>
        <translation>Der Speicher %1 kann nicht aktualisiert werden: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 nie istnieje.</source>
        <translation>Der Speicher %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Magazyn nie jest otwarty.</source>
        <translation>Der Speicher ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>W magazynie nie ma takiego zasilacza.</source>
        <translation>Dieses Netzteil ist nicht im Speicher.</translation>
    </message>
    <message>
        <source>Nazwa wskazuje zasilacze kilku grup; podaj też grupę.</source>
        <translation>Der Name passt zu Netzteilen mehrerer Gruppen; geben Sie auch die Gruppe an.</translation>
    </message>
    <message>
        <source>W magazynie nie ma rekordów tego zbioru w podanym okresie.</source>
        <translation>Der Speicher enthält keine Datensätze dieses Satzes im angegebenen Zeitraum.</translation>
    </message>
</context>
</TS>
