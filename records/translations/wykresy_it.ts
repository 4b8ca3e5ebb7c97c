<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="pl_PL">
<context>
    <name>TDaneWykresow</name>
    <message>
        <source> (śr.)</source>
        <translation> (med.)</translation>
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
        <translation>Indirizzo:</translation>
    </message>
</context>
<context>
    <name>TPlikRejestracji</name>
    <message>
        <source>Otwarcie pliku "%1" nie powiodło się!</source>
        <translation>Apertura del file "%1" non riuscita!</translation>
    </message>
    <message>
        <source>Nieprawidłowy format pliku rejestracji!</source>
        <translation>Formato del file di registrazione non valido!</translation>
    </message>
    <message>
        <source>Plik rejestracji jest uszkodzony!</source>
        <translation>File di registrazione danneggiato!</translation>
    </message>
    <message>
        <source>Odczyt pliku "%1" nie powiódł się: plik jest krótszy niż jeden rekord.</source>
        <translation>Lettura del file "%1" non riuscita: il file è più corto di un record.</translation>
    </message>
    <message>
        <source>Zapis pliku "%1" nie powiódł się!</source>
        <translation>Scrittura del file "%1" non riuscita!</translation>
    </message>
</context>
<context>
    <name>TEksportCsv</name>
    <message>
        <source>Grupa</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Zasilacz</source>
        <translation>Alimentatore</translation>
    </message>
</context>
<context>
    <name>TPanelWykresow</name>
    <message>
        <source>Wykresy</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Zatrzymaj</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Pobierz rejestrację</source>
        <translation>Scarica registrazione</translation>
    </message>
    <message>
        <source>Wczytaj</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Wczytaj dane z pliku</source>
        <translation>Carica i dati da un file</translation>
    </message>
    <message>
        <source>Zapisz dane do pliku</source>
        <translation>Salva i dati in un file</translation>
    </message>
    <message>
        <source>Plik dat</source>
        <translation>File DAT</translation>
    </message>
    <message>
        <source>Plik csv</source>
        <translation>File CSV</translation>
    </message>
    <message>
        <source>Pokaż wykres i wybierz serie</source>
        <translation>Mostra il grafico e scegli le serie</translation>
    </message>
</context>
</TS>
