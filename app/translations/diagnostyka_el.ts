<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="pl_PL">
<context>
    <name>TModelRamek</name>
    <message>
        <source>Czas</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Kierunek</source>
        <translation>Κατεύθυνση</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Ramka</source>
        <translation>Πλαίσιο</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Αποτέλεσμα</translation>
    </message>
</context>
<context>
    <name>TOknoDiagnostyki</name>
    <message>
        <source>Diagnostyka łącza %1</source>
        <translation>Διάγνωση σύνδεσης %1</translation>
    </message>
    <message>
        <source>Zapytania:</source>
        <translation>Αιτήματα:</translation>
    </message>
    <message>
        <source>Dobre odpowiedzi:</source>
        <translation>Σωστές απαντήσεις:</translation>
    </message>
    <message>
        <source>Brak odpowiedzi:</source>
        <translation>Χωρίς απάντηση:</translation>
    </message>
    <message>
        <source>Błędy CRC:</source>
        <translation>Σφάλματα CRC:</translation>
    </message>
    <message>
        <source>Zły adres:</source>
        <translation>Λάθος διεύθυνση:</translation>
    </message>
    <message>
        <source>Odpowiedzi z wyjątkiem:</source>
        <translation>Απαντήσεις εξαίρεσης:</translation>
    </message>
    <message>
        <source>Powtórzenia:</source>
        <translation>Επαναλήψεις:</translation>
    </message>
    <message>
        <source>Błędy łącza:</source>
        <translation>Σφάλματα σύνδεσης:</translation>
    </message>
    <message>
        <source>Połączenia:</source>
        <translation>Συνδέσεις:</translation>
    </message>
    <message>
        <source>Filtr adresu:</source>
        <translation>Φίλτρο διεύθυνσης:</translation>
    </message>
    <message>
        <source>wszystkie</source>
        <translation>όλες</translation>
    </message>
    <message>
        <source>Wstrzymaj</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <translation>Αποθήκευση…</translation>
    </message>
    <message>
        <source>Łącze zostało zamknięte; pokazane są jego ostatnie dane.</source>
        <translation>Η σύνδεση έκλεισε· εμφανίζονται τα τελευταία της δεδομένα.</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: min %1 ms, średnio %2 ms, max %3 ms</source>
        <translation>Χρόνος απάντησης: ελάχ. %1 ms, μέσος %2 ms, μέγ. %3 ms</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: jeszcze żadnej odpowiedzi</source>
        <translation>Χρόνος απάντησης: καμία απάντηση ακόμη</translation>
    </message>
    <message>
        <source>Dziennik wstrzymany; czekające ramki: %1.</source>
        <translation>Το αρχείο σε παύση· πλαίσια σε αναμονή: %1.</translation>
    </message>
    <message>
        <source>Ramki w dzienniku: %1 (najwyżej %2).</source>
        <translation>Πλαίσια στο αρχείο: %1 (το πολύ %2).</translation>
    </message>
    <message>
        <source>Pliki tekstowe (*.txt);;Wszystkie pliki (*)</source>
        <translation>Αρχεία κειμένου (*.txt);;Όλα τα αρχεία (*)</translation>
    </message>
</context>
</TS>
