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
<context>
    <name>TDziennikRamek</name>
    <message>
        <source>nic</source>
        <translation>τίποτα</translation>
    </message>
    <message>
        <source>bajtów: %1</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>rozgłoszenie</source>
        <translation>εκπομπή</translation>
    </message>
    <message>
        <source>adres %1</source>
        <translation>διεύθ. %1</translation>
    </message>
    <message>
        <source>funkcja 0x%1, wyjątek</source>
        <translation>συνάρτηση 0x%1, εξαίρεση</translation>
    </message>
    <message>
        <source>odczyt %1 %2+%3</source>
        <translation>ανάγνωση %1 %2+%3</translation>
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
        <translation>εγγραφή holding %1+%2</translation>
    </message>
    <message>
        <source>odpowiedź na funkcję %1, bajtów danych: %2</source>
        <translation>απόκριση στη συνάρτηση %1, %2 byte δεδομένων</translation>
    </message>
    <message>
        <source>zapisano %1+%2</source>
        <translation>γράφτηκε %1+%2</translation>
    </message>
    <message>
        <source>rekordy pamięci, bajtów: %1</source>
        <translation>εγγραφές μνήμης, %1 byte</translation>
    </message>
    <message>
        <source>odczyt rekordów pamięci</source>
        <translation>ανάγνωση εγγραφών μνήμης</translation>
    </message>
    <message>
        <source>odpowiedź testu akumulatora</source>
        <translation>απόκριση δοκιμής μπαταρίας</translation>
    </message>
    <message>
        <source>test akumulatora</source>
        <translation>δοκιμή μπαταρίας</translation>
    </message>
    <message>
        <source>historia zasilacza, bajtów: %1</source>
        <translation>ιστορικό τροφοδοτικού, %1 byte</translation>
    </message>
    <message>
        <source>odczyt historii zasilacza</source>
        <translation>ανάγνωση ιστορικού τροφοδοτικού</translation>
    </message>
    <message>
        <source>funkcja 0x%1</source>
        <translation>συνάρτηση 0x%1</translation>
    </message>
    <message>
        <source>, zły CRC</source>
        <translation>, λάθος CRC</translation>
    </message>
    <message>
        <source>niedozwolona funkcja</source>
        <translation>μη επιτρεπτή συνάρτηση</translation>
    </message>
    <message>
        <source>niedozwolony adres danych</source>
        <translation>μη επιτρεπτή διεύθυνση δεδομένων</translation>
    </message>
    <message>
        <source>niedozwolona wartość danych</source>
        <translation>μη επιτρεπτή τιμή δεδομένων</translation>
    </message>
    <message>
        <source>awaria urządzenia</source>
        <translation>βλάβη συσκευής</translation>
    </message>
    <message>
        <source>urządzenie zajęte</source>
        <translation>συσκευή απασχολημένη</translation>
    </message>
    <message>
        <source>kod %1</source>
        <translation>κωδικός %1</translation>
    </message>
    <message>
        <source>dobra</source>
        <translation>εντάξει</translation>
    </message>
    <message>
        <source>wyjątek</source>
        <translation>εξαίρεση</translation>
    </message>
    <message>
        <source>błąd CRC</source>
        <translation>σφάλμα CRC</translation>
    </message>
    <message>
        <source>zły adres</source>
        <translation>λάθος διεύθυνση</translation>
    </message>
    <message>
        <source>zła długość</source>
        <translation>λάθος μήκος</translation>
    </message>
    <message>
        <source>brak odpowiedzi</source>
        <translation>λήξη χρόνου</translation>
    </message>
    <message>
        <source>powtórzenie %1</source>
        <translation>επανάληψη %1</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>σφάλμα σύνδεσης</translation>
    </message>
</context>
</TS>
