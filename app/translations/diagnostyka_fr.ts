<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="pl_PL">
<context>
    <name>TModelRamek</name>
    <message>
        <source>Czas</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Kierunek</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Ramka</source>
        <translation>Trame</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Résultat</translation>
    </message>
</context>
<context>
    <name>TOknoDiagnostyki</name>
    <message>
        <source>Diagnostyka łącza %1</source>
        <translation>Diagnostic de la liaison %1</translation>
    </message>
    <message>
        <source>Zapytania:</source>
        <translation>Requêtes :</translation>
    </message>
    <message>
        <source>Dobre odpowiedzi:</source>
        <translation>Réponses correctes :</translation>
    </message>
    <message>
        <source>Brak odpowiedzi:</source>
        <translation>Délais dépassés :</translation>
    </message>
    <message>
        <source>Błędy CRC:</source>
        <translation>Erreurs CRC :</translation>
    </message>
    <message>
        <source>Zły adres:</source>
        <translation>Mauvaise adresse :</translation>
    </message>
    <message>
        <source>Odpowiedzi z wyjątkiem:</source>
        <translation>Réponses d'exception :</translation>
    </message>
    <message>
        <source>Powtórzenia:</source>
        <translation>Répétitions :</translation>
    </message>
    <message>
        <source>Błędy łącza:</source>
        <translation>Erreurs de liaison :</translation>
    </message>
    <message>
        <source>Połączenia:</source>
        <translation>Connexions :</translation>
    </message>
    <message>
        <source>Filtr adresu:</source>
        <translation>Filtre d'adresse :</translation>
    </message>
    <message>
        <source>wszystkie</source>
        <translation>toutes</translation>
    </message>
    <message>
        <source>Wstrzymaj</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Łącze zostało zamknięte; pokazane są jego ostatnie dane.</source>
        <translation>La liaison a été fermée ; ses dernières données sont affichées.</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: min %1 ms, średnio %2 ms, max %3 ms</source>
        <translation>Temps de réponse : min %1 ms, moyen %2 ms, max %3 ms</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: jeszcze żadnej odpowiedzi</source>
        <translation>Temps de réponse : aucune réponse pour l'instant</translation>
    </message>
    <message>
        <source>Dziennik wstrzymany; czekające ramki: %1.</source>
        <translation>Journal en pause ; trames en attente : %1.</translation>
    </message>
    <message>
        <source>Ramki w dzienniku: %1 (najwyżej %2).</source>
        <translation>Trames dans le journal : %1 (au plus %2).</translation>
    </message>
    <message>
        <source>Pliki tekstowe (*.txt);;Wszystkie pliki (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>TDziennikRamek</name>
    <message>
        <source>nic</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>bajtów: %1</source>
        <translation>%1 octet(s)</translation>
    </message>
    <message>
        <source>rozgłoszenie</source>
        <translation>diffusion</translation>
    </message>
    <message>
        <source>adres %1</source>
        <translation>adr. %1</translation>
    </message>
    <message>
        <source>funkcja 0x%1, wyjątek</source>
        <translation>fonction 0x%1, exception</translation>
    </message>
    <message>
        <source>odczyt %1 %2+%3</source>
        <translation>lecture %1 %2+%3</translation>
    </message>
    <message>
        <source>holding</source>
        <translation>holding</translation>
    </message>
    <message>
        <source>input</source>
        <translation>input</translation>
    </message>
    <message>
        <source>zapis holding %1+%2</source>
        <translation>écriture holding %1+%2</translation>
    </message>
    <message>
        <source>odpowiedź na funkcję %1, bajtów danych: %2</source>
        <translation>réponse à la fonction %1, %2 octets de données</translation>
    </message>
    <message>
        <source>zapisano %1+%2</source>
        <translation>écrit %1+%2</translation>
    </message>
    <message>
        <source>rekordy pamięci, bajtów: %1</source>
        <translation>enregistrements mémoire, %1 octets</translation>
    </message>
    <message>
        <source>odczyt rekordów pamięci</source>
        <translation>lecture des enregistrements mémoire</translation>
    </message>
    <message>
        <source>odpowiedź testu akumulatora</source>
        <translation>réponse du test de batterie</translation>
    </message>
    <message>
        <source>test akumulatora</source>
        <translation>test de batterie</translation>
    </message>
    <message>
        <source>historia zasilacza, bajtów: %1</source>
        <translation>historique de l'alimentation, %1 octets</translation>
    </message>
    <message>
        <source>odczyt historii zasilacza</source>
        <translation>lecture de l'historique de l'alimentation</translation>
    </message>
    <message>
        <source>funkcja 0x%1</source>
        <translation>fonction 0x%1</translation>
    </message>
    <message>
        <source>, zły CRC</source>
        <translation>, CRC incorrect</translation>
    </message>
    <message>
        <source>niedozwolona funkcja</source>
        <translation>fonction illégale</translation>
    </message>
    <message>
        <source>niedozwolony adres danych</source>
        <translation>adresse de données illégale</translation>
    </message>
    <message>
        <source>niedozwolona wartość danych</source>
        <translation>valeur de données illégale</translation>
    </message>
    <message>
        <source>awaria urządzenia</source>
        <translation>défaillance de l'appareil</translation>
    </message>
    <message>
        <source>urządzenie zajęte</source>
        <translation>appareil occupé</translation>
    </message>
    <message>
        <source>kod %1</source>
        <translation>code %1</translation>
    </message>
    <message>
        <source>dobra</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>wyjątek</source>
        <translation>exception</translation>
    </message>
    <message>
        <source>błąd CRC</source>
        <translation>erreur CRC</translation>
    </message>
    <message>
        <source>zły adres</source>
        <translation>mauvaise adresse</translation>
    </message>
    <message>
        <source>zła długość</source>
        <translation>mauvaise longueur</translation>
    </message>
    <message>
        <source>brak odpowiedzi</source>
        <translation>délai dépassé</translation>
    </message>
    <message>
        <source>powtórzenie %1</source>
        <translation>répétition %1</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>erreur de liaison</translation>
    </message>
</context>
</TS>
