<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="pl_PL">
<context>
    <name>PoradaPortu</name>
    <message>
        <source>Przypisz urządzenie do portu w sekcji [Porty] pliku Vantrel.ini, np. COM3=/dev/ttyUSB0.</source>
        <translation>Αντιστοιχίστε συσκευή στη θύρα στην ενότητα [Porty] του Vantrel.ini, π.χ. COM3=/dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>Urządzenie %1 nie istnieje: sprawdź, czy konwerter USB jest podłączony.</source>
        <translation>Η συσκευή %1 δεν υπάρχει: ελέγξτε ότι ο μετατροπέας USB είναι συνδεδεμένος.</translation>
    </message>
    <message>
        <source>Brak uprawnień do %1: sudo usermod -aG %2 $USER, potem zaloguj się ponownie.</source>
        <translation>Δεν υπάρχει δικαίωμα για %1: εκτελέστε sudo usermod -aG %2 $USER και συνδεθείτε ξανά.</translation>
    </message>
</context>
</TS>
