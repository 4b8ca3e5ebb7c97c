<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="pl_PL">
<context>
    <name>TStore</name>
    <message>
        <source>Zapis do magazynu %1 nie powiódł się: %2. Dane czekają w pamięci.</source>
        <translation>Scrittura nell'archivio %1 non riuscita: %2. I dati attendono in memoria.</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu magazynu %1.</source>
        <translation>Impossibile creare la cartella dell'archivio %1.</translation>
    </message>
    <message>
        <source>Nie można utworzyć blokady magazynu %1: %2.</source>
        <translation>Impossibile creare il blocco dell'archivio %1: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 jest już zapisywany przez inny proces (pid %2); drugi zapisujący nie zostanie uruchomiony.</source>
        <translation>L'archivio %1 è già scritto da un altro processo (pid %2); un secondo scrittore non verrà avviato.</translation>
    </message>
    <message>
        <source>Plik %1 nie jest magazynem albo jest uszkodzony: %2.</source>
        <translation>Il file %1 non è un archivio o è danneggiato: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 ma nieznaną wersję %2 (ten program zna %3).</source>
        <translation>L'archivio %1 ha una versione sconosciuta %2 (questo programma conosce %3).</translation>
    </message>
    <message>
        <source>Nie można otworzyć magazynu %1: %2.</source>
        <translation>Impossibile aprire l'archivio %1: %2.</translation>
    </message>
    <message>
        <source>Nie można uaktualnić magazynu %1: %2.</source>
        <translation>Impossibile aggiornare l'archivio %1: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 nie istnieje.</source>
        <translation>L'archivio %1 non esiste.</translation>
    </message>
    <message>
        <source>Magazyn nie jest otwarty.</source>
        <translation>L'archivio non è aperto.</translation>
    </message>
    <message>
        <source>W magazynie nie ma takiego zasilacza.</source>
        <translation>Nell'archivio non c'è un alimentatore simile.</translation>
    </message>
    <message>
        <source>Nazwa wskazuje zasilacze kilku grup; podaj też grupę.</source>
        <translation>Il nome corrisponde ad alimentatori di più gruppi; indicare anche il gruppo.</translation>
    </message>
    <message>
        <source>W magazynie nie ma rekordów tego zbioru w podanym okresie.</source>
        <translation>L'archivio non contiene record di questo insieme nel periodo indicato.</translation>
    </message>
</context>
</TS>
