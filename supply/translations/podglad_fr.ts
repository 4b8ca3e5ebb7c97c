<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="pl_PL">
<context>
    <name>TPodgladZasilacza</name>
    <message>
        <source>%.1fV</source>
        <translation>%.1fV</translation>
    </message>
    <message>
        <source>%.0fV</source>
        <translation>%.0fV</translation>
    </message>
    <message>
        <source>---V</source>
        <translation>---V</translation>
    </message>
    <message>
        <source>%.1fA</source>
        <translation>%.1fA</translation>
    </message>
    <message>
        <source>%.2fΩ</source>
        <translation>%.2fΩ</translation>
    </message>
    <message>
        <source>%.0f°C</source>
        <translation>%.0f°C</translation>
    </message>
    <message>
        <source>max°C</source>
        <translation>max°C</translation>
    </message>
    <message>
        <source>min°C</source>
        <translation>min°C</translation>
    </message>
    <message>
        <source>-°C</source>
        <translation>-°C</translation>
    </message>
    <message>
        <source>?V / ?A</source>
        <translation>?V / ?A</translation>
    </message>
    <message>
        <source>Zasilacz</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Pupitre de commande</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>arrêt</translation>
    </message>
    <message>
        <source>zał.</source>
        <translation>marche</translation>
    </message>
    <message>
        <source>Wyłącz</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Załącz</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Akumulator niesprawny!</source>
        <translation>Batterie défectueuse !</translation>
    </message>
    <message>
        <source>Akumulator sprawny.</source>
        <translation>Batterie en bon état.</translation>
    </message>
    <message>
        <source>Formatowanie nie powiodło się!!!</source>
        <translation>Échec du formatage !!!</translation>
    </message>
    <message>
        <source>Zapis do niektórych komórek pamięci był niemożliwy.</source>
        <translation>Certaines cellules mémoire n'ont pas pu être écrites.</translation>
    </message>
    <message>
        <source>Prawdopodobnie pamięć FLASH jest uszkodzona.</source>
        <translation>La mémoire FLASH est probablement endommagée.</translation>
    </message>
    <message>
        <source>Pamięć FLASH została prawidłowo sformatowana.</source>
        <translation>La mémoire FLASH a été formatée correctement.</translation>
    </message>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Fonction non disponible.</translation>
    </message>
</context>
</TS>
