<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="pl_PL">
<context>
    <name>TTabeleHistorii</name>
    <message>
        <source>zał.</source>
        <translation>ενεργ.</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>ανενεργ.</translation>
    </message>
    <message>
        <source>zwarte</source>
        <translation>κλειστό</translation>
    </message>
    <message>
        <source>otwarte</source>
        <translation>ανοιχτό</translation>
    </message>
    <message>
        <source>*wszystkie*</source>
        <translation>*όλα*</translation>
    </message>
    <message>
        <source>Data i czas</source>
        <translation>Ημερομηνία και ώρα</translation>
    </message>
    <message>
        <source>Flagi awarii</source>
        <translation>Σημαίες βλαβών</translation>
    </message>
    <message>
        <source>Czas od zdarzenia</source>
        <translation>Χρόνος από το συμβάν</translation>
    </message>
    <message>
        <source>Uac (min)</source>
        <translation>Uac (min)</translation>
    </message>
    <message>
        <source>Uac (max)</source>
        <translation>Uac (max)</translation>
    </message>
    <message>
        <source>Uaux1 (min)</source>
        <translation>Uaux1 (min)</translation>
    </message>
    <message>
        <source>Uaux1 (max)</source>
        <translation>Uaux1 (max)</translation>
    </message>
    <message>
        <source>Uaux2 (min)</source>
        <translation>Uaux2 (min)</translation>
    </message>
    <message>
        <source>Uaux2 (max)</source>
        <translation>Uaux2 (max)</translation>
    </message>
    <message>
        <source>Iaux (min)</source>
        <translation>Iaux (min)</translation>
    </message>
    <message>
        <source>Iaux (max)</source>
        <translation>Iaux (max)</translation>
    </message>
    <message>
        <source>Ubat (min)</source>
        <translation>Ubat (min)</translation>
    </message>
    <message>
        <source>Ubat (max)</source>
        <translation>Ubat (max)</translation>
    </message>
    <message>
        <source>Tbat (min)</source>
        <translation>Tbat (min)</translation>
    </message>
    <message>
        <source>Tbat (max)</source>
        <translation>Tbat (max)</translation>
    </message>
    <message>
        <source>Uaux (śr.)</source>
        <translation>Uaux (μ.ό.)</translation>
    </message>
    <message>
        <source>Iaux (śr.)</source>
        <translation>Iaux (μ.ό.)</translation>
    </message>
</context>
<context>
    <name>TPobieracz</name>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Η λειτουργία δεν είναι διαθέσιμη.</translation>
    </message>
    <message>
        <source>Urządzenie nie odpowiada.</source>
        <translation>Η συσκευή δεν αποκρίνεται.</translation>
    </message>
    <message>
        <source>Błędne odpowiedzi urządzenia.</source>
        <translation>Η συσκευή στέλνει εσφαλμένες απαντήσεις.</translation>
    </message>
    <message>
        <source>Połączenie przerwane.</source>
        <translation>Η σύνδεση διακόπηκε.</translation>
    </message>
    <message>
        <source>Nieznany typ urządzenia (słowo identyfikacji 0x%1).</source>
        <translation>Άγνωστος τύπος συσκευής (λέξη αναγνώρισης 0x%1).</translation>
    </message>
    <message>
        <source>Urządzenie nie przekazało danych.</source>
        <translation>Η συσκευή δεν έστειλε δεδομένα.</translation>
    </message>
</context>
<context>
    <name>TPanelHistorii</name>
    <message>
        <source>Zatrzymaj</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Pobierz historię</source>
        <translation>Λήψη ιστορικού</translation>
    </message>
    <message>
        <source>Historia pulpitu</source>
        <translation>Ιστορικό πίνακα χειρισμού</translation>
    </message>
    <message>
        <source>Historia zasilacza</source>
        <translation>Ιστορικό τροφοδοτικού</translation>
    </message>
    <message>
        <source>Przełącz między historią pulpitu LCD a historią zasilacza</source>
        <translation>Εναλλαγή μεταξύ ιστορικού του πίνακα LCD και ιστορικού του τροφοδοτικού</translation>
    </message>
    <message>
        <source>Filtr:</source>
        <translation>Φίλτρο:</translation>
    </message>
    <message>
        <source>Informacje o danych</source>
        <translation>Πληροφορίες δεδομένων</translation>
    </message>
</context>
</TS>
