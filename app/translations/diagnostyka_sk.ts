<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="pl_PL">
<context>
    <name>TModelRamek</name>
    <message>
        <source>Czas</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Kierunek</source>
        <translation>Smer</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Ramka</source>
        <translation>Rámec</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Výsledok</translation>
    </message>
</context>
<context>
    <name>TOknoDiagnostyki</name>
    <message>
        <source>Diagnostyka łącza %1</source>
        <translation>Diagnostika linky %1</translation>
    </message>
    <message>
        <source>Zapytania:</source>
        <translation>Dopyty:</translation>
    </message>
    <message>
        <source>Dobre odpowiedzi:</source>
        <translation>Správne odpovede:</translation>
    </message>
    <message>
        <source>Brak odpowiedzi:</source>
        <translation>Bez odpovede:</translation>
    </message>
    <message>
        <source>Błędy CRC:</source>
        <translation>Chyby CRC:</translation>
    </message>
    <message>
        <source>Zły adres:</source>
        <translation>Chybná adresa:</translation>
    </message>
    <message>
        <source>Odpowiedzi z wyjątkiem:</source>
        <translation>Odpovede s výnimkou:</translation>
    </message>
    <message>
        <source>Powtórzenia:</source>
        <translation>Opakovania:</translation>
    </message>
    <message>
        <source>Błędy łącza:</source>
        <translation>Chyby linky:</translation>
    </message>
    <message>
        <source>Połączenia:</source>
        <translation>Pripojenia:</translation>
    </message>
    <message>
        <source>Filtr adresu:</source>
        <translation>Filter adresy:</translation>
    </message>
    <message>
        <source>wszystkie</source>
        <translation>všetky</translation>
    </message>
    <message>
        <source>Wstrzymaj</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <translation>Uložiť…</translation>
    </message>
    <message>
        <source>Łącze zostało zamknięte; pokazane są jego ostatnie dane.</source>
        <translation>Linka bola zatvorená; zobrazené sú jej posledné údaje.</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: min %1 ms, średnio %2 ms, max %3 ms</source>
        <translation>Čas odpovede: min %1 ms, priemer %2 ms, max %3 ms</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: jeszcze żadnej odpowiedzi</source>
        <translation>Čas odpovede: zatiaľ žiadna odpoveď</translation>
    </message>
    <message>
        <source>Dziennik wstrzymany; czekające ramki: %1.</source>
        <translation>Záznam pozastavený; čakajúce rámce: %1.</translation>
    </message>
    <message>
        <source>Ramki w dzienniku: %1 (najwyżej %2).</source>
        <translation>Rámce v zázname: %1 (najviac %2).</translation>
    </message>
    <message>
        <source>Pliki tekstowe (*.txt);;Wszystkie pliki (*)</source>
        <translation>Textové súbory (*.txt);;Všetky súbory (*)</translation>
    </message>
</context>
</TS>
