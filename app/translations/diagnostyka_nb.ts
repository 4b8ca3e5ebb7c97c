<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="pl_PL">
<context>
    <name>TModelRamek</name>
    <message>
        <source>Czas</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Kierunek</source>
        <translation>Retning</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Ramka</source>
        <translation>Ramme</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Resultat</translation>
    </message>
</context>
<context>
    <name>TOknoDiagnostyki</name>
    <message>
        <source>Diagnostyka łącza %1</source>
        <translation>Linkdiagnostikk %1</translation>
    </message>
    <message>
        <source>Zapytania:</source>
        <translation>Forespørsler:</translation>
    </message>
    <message>
        <source>Dobre odpowiedzi:</source>
        <translation>Gode svar:</translation>
    </message>
    <message>
        <source>Brak odpowiedzi:</source>
        <translation>Tidsavbrudd:</translation>
    </message>
    <message>
        <source>Błędy CRC:</source>
        <translation>CRC-feil:</translation>
    </message>
    <message>
        <source>Zły adres:</source>
        <translation>Feil adresse:</translation>
    </message>
    <message>
        <source>Odpowiedzi z wyjątkiem:</source>
        <translation>Unntakssvar:</translation>
    </message>
    <message>
        <source>Powtórzenia:</source>
        <translation>Gjentakelser:</translation>
    </message>
    <message>
        <source>Błędy łącza:</source>
        <translation>Linkfeil:</translation>
    </message>
    <message>
        <source>Połączenia:</source>
        <translation>Tilkoblinger:</translation>
    </message>
    <message>
        <source>Filtr adresu:</source>
        <translation>Adressefilter:</translation>
    </message>
    <message>
        <source>wszystkie</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>Wstrzymaj</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <translation>Lagre…</translation>
    </message>
    <message>
        <source>Łącze zostało zamknięte; pokazane są jego ostatnie dane.</source>
        <translation>Linken er lukket; de siste tallene vises.</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: min %1 ms, średnio %2 ms, max %3 ms</source>
        <translation>Svartid: min %1 ms, snitt %2 ms, maks %3 ms</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: jeszcze żadnej odpowiedzi</source>
        <translation>Svartid: ingen svar ennå</translation>
    </message>
    <message>
        <source>Dziennik wstrzymany; czekające ramki: %1.</source>
        <translation>Logg på pause; ventende rammer: %1.</translation>
    </message>
    <message>
        <source>Ramki w dzienniku: %1 (najwyżej %2).</source>
        <translation>Rammer i loggen: %1 (høyst %2).</translation>
    </message>
    <message>
        <source>Pliki tekstowe (*.txt);;Wszystkie pliki (*)</source>
        <translation>Tekstfiler (*.txt);;Alle filer (*)</translation>
    </message>
</context>
</TS>
