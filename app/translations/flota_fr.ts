<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="pl_PL">
<context>
    <name>TModelFloty</name>
    <message>
        <source>Grupa</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Tabliczka</source>
        <translation>Plaque</translation>
    </message>
    <message>
        <source>Stan</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Sieć</source>
        <translation>Secteur</translation>
    </message>
    <message>
        <source>U aku</source>
        <translation>U batt</translation>
    </message>
    <message>
        <source>R aku</source>
        <translation>R batt</translation>
    </message>
    <message>
        <source>I wyj</source>
        <translation>I sortie</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Wiek danych</source>
        <translation>Âge des données</translation>
    </message>
    <message>
        <source>Jakość łącza</source>
        <translation>Qualité de liaison</translation>
    </message>
</context>
<context>
    <name>TFormFlota</name>
    <message>
        <source>Szukaj: grupa, nazwa, rodzina, stan…</source>
        <translation>Rechercher : groupe, nom, famille, état…</translation>
    </message>
    <message>
        <source>Tylko problemy</source>
        <translation>Problèmes seulement</translation>
    </message>
    <message>
        <source>Podgląd wszystkich</source>
        <translation>Aperçu de toutes</translation>
    </message>
    <message>
        <source>Włącza podgląd wszystkich zasilaczy, a gdy wszystkie go mają, wyłącza go wszystkim.</source>
        <translation>Active l'aperçu de toutes les alimentations, ou le désactive pour toutes lorsqu'elles l'ont toutes.</translation>
    </message>
    <message>
        <source>jest</source>
        <translation>présent</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>TPowiadomienia</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Zasilacz przestał odpowiadać.</source>
        <translation>L'alimentation ne répond plus.</translation>
    </message>
    <message>
        <source>Zasilacz zgłasza problem.</source>
        <translation>L'alimentation signale un problème.</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Afficher</translation>
    </message>
</context>
</TS>
