<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="pl_PL">
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Zasilacze</source>
        <translation>Alimentations</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>Nouvelle alimentation</translation>
    </message>
    <message>
        <source>Wczytaj ustawienia</source>
        <translation>Ouvrir la configuration</translation>
    </message>
    <message>
        <source>Zapisz ustawienia</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Okna</source>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <source>Poziomo</source>
        <translation>Mosaïque horizontale</translation>
    </message>
    <message>
        <source>Pionowo</source>
        <translation>Mosaïque verticale</translation>
    </message>
    <message>
        <source>Wyrównaj</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Lista awarii GARNET</source>
        <translation>Liste des défauts GARNET</translation>
    </message>
    <message>
        <source>Lista zdarzeń EN54</source>
        <translation>Liste des événements EN54</translation>
    </message>
    <message>
        <source>O programie...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Ten zasilacz nie jest podłączony do żadnego łącza.</source>
        <translation>Cette alimentation n'est rattachée à aucune liaison.</translation>
    </message>
    <message>
        <source>Flota</source>
        <translation>Parc</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>O programie</source>
        <translation>À propos du programme</translation>
    </message>
    <message>
        <source>wersja</source>
        <translation>version</translation>
    </message>
</context>
<context>
    <name>TAplikacja</name>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Exception inconnue</translation>
    </message>
</context>
</TS>
