<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="pl_PL">
<context>
    <name>TFormTrendy</name>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="159"/>
        <source>Trendy</source>
        <translation>Tendances</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="443"/>
        <source>%1: %2 – %3</source>
        <translation>%1: %2 – %3</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="475"/>
        <location filename="../widgets/FormTrendy.cpp" line="502"/>
        <source>Eksport do CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="477"/>
        <source>Plik CSV</source>
        <translation>Fichier CSV</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="497"/>
        <source>Okres:</source>
        <translation>Période :</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="498"/>
        <source>doba</source>
        <translation>jour</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="498"/>
        <source>tydzień</source>
        <translation>semaine</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="498"/>
        <source>miesiąc</source>
        <translation>mois</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="498"/>
        <source>rok</source>
        <translation>année</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="498"/>
        <source>wszystko</source>
        <translation>tout</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="501"/>
        <source>Odśwież</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="505"/>
        <source>Akumulator [V]</source>
        <translation>Batterie [V]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="505"/>
        <source>Napięcia [V]</source>
        <translation>Tensions [V]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="505"/>
        <source>Prądy [A]</source>
        <translation>Courants [A]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="505"/>
        <source>Temperatury [°C]</source>
        <translation>Températures [°C]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="506"/>
        <source>Rezystancja [mΩ]</source>
        <translation>Résistance [mΩ]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="506"/>
        <source>Rezystancja [Ω]</source>
        <translation>Résistance [Ω]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="509"/>
        <source>Zmiany stanu</source>
        <translation>Changements d'état</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="517"/>
        <source>Brak magazynu historii.</source>
        <translation>Pas de base d'historique.</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="521"/>
        <source>W magazynie nie ma próbek tego zasilacza w tym okresie.</source>
        <translation>La base ne contient aucun échantillon de cette alimentation pour cette période.</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="524"/>
        <source>każda próbka</source>
        <translation>chaque échantillon</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="524"/>
        <source>co %1 min</source>
        <translation>toutes les %1 min</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="524"/>
        <source>co %1 h</source>
        <translation>toutes les %1 h</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="525"/>
        <source>co %1 d</source>
        <translation>tous les %1 j</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="526"/>
        <source>punkty: %1 (%2), zmiany stanu: %3</source>
        <translation>points : %1 (%2), changements d'état : %3</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="531"/>
        <source> (zapisuje monitor, tylko odczyt)</source>
        <translation> (écrit par le moniteur, lecture seule)</translation>
    </message>
</context>
<context>
    <name>TTrendy</name>
    <message>
        <location filename="../../store/Trendy.cpp" line="269"/>
        <location filename="../../store/Trendy.cpp" line="301"/>
        <source>Sieć</source>
        <translation>Secteur</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="271"/>
        <location filename="../../store/Trendy.cpp" line="303"/>
        <source>Akumulator</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="273"/>
        <location filename="../../store/Trendy.cpp" line="307"/>
        <source>Problem</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="275"/>
        <location filename="../../store/Trendy.cpp" line="309"/>
        <source>Łącze</source>
        <translation>Liaison</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="277"/>
        <source>Wyjścia</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="286"/>
        <source>tak</source>
        <translation>oui</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="286"/>
        <source>nie</source>
        <translation>non</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="287"/>
        <source>jest</source>
        <translation>présent</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="287"/>
        <source>brak</source>
        <translation>absent</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="288"/>
        <source>działa</source>
        <translation>ok</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="288"/>
        <source>utracone</source>
        <translation>perdue</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="289"/>
        <source>aktualne</source>
        <translation>à jour</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="289"/>
        <source>nieaktualne</source>
        <translation>périmées</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="290"/>
        <source>włączone</source>
        <translation>activée</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="290"/>
        <source>wyłączone</source>
        <translation>désactivée</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="291"/>
        <source>nieznane</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="305"/>
        <source>Usterka akumulatora</source>
        <translation>Défaut batterie</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="311"/>
        <source>Dane</source>
        <translation>Données</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="313"/>
        <source>Alarm, bit %1</source>
        <translation>Alarme, bit %1</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="315"/>
        <source>Awaria, bit %1</source>
        <translation>Panne, bit %1</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="317"/>
        <source>Wyjście %1</source>
        <translation>Sortie %1</translation>
    </message>
</context>
</TS>
