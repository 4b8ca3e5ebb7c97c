<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="pl_PL">
<context>
    <name>TDaneWykresow</name>
    <message>
        <source> (śr.)</source>
        <translation> (moy.)</translation>
    </message>
    <message>
        <source> (min)</source>
        <translation> (min)</translation>
    </message>
    <message>
        <source> (max)</source>
        <translation> (max)</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Adresse :</translation>
    </message>
</context>
<context>
    <name>TPlikRejestracji</name>
    <message>
        <source>Otwarcie pliku "%1" nie powiodło się!</source>
        <translation>L'ouverture du fichier "%1" a échoué !</translation>
    </message>
    <message>
        <source>Nieprawidłowy format pliku rejestracji!</source>
        <translation>Format de fichier d'enregistrement non valide !</translation>
    </message>
    <message>
        <source>Plik rejestracji jest uszkodzony!</source>
        <translation>Le fichier d'enregistrement est endommagé !</translation>
    </message>
    <message>
        <source>Odczyt pliku "%1" nie powiódł się: plik jest krótszy niż jeden rekord.</source>
        <translation>La lecture du fichier "%1" a échoué : le fichier est plus court qu'un enregistrement.</translation>
    </message>
    <message>
        <source>Zapis pliku "%1" nie powiódł się!</source>
        <translation>L'écriture du fichier "%1" a échoué !</translation>
    </message>
</context>
<context>
    <name>TEksportCsv</name>
    <message>
        <source>Grupa</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Zasilacz</source>
        <translation>Alimentation</translation>
    </message>
</context>
<context>
    <name>TPanelWykresow</name>
    <message>
        <source>Wykresy</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Zatrzymaj</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Pobierz rejestrację</source>
        <translation>Télécharger l'enregistrement</translation>
    </message>
    <message>
        <source>Wczytaj</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Wczytaj dane z pliku</source>
        <translation>Ouvrir des données depuis un fichier</translation>
    </message>
    <message>
        <source>Zapisz dane do pliku</source>
        <translation>Enregistrer les données dans un fichier</translation>
    </message>
    <message>
        <source>Plik dat</source>
        <translation>Fichier DAT</translation>
    </message>
    <message>
        <source>Plik csv</source>
        <translation>Fichier CSV</translation>
    </message>
    <message>
        <source>Pokaż wykres i wybierz serie</source>
        <translation>Afficher le graphique et choisir les séries</translation>
    </message>
</context>
</TS>
