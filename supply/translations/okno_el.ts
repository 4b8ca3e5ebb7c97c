<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="pl_PL">
<context>
    <name>TFormZasilacz</name>
    <message>
        <source>Podgląd</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Wykresy</source>
        <translation>Γραφήματα</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Ιστορικό</translation>
    </message>
    <message>
        <source>Włącza i wyłącza podgląd na żywo</source>
        <translation>Ενεργοποιεί και απενεργοποιεί τη ζωντανή προεπισκόπηση</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Ustawienia połączenia</source>
        <translation>Ρυθμίσεις σύνδεσης</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Κατάσταση σύνδεσης</translation>
    </message>
    <message>
        <source>Brak odpowiedzi zasilacza.</source>
        <translation>Δεν υπάρχει απάντηση από το τροφοδοτικό.</translation>
    </message>
    <message>
        <source>Sprawdź kabel i ustawienia transmisji.</source>
        <translation>Ελέγξτε το καλώδιο και τις ρυθμίσεις μετάδοσης.</translation>
    </message>
    <message>
        <source>Błędna odpowiedź zasilacza.</source>
        <translation>Λανθασμένη απάντηση του τροφοδοτικού.</translation>
    </message>
    <message>
        <source>Brak połączenia z portem </source>
        <translation>Δεν υπάρχει σύνδεση με τη θύρα </translation>
    </message>
    <message>
        <source>Dostęp do sieci jest zablokowany.</source>
        <translation>Η πρόσβαση στο δίκτυο είναι αποκλεισμένη.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10053</comment>
        <translation>Η σύνδεση διακόπηκε από το λογισμικό.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10054</comment>
        <translation>Η σύνδεση επαναφέρθηκε από το απομακρυσμένο άκρο.</translation>
    </message>
    <message>
        <source>Poprzednia próba zestawienia połączenia nie powiodła się.</source>
        <translation>Λήξη χρόνου σύνδεσης.</translation>
    </message>
    <message>
        <source>Odmowa połączenia do sieci.</source>
        <translation>Η σύνδεση απορρίφθηκε.</translation>
    </message>
    <message>
        <source>Brak połączenia do sieci.</source>
        <translation>Δεν υπάρχει διαδρομή προς τον κεντρικό υπολογιστή.</translation>
    </message>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Άγνωστη εξαίρεση</translation>
    </message>
</context>
</TS>
