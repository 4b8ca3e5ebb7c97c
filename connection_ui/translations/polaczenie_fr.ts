<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="pl_PL">
<context>
    <name>TDlgModbusKonfig</name>
    <message>
        <source>Konfiguracja połączenia</source>
        <translation>Paramètres de connexion</translation>
    </message>
    <message>
        <source> Zasilacz </source>
        <translation> Alimentation </translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Okres odświeżania podglądu [ms]:</source>
        <translation>Période de rafraîchissement [ms] :</translation>
    </message>
    <message>
        <source> Połączenie </source>
        <translation> Connexion </translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Adres TCP:</source>
        <translation>Adresse TCP :</translation>
    </message>
    <message>
        <source>Szybkość transmisji:</source>
        <translation>Débit (bauds) :</translation>
    </message>
    <message>
        <source>Port TCP:</source>
        <translation>Port TCP :</translation>
    </message>
    <message>
        <source>Kontrola parzystości:</source>
        <translation>Parité :</translation>
    </message>
    <message>
        <source>Port diagnostyki:</source>
        <translation>Port de diagnostic :</translation>
    </message>
    <message>
        <source>Czas na odpowiedź [ms]:</source>
        <translation>Délai de réponse [ms] :</translation>
    </message>
    <message>
        <source>Przerwa między transm. [ms]:</source>
        <translation>Pause entre trames [ms] :</translation>
    </message>
    <message>
        <source>Liczba retransmisji:</source>
        <translation>Nombre de répétitions :</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>nieparzyst.</source>
        <translation>impaire</translation>
    </message>
    <message>
        <source>parzystość</source>
        <translation>paire</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Adres w sieci RS485</source>
        <translation>Adresse sur le réseau RS485</translation>
    </message>
    <message>
        <source>Okres pomiędzy komendami cyklicznymi</source>
        <translation>Période entre les commandes cycliques</translation>
    </message>
    <message>
        <source>Numer portu COM</source>
        <translation>Numéro du port COM</translation>
    </message>
    <message>
        <source>Nazwa domeny lub adres IP</source>
        <translation>Nom de domaine ou adresse IP</translation>
    </message>
    <message>
        <source>Port TCP/IP do komunikacji</source>
        <translation>Port TCP/IP de communication</translation>
    </message>
    <message>
        <source>Port TCP/IP do diagnostyki</source>
        <translation>Port TCP/IP de diagnostic</translation>
    </message>
    <message>
        <source>Czas oczekiwania na odpowiedź urządzenia</source>
        <translation>Temps d&apos;attente de la réponse de l&apos;appareil</translation>
    </message>
    <message>
        <source>Czas zwłoki przed nadaniem komendy</source>
        <translation>Délai avant l&apos;envoi d&apos;une commande</translation>
    </message>
    <message>
        <source>Liczba powtórzeń transmisji (bez transmisji początkowej)</source>
        <translation>Nombre de répétitions de l&apos;envoi (sans l&apos;envoi initial)</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie &quot;%1&quot;.</source>
        <translation>Une alimentation nommée « %1 » existe déjà.</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o adresie %1 podłączony do %2.</source>
        <translation>Une alimentation d&apos;adresse %1 est déjà connectée à %2.</translation>
    </message>
    <message>
        <source>parzystość, </source>
        <translation>parité, </translation>
    </message>
    <message>
        <source>szybkość transmisji, </source>
        <translation>débit, </translation>
    </message>
    <message>
        <source>port TCP, </source>
        <translation>port TCP, </translation>
    </message>
    <message>
        <source>czas na odpowiedź, </source>
        <translation>délai de réponse, </translation>
    </message>
    <message>
        <source>przerwa między trans., </source>
        <translation>pause entre trames, </translation>
    </message>
    <message>
        <source>liczba retransmisji, </source>
        <translation>nombre de répétitions, </translation>
    </message>
    <message>
        <source>Parametry: </source>
        <translation>Paramètres : </translation>
    </message>
    <message>
        <source>są różne od dotychczasowych dla połączenia </source>
        <translation>diffèrent de ceux en vigueur pour la connexion </translation>
    </message>
    <message>
        <source>Zmienić parametry połączenia?</source>
        <translation>Modifier les paramètres de la connexion ?</translation>
    </message>
</context>
<context>
    <name>TOknoModbusInfo</name>
    <message>
        <source>Anuluj</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>État de la connexion</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <translation>La connexion a été réinitialisée.</translation>
    </message>
    <message>
        <source>Sprawdź połączenie komputera z routerem lub przełącznikiem</source>
        <translation>Vérifiez la liaison entre l&apos;ordinateur et le routeur ou le commutateur</translation>
    </message>
    <message>
        <source>oraz zasilanie sterownika.</source>
        <translation>ainsi que l&apos;alimentation du contrôleur.</translation>
    </message>
    <message>
        <source>Próbuję ponownie zestawić połączenie (próba 12) ...</source>
        <translation>Nouvelle tentative de connexion (essai 12) ...</translation>
    </message>
    <message>
        <source>Próba przywrócenia połączenia (</source>
        <translation>Tentative de rétablissement de la connexion (</translation>
    </message>
    <message>
        <source>Połączenie zostało przywrócone.</source>
        <translation>La connexion a été rétablie.</translation>
    </message>
    <message>
        <source>Diagnostyka…</source>
        <translation>Diagnostic…</translation>
    </message>
</context>
</TS>
