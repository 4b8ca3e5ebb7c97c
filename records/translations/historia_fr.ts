<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="pl_PL">
<context>
    <name>TTabeleHistorii</name>
    <message>
        <source>zał.</source>
        <translation>act.</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>désact.</translation>
    </message>
    <message>
        <source>zwarte</source>
        <translation>fermé</translation>
    </message>
    <message>
        <source>otwarte</source>
        <translation>ouvert</translation>
    </message>
    <message>
        <source>*wszystkie*</source>
        <translation>*tous*</translation>
    </message>
    <message>
        <source>Data i czas</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Flagi awarii</source>
        <translation>Indicateurs de défaut</translation>
    </message>
    <message>
        <source>Czas od zdarzenia</source>
        <translation>Temps depuis l’événement</translation>
    </message>
    <message>
        <source>Uac (min)</source>
        <translation>Uac (min)</translation>
    </message>
    <message>
        <source>Uac (max)</source>
        <translation>Uac (max)</translation>
    </message>
    <message>
        <source>Uaux1 (min)</source>
        <translation>Uaux1 (min)</translation>
    </message>
    <message>
        <source>Uaux1 (max)</source>
        <translation>Uaux1 (max)</translation>
    </message>
    <message>
        <source>Uaux2 (min)</source>
        <translation>Uaux2 (min)</translation>
    </message>
    <message>
        <source>Uaux2 (max)</source>
        <translation>Uaux2 (max)</translation>
    </message>
    <message>
        <source>Iaux (min)</source>
        <translation>Iaux (min)</translation>
    </message>
    <message>
        <source>Iaux (max)</source>
        <translation>Iaux (max)</translation>
    </message>
    <message>
        <source>Ubat (min)</source>
        <translation>Ubat (min)</translation>
    </message>
    <message>
        <source>Ubat (max)</source>
        <translation>Ubat (max)</translation>
    </message>
    <message>
        <source>Tbat (min)</source>
        <translation>Tbat (min)</translation>
    </message>
    <message>
        <source>Tbat (max)</source>
        <translation>Tbat (max)</translation>
    </message>
    <message>
        <source>Uaux (śr.)</source>
        <translation>Uaux (moy.)</translation>
    </message>
    <message>
        <source>Iaux (śr.)</source>
        <translation>Iaux (moy.)</translation>
    </message>
</context>
<context>
    <name>TPobieracz</name>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Fonction non disponible.</translation>
    </message>
    <message>
        <source>Urządzenie nie odpowiada.</source>
        <translation>L’appareil ne répond pas.</translation>
    </message>
    <message>
        <source>Błędne odpowiedzi urządzenia.</source>
        <translation>L’appareil envoie des réponses erronées.</translation>
    </message>
    <message>
        <source>Połączenie przerwane.</source>
        <translation>Connexion interrompue.</translation>
    </message>
    <message>
        <source>Nieznany typ urządzenia (słowo identyfikacji 0x%1).</source>
        <translation>Type d’appareil inconnu (mot d’identification 0x%1).</translation>
    </message>
    <message>
        <source>Urządzenie nie przekazało danych.</source>
        <translation>L’appareil n’a transmis aucune donnée.</translation>
    </message>
</context>
<context>
    <name>TPanelHistorii</name>
    <message>
        <source>Zatrzymaj</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Pobierz historię</source>
        <translation>Télécharger l’historique</translation>
    </message>
    <message>
        <source>Historia pulpitu</source>
        <translation>Historique du pupitre</translation>
    </message>
    <message>
        <source>Historia zasilacza</source>
        <translation>Historique de l’alimentation</translation>
    </message>
    <message>
        <source>Przełącz między historią pulpitu LCD a historią zasilacza</source>
        <translation>Basculer entre l’historique du pupitre LCD et celui de l’alimentation</translation>
    </message>
    <message>
        <source>Filtr:</source>
        <translation>Filtre :</translation>
    </message>
    <message>
        <source>Informacje o danych</source>
        <translation>Informations sur les données</translation>
    </message>
</context>
</TS>
