<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="pl_PL">
<context>
    <name>OpisZdarzenia</name>
    <message>
        <source>Brak zasilania AC</source>
        <translation>Absence secteur AC</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX</source>
        <translation>Fusible AUX défectueux</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX1</source>
        <translation>Fusible AUX1 défectueux</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik BAT</source>
        <translation>Fusible BAT défectueux</translation>
    </message>
    <message>
        <source>Przeciążenie wyjścia</source>
        <translation>Surcharge sortie</translation>
    </message>
    <message>
        <source>Akumulator niesprawny</source>
        <translation>Batterie défectueuse</translation>
    </message>
    <message>
        <source>Akumulator niedoładowany</source>
        <translation>Batterie sous-chargée</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX</source>
        <translation>Tension AUX haute</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX1</source>
        <translation>Tension AUX1 haute</translation>
    </message>
    <message>
        <source>Wysokie napięcie akumulatora</source>
        <translation>Tension batterie haute</translation>
    </message>
    <message>
        <source>Uszk. obwodu ładowania</source>
        <translation>Défaut circuit de charge</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX</source>
        <translation>Tension AUX basse</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX1</source>
        <translation>Tension AUX1 basse</translation>
    </message>
    <message>
        <source>Niskie napięcie akumulatora</source>
        <translation>Tension batterie basse</translation>
    </message>
    <message>
        <source>Niskie nap.aku.- wyłączenie</source>
        <translation>Tens. batt. basse - coupure</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXT</source>
        <translation>Entrée externe EXT</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXTi</source>
        <translation>Entrée externe EXTi</translation>
    </message>
    <message>
        <source>Pokrywa zasil. otwarta</source>
        <translation>Capot alim. ouvert</translation>
    </message>
    <message>
        <source>Pokrywa zasil. zamknięta</source>
        <translation>Capot alim. fermé</translation>
    </message>
    <message>
        <source>Uszk. wewn. zasilacza</source>
        <translation>Défaut interne alim.</translation>
    </message>
    <message>
        <source>Uszkodzenie wewn. zasilacza</source>
        <translation>Défaut interne alim.</translation>
    </message>
    <message>
        <source>Brak komunikacji</source>
        <translation>Absence de communication</translation>
    </message>
    <message>
        <source>Uszkodzenie pulpitu</source>
        <translation>Défaut du panneau de commande</translation>
    </message>
    <message>
        <source>Dostęp odblokowany</source>
        <translation>Accès déverrouillé</translation>
    </message>
    <message>
        <source>Start zasilacza</source>
        <translation>Démarrage alimentation</translation>
    </message>
    <message>
        <source>Powrót zasilania AC</source>
        <translation>Retour secteur AC</translation>
    </message>
    <message>
        <source>Bezp. AUX wymieniony</source>
        <translation>Fusible AUX remplacé</translation>
    </message>
    <message>
        <source>Bezp. AUX1 wymieniony</source>
        <translation>Fusible AUX1 remplacé</translation>
    </message>
    <message>
        <source>Bezp. BAT wymieniony</source>
        <translation>Fusible BAT remplacé</translation>
    </message>
    <message>
        <source>Akumulator sprawny</source>
        <translation>Batterie OK</translation>
    </message>
    <message>
        <source>Test aku. - START</source>
        <translation>Test batterie - START</translation>
    </message>
    <message>
        <source>Nieznany błąd</source>
        <translation>Défaut inconnu</translation>
    </message>
    <message>
        <source>Awaria czujnika Tbat</source>
        <translation>Défaut capteur Tbat</translation>
    </message>
    <message>
        <source>Awaria czujnika Tpsu</source>
        <translation>Défaut capteur Tpsu</translation>
    </message>
    <message>
        <source>Wysoka temperatura akumulatora</source>
        <translation>Température batterie élevée</translation>
    </message>
    <message>
        <source>Wysoka temperatura zasilacza</source>
        <translation>Température alim. élevée</translation>
    </message>
    <message>
        <source>Brak akumulatora</source>
        <translation>Batterie absente</translation>
    </message>
    <message>
        <source>Wysoka rezyst. obw. aku.</source>
        <translation>Résist. circuit batt. élevée</translation>
    </message>
    <message>
        <source>Wysokie napięcie AC</source>
        <translation>Tension AC haute</translation>
    </message>
    <message>
        <source>Niskie napięcie AC</source>
        <translation>Tension AC basse</translation>
    </message>
    <message>
        <source>Akumulator podłączony</source>
        <translation>Batterie connectée</translation>
    </message>
    <message>
        <source>Temperatura akumulatora OK</source>
        <translation>Température batterie OK</translation>
    </message>
    <message>
        <source>Napięcie AC prawidłowe</source>
        <translation>Tension AC correcte</translation>
    </message>
    <message>
        <source>Wyjście EXTo załączone</source>
        <translation>Sortie EXTo activée</translation>
    </message>
    <message>
        <source>Wyjście EXTo wyłączone</source>
        <translation>Sortie EXTo désactivée</translation>
    </message>
    <message>
        <source>Prąd Imax_a przekroczony</source>
        <translation>Courant Imax_a dépassé</translation>
    </message>
    <message>
        <source>Prąd zmalał poniżej Imax_a</source>
        <translation>Iaux redescendu sous Imax_a</translation>
    </message>
    <message>
        <source>Temperatura zasilacza OK</source>
        <translation>Température alim. OK</translation>
    </message>
    <message>
        <source>Opis awarii</source>
        <translation>Description du défaut</translation>
    </message>
    <message>
        <source>Opis zdarzenia</source>
        <translation>Description de l'événement</translation>
    </message>
</context>
</TS>
