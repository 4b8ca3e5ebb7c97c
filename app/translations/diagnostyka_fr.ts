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
</TS>
