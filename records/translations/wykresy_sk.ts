<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="pl_PL">
<context>
    <name>TDaneWykresow</name>
    <message>
        <source> (śr.)</source>
        <translation> (priem.)</translation>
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
        <translation>Otvorenie súboru "%1" sa nepodarilo!</translation>
    </message>
    <message>
        <source>Nieprawidłowy format pliku rejestracji!</source>
        <translation>Neplatný formát súboru záznamu!</translation>
    </message>
    <message>
        <source>Plik rejestracji jest uszkodzony!</source>
        <translation>Súbor záznamu je poškodený!</translation>
    </message>
    <message>
        <source>Odczyt pliku "%1" nie powiódł się: plik jest krótszy niż jeden rekord.</source>
        <translation>Čítanie súboru "%1" sa nepodarilo: súbor je kratší ako jeden záznam.</translation>
    </message>
    <message>
        <source>Zapis pliku "%1" nie powiódł się!</source>
        <translation>Zápis súboru "%1" sa nepodaril!</translation>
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
        <translation>Napájací zdroj</translation>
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
        <translation>História</translation>
    </message>
    <message>
        <source>Zatrzymaj</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Pobierz rejestrację</source>
        <translation>Stiahnuť záznam</translation>
    </message>
    <message>
        <source>Wczytaj</source>
        <translation>Načítať</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Wczytaj dane z pliku</source>
        <translation>Načítať údaje zo súboru</translation>
    </message>
    <message>
        <source>Zapisz dane do pliku</source>
        <translation>Uložiť údaje do súboru</translation>
    </message>
    <message>
        <source>Plik dat</source>
        <translation>Súbor DAT</translation>
    </message>
    <message>
        <source>Plik csv</source>
        <translation>Súbor CSV</translation>
    </message>
    <message>
        <source>Pokaż wykres i wybierz serie</source>
        <translation>Zobraziť graf a vybrať rady</translation>
    </message>
</context>
</TS>
