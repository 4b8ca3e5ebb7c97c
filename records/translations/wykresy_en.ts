<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>TDaneWykresow</name>
    <message>
        <source> (śr.)</source>
        <translation> (AV)</translation>
    </message>
    <message>
        <source> (min)</source>
        <translation> (Min)</translation>
    </message>
    <message>
        <source> (max)</source>
        <translation> (Max)</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Address:</translation>
    </message>
</context>
<context>
    <name>TPlikRejestracji</name>
    <message>
        <source>Otwarcie pliku "%1" nie powiodło się!</source>
        <translation>Opening of file "%1" not succeeded!</translation>
    </message>
    <message>
        <source>Nieprawidłowy format pliku rejestracji!</source>
        <translation>Invalid registration file format!</translation>
    </message>
    <message>
        <source>Plik rejestracji jest uszkodzony!</source>
        <translation>Registration file damaged!</translation>
    </message>
    <message>
        <source>Odczyt pliku "%1" nie powiódł się: plik jest krótszy niż jeden rekord.</source>
        <translation>Reading of file "%1" not succeeded: the file is shorter than one record.</translation>
    </message>
    <message>
        <source>Zapis pliku "%1" nie powiódł się!</source>
        <translation>Writing of file "%1" not succeeded!</translation>
    </message>
</context>
<context>
    <name>TEksportCsv</name>
    <message>
        <source>Grupa</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Zasilacz</source>
        <translation>Power Supply</translation>
    </message>
</context>
<context>
    <name>TPanelWykresow</name>
    <message>
        <source>Wykresy</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Zatrzymaj</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Pobierz rejestrację</source>
        <translation>Download registration</translation>
    </message>
    <message>
        <source>Wczytaj</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Wczytaj dane z pliku</source>
        <translation>Load data from a file</translation>
    </message>
    <message>
        <source>Zapisz dane do pliku</source>
        <translation>Save data to a file</translation>
    </message>
    <message>
        <source>Plik dat</source>
        <translation>DAT File</translation>
    </message>
    <message>
        <source>Plik csv</source>
        <translation>CSV File</translation>
    </message>
    <message>
        <source>Pokaż wykres i wybierz serie</source>
        <translation>Show the chart and choose its series</translation>
    </message>
</context>
</TS>
