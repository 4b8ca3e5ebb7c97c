<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="pl_PL">
<context>
    <name>TModelRamek</name>
    <message>
        <source>Czas</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Kierunek</source>
        <translation>Směr</translation>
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
        <translation>Výsledek</translation>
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
        <translation>Dotazy:</translation>
    </message>
    <message>
        <source>Dobre odpowiedzi:</source>
        <translation>Správné odpovědi:</translation>
    </message>
    <message>
        <source>Brak odpowiedzi:</source>
        <translation>Bez odpovědi:</translation>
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
        <translation>Odpovědi s výjimkou:</translation>
    </message>
    <message>
        <source>Powtórzenia:</source>
        <translation>Opakování:</translation>
    </message>
    <message>
        <source>Błędy łącza:</source>
        <translation>Chyby linky:</translation>
    </message>
    <message>
        <source>Połączenia:</source>
        <translation>Připojení:</translation>
    </message>
    <message>
        <source>Filtr adresu:</source>
        <translation>Filtr adresy:</translation>
    </message>
    <message>
        <source>wszystkie</source>
        <translation>všechny</translation>
    </message>
    <message>
        <source>Wstrzymaj</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <translation>Uložit…</translation>
    </message>
    <message>
        <source>Łącze zostało zamknięte; pokazane są jego ostatnie dane.</source>
        <translation>Linka byla uzavřena; zobrazena jsou její poslední data.</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: min %1 ms, średnio %2 ms, max %3 ms</source>
        <translation>Doba odpovědi: min %1 ms, průměr %2 ms, max %3 ms</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: jeszcze żadnej odpowiedzi</source>
        <translation>Doba odpovědi: zatím žádná odpověď</translation>
    </message>
    <message>
        <source>Dziennik wstrzymany; czekające ramki: %1.</source>
        <translation>Záznam pozastaven; čekající rámce: %1.</translation>
    </message>
    <message>
        <source>Ramki w dzienniku: %1 (najwyżej %2).</source>
        <translation>Rámce v záznamu: %1 (nejvýše %2).</translation>
    </message>
    <message>
        <source>Pliki tekstowe (*.txt);;Wszystkie pliki (*)</source>
        <translation>Textové soubory (*.txt);;Všechny soubory (*)</translation>
    </message>
</context>
</TS>
