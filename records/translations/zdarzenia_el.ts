<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="pl_PL">
<context>
    <name>OpisZdarzenia</name>
    <message>
        <source>Brak zasilania AC</source>
        <translation>Διακοπή τροφοδοσίας AC</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX</source>
        <translation>Βλάβη ασφάλειας AUX</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX1</source>
        <translation>Βλάβη ασφάλειας AUX1</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik BAT</source>
        <translation>Βλάβη ασφάλειας BAT</translation>
    </message>
    <message>
        <source>Przeciążenie wyjścia</source>
        <translation>Υπερφόρτωση εξόδου</translation>
    </message>
    <message>
        <source>Akumulator niesprawny</source>
        <translation>Βλάβη μπαταρίας</translation>
    </message>
    <message>
        <source>Akumulator niedoładowany</source>
        <translation>Μπαταρία υποφορτισμένη</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX</source>
        <translation>Υψηλή τάση AUX</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX1</source>
        <translation>Υψηλή τάση AUX1</translation>
    </message>
    <message>
        <source>Wysokie napięcie akumulatora</source>
        <translation>Υψηλή τάση μπαταρίας</translation>
    </message>
    <message>
        <source>Uszk. obwodu ładowania</source>
        <translation>Βλάβη κυκλώματος φόρτισης</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX</source>
        <translation>Χαμηλή τάση AUX</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX1</source>
        <translation>Χαμηλή τάση AUX1</translation>
    </message>
    <message>
        <source>Niskie napięcie akumulatora</source>
        <translation>Χαμηλή τάση μπαταρίας</translation>
    </message>
    <message>
        <source>Niskie nap.aku.- wyłączenie</source>
        <translation>Χαμηλή τάση μπατ. - αποσύνδεση</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXT</source>
        <translation>Εξωτερική είσοδος EXT</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXTi</source>
        <translation>Εξωτερική είσοδος EXTi</translation>
    </message>
    <message>
        <source>Pokrywa zasil. otwarta</source>
        <translation>Κάλυμμα τροφοδοτικού ανοιχτό</translation>
    </message>
    <message>
        <source>Pokrywa zasil. zamknięta</source>
        <translation>Κάλυμμα τροφοδοτικού κλειστό</translation>
    </message>
    <message>
        <source>Uszk. wewn. zasilacza</source>
        <translation>Εσωτερική βλάβη τροφοδοτικού</translation>
    </message>
    <message>
        <source>Uszkodzenie wewn. zasilacza</source>
        <translation>Εσωτερική βλάβη τροφοδοτικού</translation>
    </message>
    <message>
        <source>Brak komunikacji</source>
        <translation>Απουσία επικοινωνίας</translation>
    </message>
    <message>
        <source>Uszkodzenie pulpitu</source>
        <translation>Βλάβη πίνακα ελέγχου</translation>
    </message>
    <message>
        <source>Dostęp odblokowany</source>
        <translation>Ξεκλείδωμα πρόσβασης</translation>
    </message>
    <message>
        <source>Start zasilacza</source>
        <translation>Εκκίνηση τροφοδοτικού</translation>
    </message>
    <message>
        <source>Powrót zasilania AC</source>
        <translation>Επαναφορά τροφοδοσίας AC</translation>
    </message>
    <message>
        <source>Bezp. AUX wymieniony</source>
        <translation>Αντικατάσταση ασφάλειας AUX</translation>
    </message>
    <message>
        <source>Bezp. AUX1 wymieniony</source>
        <translation>Αντικατάσταση ασφάλειας AUX1</translation>
    </message>
    <message>
        <source>Bezp. BAT wymieniony</source>
        <translation>Αντικατάσταση ασφάλειας BAT</translation>
    </message>
    <message>
        <source>Akumulator sprawny</source>
        <translation>Μπαταρία εντάξει</translation>
    </message>
    <message>
        <source>Test aku. - START</source>
        <translation>Έλεγχος μπαταρίας - START</translation>
    </message>
    <message>
        <source>Nieznany błąd</source>
        <translation>Άγνωστο σφάλμα</translation>
    </message>
    <message>
        <source>Awaria czujnika Tbat</source>
        <translation>Βλάβη αισθητήρα Tbat</translation>
    </message>
    <message>
        <source>Awaria czujnika Tpsu</source>
        <translation>Βλάβη αισθητήρα Tpsu</translation>
    </message>
    <message>
        <source>Wysoka temperatura akumulatora</source>
        <translation>Υψηλή θερμοκρασία μπαταρίας</translation>
    </message>
    <message>
        <source>Wysoka temperatura zasilacza</source>
        <translation>Υψηλή θερμοκρασία τροφοδοτικού</translation>
    </message>
    <message>
        <source>Brak akumulatora</source>
        <translation>Απουσία μπαταρίας</translation>
    </message>
    <message>
        <source>Wysoka rezyst. obw. aku.</source>
        <translation>Υψηλή αντίσ. κυκλ. μπαταρίας</translation>
    </message>
    <message>
        <source>Wysokie napięcie AC</source>
        <translation>Υψηλή τάση AC</translation>
    </message>
    <message>
        <source>Niskie napięcie AC</source>
        <translation>Χαμηλή τάση AC</translation>
    </message>
    <message>
        <source>Akumulator podłączony</source>
        <translation>Μπαταρία συνδεδεμένη</translation>
    </message>
    <message>
        <source>Temperatura akumulatora OK</source>
        <translation>Θερμοκρασία μπαταρίας εντάξει</translation>
    </message>
    <message>
        <source>Napięcie AC prawidłowe</source>
        <translation>Τάση AC εντάξει</translation>
    </message>
    <message>
        <source>Wyjście EXTo załączone</source>
        <translation>Έξοδος EXTo ενεργή</translation>
    </message>
    <message>
        <source>Wyjście EXTo wyłączone</source>
        <translation>Έξοδος EXTo ανενεργή</translation>
    </message>
    <message>
        <source>Prąd Imax_a przekroczony</source>
        <translation>Υπέρβαση ρεύματος Imax_a</translation>
    </message>
    <message>
        <source>Prąd zmalał poniżej Imax_a</source>
        <translation>Το Iaux έπεσε κάτω από Imax_a</translation>
    </message>
    <message>
        <source>Temperatura zasilacza OK</source>
        <translation>Θερμοκρασία τροφοδοτικού εντάξει</translation>
    </message>
    <message>
        <source>Opis awarii</source>
        <translation>Περιγραφή βλάβης</translation>
    </message>
    <message>
        <source>Opis zdarzenia</source>
        <translation>Περιγραφή συμβάντος</translation>
    </message>
</context>
</TS>
