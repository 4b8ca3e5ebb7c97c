<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="pl_PL">
<context>
    <name>TFormZasilacz</name>
    <message>
        <source>Podgląd</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Wykresy</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Włącza i wyłącza podgląd na żywo</source>
        <translation>Active et désactive l’aperçu en direct</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Ustawienia połączenia</source>
        <translation>Paramètres de connexion</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>État de la connexion</translation>
    </message>
    <message>
        <source>Brak odpowiedzi zasilacza.</source>
        <translation>Pas de réponse de l’alimentation.</translation>
    </message>
    <message>
        <source>Sprawdź kabel i ustawienia transmisji.</source>
        <translation>Vérifiez le câble et les paramètres de transmission.</translation>
    </message>
    <message>
        <source>Błędna odpowiedź zasilacza.</source>
        <translation>Réponse de l’alimentation erronée.</translation>
    </message>
    <message>
        <source>Brak połączenia z portem </source>
        <translation>Pas de connexion au port </translation>
    </message>
    <message>
        <source>Dostęp do sieci jest zablokowany.</source>
        <translation>Accès au réseau refusé.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10053</comment>
        <translation>Connexion interrompue par le logiciel.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10054</comment>
        <translation>Connexion réinitialisée par l’hôte distant.</translation>
    </message>
    <message>
        <source>Poprzednia próba zestawienia połączenia nie powiodła się.</source>
        <translation>Délai de connexion dépassé.</translation>
    </message>
    <message>
        <source>Odmowa połączenia do sieci.</source>
        <translation>Connexion refusée.</translation>
    </message>
    <message>
        <source>Brak połączenia do sieci.</source>
        <translation>Aucun chemin d’accès à l’hôte.</translation>
    </message>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Exception inconnue</translation>
    </message>
</context>
</TS>
