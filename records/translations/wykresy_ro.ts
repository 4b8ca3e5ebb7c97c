<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="pl_PL">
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
        <translation>Adresă:</translation>
    </message>
</context>
<context>
    <name>TPlikRejestracji</name>
    <message>
        <source>Otwarcie pliku "%1" nie powiodło się!</source>
        <translation>Deschiderea fișierului "%1" a eșuat!</translation>
    </message>
    <message>
        <source>Nieprawidłowy format pliku rejestracji!</source>
        <translation>Format nevalid al fișierului de înregistrare!</translation>
    </message>
    <message>
        <source>Plik rejestracji jest uszkodzony!</source>
        <translation>Fișierul de înregistrare este deteriorat!</translation>
    </message>
    <message>
        <source>Odczyt pliku "%1" nie powiódł się: plik jest krótszy niż jeden rekord.</source>
        <translation>Citirea fișierului "%1" a eșuat: fișierul este mai scurt decât o înregistrare.</translation>
    </message>
    <message>
        <source>Zapis pliku "%1" nie powiódł się!</source>
        <translation>Scrierea fișierului "%1" a eșuat!</translation>
    </message>
</context>
<context>
    <name>TEksportCsv</name>
    <message>
        <source>Grupa</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Zasilacz</source>
        <translation>Sursă de alimentare</translation>
    </message>
</context>
<context>
    <name>TPanelWykresow</name>
    <message>
        <source>Wykresy</source>
        <translation>Grafice</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Istoric</translation>
    </message>
    <message>
        <source>Zatrzymaj</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Pobierz rejestrację</source>
        <translation>Descarcă înregistrarea</translation>
    </message>
    <message>
        <source>Wczytaj</source>
        <translation>Încarcă</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Wczytaj dane z pliku</source>
        <translation>Încarcă datele dintr-un fișier</translation>
    </message>
    <message>
        <source>Zapisz dane do pliku</source>
        <translation>Salvează datele într-un fișier</translation>
    </message>
    <message>
        <source>Plik dat</source>
        <translation>Fișier DAT</translation>
    </message>
    <message>
        <source>Plik csv</source>
        <translation>Fișier CSV</translation>
    </message>
    <message>
        <source>Pokaż wykres i wybierz serie</source>
        <translation>Afișează graficul și alege seriile</translation>
    </message>
</context>
</TS>
