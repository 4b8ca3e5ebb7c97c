<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="pl_PL">
<context>
    <name>TStore</name>
    <message>
        <source>Zapis do magazynu %1 nie powiódł się: %2. Dane czekają w pamięci.</source>
        <translation>Η εγγραφή στην αποθήκη %1 απέτυχε: %2. Τα δεδομένα περιμένουν στη μνήμη.</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu magazynu %1.</source>
        <translation>Δεν είναι δυνατή η δημιουργία του φακέλου της αποθήκης %1.</translation>
    </message>
    <message>
        <source>Nie można utworzyć blokady magazynu %1: %2.</source>
        <translation>Δεν είναι δυνατή η δημιουργία του κλειδώματος της αποθήκης %1: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 jest już zapisywany przez inny proces (pid %2); drugi zapisujący nie zostanie uruchomiony.</source>
        <translation>Στην αποθήκη %1 γράφει ήδη άλλη διεργασία (pid %2)· δεύτερος εγγραφέας δεν θα ξεκινήσει.</translation>
    </message>
    <message>
        <source>Plik %1 nie jest magazynem albo jest uszkodzony: %2.</source>
        <translation>Το αρχείο %1 δεν είναι αποθήκη ή είναι κατεστραμμένο: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 ma nieznaną wersję %2 (ten program zna %3).</source>
        <translation>Η αποθήκη %1 έχει άγνωστη έκδοση %2 (αυτό το πρόγραμμα γνωρίζει την %3).</translation>
    </message>
    <message>
        <source>Nie można otworzyć magazynu %1: %2.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα της αποθήκης %1: %2.</translation>
    </message>
    <message>
        <source>Nie można uaktualnić magazynu %1: %2.</source>
        <translation>Δεν είναι δυνατή η αναβάθμιση της αποθήκης %1: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 nie istnieje.</source>
        <translation>Η αποθήκη %1 δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Magazyn nie jest otwarty.</source>
        <translation>Η αποθήκη δεν είναι ανοιχτή.</translation>
    </message>
    <message>
        <source>W magazynie nie ma takiego zasilacza.</source>
        <translation>Δεν υπάρχει τέτοιο τροφοδοτικό στην αποθήκη.</translation>
    </message>
    <message>
        <source>Nazwa wskazuje zasilacze kilku grup; podaj też grupę.</source>
        <translation>Το όνομα αντιστοιχεί σε τροφοδοτικά πολλών ομάδων· δώστε και την ομάδα.</translation>
    </message>
    <message>
        <source>W magazynie nie ma rekordów tego zbioru w podanym okresie.</source>
        <translation>Η αποθήκη δεν έχει εγγραφές αυτού του συνόλου στη δοσμένη περίοδο.</translation>
    </message>
</context>
</TS>
