<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="pl_PL">
<context>
    <name>TModelFloty</name>
    <message>
        <source>Grupa</source>
        <translation>Ομάδα</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Οικογένεια</translation>
    </message>
    <message>
        <source>Tabliczka</source>
        <translation>Πινακίδα</translation>
    </message>
    <message>
        <source>Stan</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Sieć</source>
        <translation>Δίκτυο</translation>
    </message>
    <message>
        <source>U aku</source>
        <translation>U μπατ</translation>
    </message>
    <message>
        <source>R aku</source>
        <translation>R μπατ</translation>
    </message>
    <message>
        <source>I wyj</source>
        <translation>I εξ</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>Wiek danych</source>
        <translation>Ηλικία δεδομένων</translation>
    </message>
    <message>
        <source>Jakość łącza</source>
        <translation>Ποιότητα σύνδεσης</translation>
    </message>
</context>
<context>
    <name>TFormFlota</name>
    <message>
        <source>Szukaj: grupa, nazwa, rodzina, stan…</source>
        <translation>Αναζήτηση: ομάδα, όνομα, οικογένεια, κατάσταση…</translation>
    </message>
    <message>
        <source>Tylko problemy</source>
        <translation>Μόνο προβλήματα</translation>
    </message>
    <message>
        <source>Podgląd wszystkich</source>
        <translation>Προεπισκόπηση όλων</translation>
    </message>
    <message>
        <source>Włącza podgląd wszystkich zasilaczy, a gdy wszystkie go mają, wyłącza go wszystkim.</source>
        <translation>Ενεργοποιεί την προεπισκόπηση όλων των τροφοδοτικών ή, όταν την έχουν όλα, την απενεργοποιεί σε όλα.</translation>
    </message>
    <message>
        <source>jest</source>
        <translation>υπάρχει</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>λείπει</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 δ</translation>
    </message>
</context>
<context>
    <name>TPowiadomienia</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Zasilacz przestał odpowiadać.</source>
        <translation>Το τροφοδοτικό σταμάτησε να απαντά.</translation>
    </message>
    <message>
        <source>Zasilacz zgłasza problem.</source>
        <translation>Το τροφοδοτικό αναφέρει πρόβλημα.</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Εμφάνιση</translation>
    </message>
</context>
</TS>
