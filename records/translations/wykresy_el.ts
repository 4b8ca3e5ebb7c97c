<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="pl_PL">
<context>
    <name>TDaneWykresow</name>
    <message>
        <source> (śr.)</source>
        <translation> (μ.ό.)</translation>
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
        <translation>Διεύθυνση:</translation>
    </message>
</context>
<context>
    <name>TPlikRejestracji</name>
    <message>
        <source>Otwarcie pliku "%1" nie powiodło się!</source>
        <translation>Το άνοιγμα του αρχείου "%1" απέτυχε!</translation>
    </message>
    <message>
        <source>Nieprawidłowy format pliku rejestracji!</source>
        <translation>Μη έγκυρη μορφή αρχείου καταγραφής!</translation>
    </message>
    <message>
        <source>Plik rejestracji jest uszkodzony!</source>
        <translation>Το αρχείο καταγραφής είναι κατεστραμμένο!</translation>
    </message>
    <message>
        <source>Odczyt pliku "%1" nie powiódł się: plik jest krótszy niż jeden rekord.</source>
        <translation>Η ανάγνωση του αρχείου "%1" απέτυχε: το αρχείο είναι μικρότερο από μία εγγραφή.</translation>
    </message>
    <message>
        <source>Zapis pliku "%1" nie powiódł się!</source>
        <translation>Η εγγραφή του αρχείου "%1" απέτυχε!</translation>
    </message>
</context>
<context>
    <name>TEksportCsv</name>
    <message>
        <source>Grupa</source>
        <translation>Ομάδα</translation>
    </message>
    <message>
        <source>Zasilacz</source>
        <translation>Τροφοδοτικό</translation>
    </message>
</context>
<context>
    <name>TPanelWykresow</name>
    <message>
        <source>Wykresy</source>
        <translation>Γραφήματα</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Ιστορικό</translation>
    </message>
    <message>
        <source>Zatrzymaj</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Pobierz rejestrację</source>
        <translation>Λήψη καταγραφής</translation>
    </message>
    <message>
        <source>Wczytaj</source>
        <translation>Φόρτωση</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Wczytaj dane z pliku</source>
        <translation>Φόρτωση δεδομένων από αρχείο</translation>
    </message>
    <message>
        <source>Zapisz dane do pliku</source>
        <translation>Αποθήκευση δεδομένων σε αρχείο</translation>
    </message>
    <message>
        <source>Plik dat</source>
        <translation>Αρχείο DAT</translation>
    </message>
    <message>
        <source>Plik csv</source>
        <translation>Αρχείο CSV</translation>
    </message>
    <message>
        <source>Pokaż wykres i wybierz serie</source>
        <translation>Εμφάνιση γραφήματος και επιλογή σειρών</translation>
    </message>
</context>
</TS>
