<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="pl_PL">
<context>
    <name>TDaneWykresow</name>
    <message>
        <source> (śr.)</source>
        <translation> (prům.)</translation>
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
        <translation>Adresa:</translation>
    </message>
</context>
<context>
    <name>TPlikRejestracji</name>
    <message>
        <source>Otwarcie pliku "%1" nie powiodło się!</source>
        <translation>Otevření souboru "%1" se nezdařilo!</translation>
    </message>
    <message>
        <source>Nieprawidłowy format pliku rejestracji!</source>
        <translation>Neplatný formát souboru záznamu!</translation>
    </message>
    <message>
        <source>Plik rejestracji jest uszkodzony!</source>
        <translation>Soubor záznamu je poškozen!</translation>
    </message>
    <message>
        <source>Odczyt pliku "%1" nie powiódł się: plik jest krótszy niż jeden rekord.</source>
        <translation>Čtení souboru "%1" se nezdařilo: soubor je kratší než jeden záznam.</translation>
    </message>
    <message>
        <source>Zapis pliku "%1" nie powiódł się!</source>
        <translation>Zápis souboru "%1" se nezdařil!</translation>
    </message>
</context>
<context>
    <name>TEksportCsv</name>
    <message>
        <source>Grupa</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Zasilacz</source>
        <translation>Napájecí zdroj</translation>
    </message>
</context>
<context>
    <name>TPanelWykresow</name>
    <message>
        <source>Wykresy</source>
        <translation>Grafy</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Zatrzymaj</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Pobierz rejestrację</source>
        <translation>Stáhnout záznam</translation>
    </message>
    <message>
        <source>Wczytaj</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Wczytaj dane z pliku</source>
        <translation>Načíst data ze souboru</translation>
    </message>
    <message>
        <source>Zapisz dane do pliku</source>
        <translation>Uložit data do souboru</translation>
    </message>
    <message>
        <source>Plik dat</source>
        <translation>Soubor DAT</translation>
    </message>
    <message>
        <source>Plik csv</source>
        <translation>Soubor CSV</translation>
    </message>
    <message>
        <source>Pokaż wykres i wybierz serie</source>
        <translation>Zobrazit graf a vybrat řady</translation>
    </message>
</context>
</TS>
