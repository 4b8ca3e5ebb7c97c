<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="pl_PL">
<context>
    <name>TDrzewoZasilaczy</name>
    <message>
        <source>Nowa grupa</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>Nouvelle alimentation</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Istnieje już grupa o nazwie "%1".</source>
        <translation>Un groupe nommé « %1 » existe déjà.</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie "%1".</source>
        <translation>Une alimentation nommée « %1 » existe déjà.</translation>
    </message>
    <message>
        <source>Diagnostyka łącza…</source>
        <translation>Diagnostic de la liaison…</translation>
    </message>
</context>
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Plik ustawień (*.vtl)</source>
        <translation>Fichier de configuration (*.vtl)</translation>
    </message>
    <message>
        <source>Plik ustawień jest uszkodzony!</source>
        <translation>Le fichier de configuration est endommagé !</translation>
    </message>
    <message>
        <source>Nie udało się uruchomić symulowanych zasilaczy.</source>
        <translation>Impossible de démarrer les alimentations simulées.</translation>
    </message>
</context>
</TS>
