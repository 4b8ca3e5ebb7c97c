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
    <message>
        <source>Preferencje…</source>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>Ustawienia zasilaczy zmieniły się od ostatniego zapisu. Zapisać zmiany?</source>
        <translation>Les paramètres des alimentations ont changé depuis le dernier enregistrement. Enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Plik nie istnieje.</source>
        <translation>Le fichier n'existe pas.</translation>
    </message>
    <message>
        <source>To jest folder, nie plik.</source>
        <translation>Il s'agit d'un dossier, pas d'un fichier.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku ustawień %1:</source>
        <translation>Impossible d'ouvrir le fichier de paramètres %1 :</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku rejestracji %1:</source>
        <translation>Impossible d'ouvrir le fichier d'enregistrement %1 :</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1: program otwiera pliki ustawień (*.vtl) i rejestracji (*.dat).</source>
        <translation>Impossible d'ouvrir le fichier %1 : le programme ouvre les fichiers de paramètres (*.vtl) et d'enregistrement (*.dat).</translation>
    </message>
    <message>
        <source>Naraz otwiera się jeden plik ustawień. Nie otwarto:</source>
        <translation>Un seul fichier de paramètres est ouvert à la fois. Non ouverts :</translation>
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
<context>
    <name>TDlgPreferencje</name>
    <message>
        <source>Preferencje</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>&amp;Powiadomienia na pulpicie o zasilaczach w awarii lub bez odpowiedzi</source>
        <translation>&amp;Notifications de bureau pour les alimentations en panne ou sans réponse</translation>
    </message>
    <message>
        <source>&amp;Magazyn historii monitora (pusty: program zapisuje własny):</source>
        <translation>&amp;Base d'historique du moniteur (vide : le programme enregistre la sienne) :</translation>
    </message>
</context>
</TS>
