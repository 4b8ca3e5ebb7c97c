<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="pl_PL">
<context>
    <name>TPodgladZasilacza</name>
    <message>
        <source>%.1fV</source>
        <translation>%.1fV</translation>
    </message>
    <message>
        <source>%.0fV</source>
        <translation>%.0fV</translation>
    </message>
    <message>
        <source>---V</source>
        <translation>---V</translation>
    </message>
    <message>
        <source>%.1fA</source>
        <translation>%.1fA</translation>
    </message>
    <message>
        <source>%.2fΩ</source>
        <translation>%.2fΩ</translation>
    </message>
    <message>
        <source>%.0f°C</source>
        <translation>%.0f°C</translation>
    </message>
    <message>
        <source>max°C</source>
        <translation>max°C</translation>
    </message>
    <message>
        <source>min°C</source>
        <translation>min°C</translation>
    </message>
    <message>
        <source>-°C</source>
        <translation>-°C</translation>
    </message>
    <message>
        <source>?V / ?A</source>
        <translation>?V / ?A</translation>
    </message>
    <message>
        <source>Zasilacz</source>
        <translation>Τροφοδοτικό</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Πίνακας ελέγχου</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>απενεργ.</translation>
    </message>
    <message>
        <source>zał.</source>
        <translation>ενεργ.</translation>
    </message>
    <message>
        <source>Wyłącz</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Załącz</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Akumulator niesprawny!</source>
        <translation>Μπαταρία ελαττωματική!</translation>
    </message>
    <message>
        <source>Akumulator sprawny.</source>
        <translation>Μπαταρία σε καλή κατάσταση.</translation>
    </message>
    <message>
        <source>Formatowanie nie powiodło się!!!</source>
        <translation>Η μορφοποίηση απέτυχε!!!</translation>
    </message>
    <message>
        <source>Zapis do niektórych komórek pamięci był niemożliwy.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή σε ορισμένα κελιά μνήμης.</translation>
    </message>
    <message>
        <source>Prawdopodobnie pamięć FLASH jest uszkodzona.</source>
        <translation>Η μνήμη FLASH πιθανώς έχει βλάβη.</translation>
    </message>
    <message>
        <source>Pamięć FLASH została prawidłowo sformatowana.</source>
        <translation>Η μνήμη FLASH μορφοποιήθηκε σωστά.</translation>
    </message>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Η λειτουργία δεν είναι διαθέσιμη.</translation>
    </message>
</context>
</TS>
