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
<context>
    <name>TDziennikRamek</name>
    <message>
        <source>nic</source>
        <translation>ingenting</translation>
    </message>
    <message>
        <source>bajtów: %1</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>rozgłoszenie</source>
        <translation>kringkasting</translation>
    </message>
    <message>
        <source>adres %1</source>
        <translation>adr. %1</translation>
    </message>
    <message>
        <source>funkcja 0x%1, wyjątek</source>
        <translation>funksjon 0x%1, unntak</translation>
    </message>
    <message>
        <source>odczyt %1 %2+%3</source>
        <translation>les %1 %2+%3</translation>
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
        <translation>skriv holding %1+%2</translation>
    </message>
    <message>
        <source>odpowiedź na funkcję %1, bajtów danych: %2</source>
        <translation>svar på funksjon %1, %2 databyte</translation>
    </message>
    <message>
        <source>zapisano %1+%2</source>
        <translation>skrevet %1+%2</translation>
    </message>
    <message>
        <source>rekordy pamięci, bajtów: %1</source>
        <translation>minneposter, %1 byte</translation>
    </message>
    <message>
        <source>odczyt rekordów pamięci</source>
        <translation>les minneposter</translation>
    </message>
    <message>
        <source>odpowiedź testu akumulatora</source>
        <translation>svar på batteritest</translation>
    </message>
    <message>
        <source>test akumulatora</source>
        <translation>batteritest</translation>
    </message>
    <message>
        <source>historia zasilacza, bajtów: %1</source>
        <translation>strømforsyningens historikk, %1 byte</translation>
    </message>
    <message>
        <source>odczyt historii zasilacza</source>
        <translation>les strømforsyningens historikk</translation>
    </message>
    <message>
        <source>funkcja 0x%1</source>
        <translation>funksjon 0x%1</translation>
    </message>
    <message>
        <source>, zły CRC</source>
        <translation>, feil CRC</translation>
    </message>
    <message>
        <source>niedozwolona funkcja</source>
        <translation>ulovlig funksjon</translation>
    </message>
    <message>
        <source>niedozwolony adres danych</source>
        <translation>ulovlig dataadresse</translation>
    </message>
    <message>
        <source>niedozwolona wartość danych</source>
        <translation>ulovlig dataverdi</translation>
    </message>
    <message>
        <source>awaria urządzenia</source>
        <translation>enhetsfeil</translation>
    </message>
    <message>
        <source>urządzenie zajęte</source>
        <translation>enheten er opptatt</translation>
    </message>
    <message>
        <source>kod %1</source>
        <translation>kode %1</translation>
    </message>
    <message>
        <source>dobra</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>wyjątek</source>
        <translation>unntak</translation>
    </message>
    <message>
        <source>błąd CRC</source>
        <translation>CRC-feil</translation>
    </message>
    <message>
        <source>zły adres</source>
        <translation>feil adresse</translation>
    </message>
    <message>
        <source>zła długość</source>
        <translation>feil lengde</translation>
    </message>
    <message>
        <source>brak odpowiedzi</source>
        <translation>tidsavbrudd</translation>
    </message>
    <message>
        <source>powtórzenie %1</source>
        <translation>nytt forsøk %1</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>koblingsfeil</translation>
    </message>
</context>
</TS>
