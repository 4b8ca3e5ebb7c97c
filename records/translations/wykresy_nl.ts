<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="pl_PL">
<context>
    <name>TDaneWykresow</name>
    <message>
        <source> (śr.)</source>
        <translation> (gem.)</translation>
    </message>
    <message>
        <source> (min)</source>
        <translation> (min)</translation>
    </message>
    <message>
        <source> (max)</source>
        <translation> (max)</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Adres:</translation>
    </message>
</context>
<context>
    <name>TPlikRejestracji</name>
    <message>
        <source>Otwarcie pliku "%1" nie powiodło się!</source>
        <translation>Openen van bestand "%1" is mislukt!</translation>
    </message>
    <message>
        <source>Nieprawidłowy format pliku rejestracji!</source>
        <translation>Ongeldig formaat van het registratiebestand!</translation>
    </message>
    <message>
        <source>Plik rejestracji jest uszkodzony!</source>
        <translation>Registratiebestand is beschadigd!</translation>
    </message>
    <message>
        <source>Odczyt pliku "%1" nie powiódł się: plik jest krótszy niż jeden rekord.</source>
        <translation>Lezen van bestand "%1" is mislukt: het bestand is korter dan één record.</translation>
    </message>
    <message>
        <source>Zapis pliku "%1" nie powiódł się!</source>
        <translation>Schrijven van bestand "%1" is mislukt!</translation>
    </message>
</context>
<context>
    <name>TEksportCsv</name>
    <message>
        <source>Grupa</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Zasilacz</source>
        <translation>Voeding</translation>
    </message>
</context>
<context>
    <name>TPanelWykresow</name>
    <message>
        <source>Wykresy</source>
        <translation>Grafieken</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Zatrzymaj</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Pobierz rejestrację</source>
        <translation>Registratie downloaden</translation>
    </message>
    <message>
        <source>Wczytaj</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Wczytaj dane z pliku</source>
        <translation>Gegevens uit een bestand laden</translation>
    </message>
    <message>
        <source>Zapisz dane do pliku</source>
        <translation>Gegevens in een bestand opslaan</translation>
    </message>
    <message>
        <source>Plik dat</source>
        <translation>DAT-bestand</translation>
    </message>
    <message>
        <source>Plik csv</source>
        <translation>CSV-bestand</translation>
    </message>
    <message>
        <source>Pokaż wykres i wybierz serie</source>
        <translation>Grafiek tonen en reeksen kiezen</translation>
    </message>
</context>
</TS>
