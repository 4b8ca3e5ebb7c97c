<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="pl_PL">
<context>
    <name>TDaneWykresow</name>
    <message>
        <source> (śr.)</source>
        <translation> (gj.sn.)</translation>
    </message>
    <message>
        <source> (min)</source>
        <translation> (min)</translation>
    </message>
    <message>
        <source> (max)</source>
        <translation> (maks)</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Adresse:</translation>
    </message>
</context>
<context>
    <name>TPlikRejestracji</name>
    <message>
        <source>Otwarcie pliku "%1" nie powiodło się!</source>
        <translation>Åpning av filen "%1" mislyktes!</translation>
    </message>
    <message>
        <source>Nieprawidłowy format pliku rejestracji!</source>
        <translation>Ugyldig format på registreringsfilen!</translation>
    </message>
    <message>
        <source>Plik rejestracji jest uszkodzony!</source>
        <translation>Registreringsfilen er skadet!</translation>
    </message>
    <message>
        <source>Odczyt pliku "%1" nie powiódł się: plik jest krótszy niż jeden rekord.</source>
        <translation>Lesing av filen "%1" mislyktes: filen er kortere enn én post.</translation>
    </message>
    <message>
        <source>Zapis pliku "%1" nie powiódł się!</source>
        <translation>Skriving av filen "%1" mislyktes!</translation>
    </message>
</context>
<context>
    <name>TEksportCsv</name>
    <message>
        <source>Grupa</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Zasilacz</source>
        <translation>Strømforsyning</translation>
    </message>
</context>
<context>
    <name>TPanelWykresow</name>
    <message>
        <source>Wykresy</source>
        <translation>Diagrammer</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Historikk</translation>
    </message>
    <message>
        <source>Zatrzymaj</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Pobierz rejestrację</source>
        <translation>Last ned registrering</translation>
    </message>
    <message>
        <source>Wczytaj</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Wczytaj dane z pliku</source>
        <translation>Åpne data fra en fil</translation>
    </message>
    <message>
        <source>Zapisz dane do pliku</source>
        <translation>Lagre data i en fil</translation>
    </message>
    <message>
        <source>Plik dat</source>
        <translation>DAT-fil</translation>
    </message>
    <message>
        <source>Plik csv</source>
        <translation>CSV-fil</translation>
    </message>
    <message>
        <source>Pokaż wykres i wybierz serie</source>
        <translation>Vis diagrammet og velg seriene</translation>
    </message>
</context>
</TS>
