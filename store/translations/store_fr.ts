<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="pl_PL">
<context>
    <name>TStore</name>
    <message>
        <source>Zapis do magazynu %1 nie powiódł się: %2. Dane czekają w pamięci.</source>
        <translation>L'écriture dans le magasin %1 a échoué : %2. Les données attendent en mémoire.</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu magazynu %1.</source>
        <translation>Impossible de créer le dossier du magasin %1.</translation>
    </message>
    <message>
        <source>Nie można utworzyć blokady magazynu %1: %2.</source>
        <translation>Impossible de créer le verrou du magasin %1 : %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 jest już zapisywany przez inny proces (pid %2); drugi zapisujący nie zostanie uruchomiony.</source>
        <translation>Le magasin %1 est déjà écrit par un autre processus (pid %2) ; un second écrivain ne sera pas lancé.</translation>
    </message>
    <message>
        <source>Plik %1 nie jest magazynem albo jest uszkodzony: %2.</source>
        <translation>Le fichier %1 n'est pas un magasin ou est endommagé : %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 ma nieznaną wersję %2 (ten program zna %3).</source>
        <translation>Le magasin %1 a une version inconnue %2 (ce programme connaît %3).</translation>
    </message>
    <message>
        <source>Nie można otworzyć magazynu %1: %2.</source>
        <translation>Impossible d'ouvrir le magasin %1 : %2.</translation>
    </message>
    <message>
        <source>Nie można uaktualnić magazynu %1: %2.</source>
        <translation>Impossible de mettre à jour le magasin %1 : %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 nie istnieje.</source>
        <translation>Le magasin %1 n'existe pas.</translation>
    </message>
    <message>
        <source>Magazyn nie jest otwarty.</source>
        <translation>Le magasin n'est pas ouvert.</translation>
    </message>
    <message>
        <source>W magazynie nie ma takiego zasilacza.</source>
        <translation>Cette alimentation n'est pas dans le magasin.</translation>
    </message>
    <message>
        <source>Nazwa wskazuje zasilacze kilku grup; podaj też grupę.</source>
        <translation>Le nom désigne des alimentations de plusieurs groupes ; indiquez aussi le groupe.</translation>
    </message>
    <message>
        <source>W magazynie nie ma rekordów tego zbioru w podanym okresie.</source>
        <translation>Le magasin ne contient aucun enregistrement de cet ensemble dans la période donnée.</translation>
    </message>
</context>
</TS>
