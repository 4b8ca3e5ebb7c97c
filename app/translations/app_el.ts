<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="pl_PL">
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Zasilacze</source>
        <translation>Τροφοδοτικά</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>Νέο τροφοδοτικό</translation>
    </message>
    <message>
        <source>Wczytaj ustawienia</source>
        <translation>Άνοιγμα ρυθμίσεων</translation>
    </message>
    <message>
        <source>Zapisz ustawienia</source>
        <translation>Αποθήκευση ρυθμίσεων</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Okna</source>
        <translation>Παράθυρα</translation>
    </message>
    <message>
        <source>Poziomo</source>
        <translation>Οριζόντια διάταξη</translation>
    </message>
    <message>
        <source>Pionowo</source>
        <translation>Κάθετη διάταξη</translation>
    </message>
    <message>
        <source>Wyrównaj</source>
        <translation>Στοίχιση</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Lista awarii GARNET</source>
        <translation>Λίστα βλαβών GARNET</translation>
    </message>
    <message>
        <source>Lista zdarzeń EN54</source>
        <translation>Λίστα συμβάντων EN54</translation>
    </message>
    <message>
        <source>O programie...</source>
        <translation>Σχετικά...</translation>
    </message>
    <message>
        <source>Ten zasilacz nie jest podłączony do żadnego łącza.</source>
        <translation>Αυτό το τροφοδοτικό δεν είναι συνδεδεμένο σε καμία σύνδεση.</translation>
    </message>
    <message>
        <source>Flota</source>
        <translation>Στόλος</translation>
    </message>
    <message>
        <source>Preferencje…</source>
        <translation>Προτιμήσεις…</translation>
    </message>
    <message>
        <source>Ustawienia zasilaczy zmieniły się od ostatniego zapisu. Zapisać zmiany?</source>
        <translation>Οι ρυθμίσεις των τροφοδοτικών άλλαξαν από την τελευταία αποθήκευση. Αποθήκευση των αλλαγών;</translation>
    </message>
    <message>
        <source>Plik nie istnieje.</source>
        <translation>Το αρχείο δεν υπάρχει.</translation>
    </message>
    <message>
        <source>To jest folder, nie plik.</source>
        <translation>Πρόκειται για φάκελο, όχι για αρχείο.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku ustawień %1:</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου ρυθμίσεων %1:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku rejestracji %1:</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου καταγραφής %1:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1: program otwiera pliki ustawień (*.vtl) i rejestracji (*.dat).</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου %1: το πρόγραμμα ανοίγει αρχεία ρυθμίσεων (*.vtl) και καταγραφής (*.dat).</translation>
    </message>
    <message>
        <source>Naraz otwiera się jeden plik ustawień. Nie otwarto:</source>
        <translation>Ανοίγει μόνο ένα αρχείο ρυθμίσεων κάθε φορά. Δεν άνοιξαν:</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>O programie</source>
        <translation>Σχετικά με το πρόγραμμα</translation>
    </message>
    <message>
        <source>wersja</source>
        <translation>έκδοση</translation>
    </message>
</context>
<context>
    <name>TAplikacja</name>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Άγνωστη εξαίρεση</translation>
    </message>
</context>
<context>
    <name>TDlgPreferencje</name>
    <message>
        <source>Preferencje</source>
        <translation>Προτιμήσεις</translation>
    </message>
    <message>
        <source>&amp;Powiadomienia na pulpicie o zasilaczach w awarii lub bez odpowiedzi</source>
        <translation>&amp;Ειδοποιήσεις επιφάνειας εργασίας για τροφοδοτικά σε βλάβη ή χωρίς απόκριση</translation>
    </message>
    <message>
        <source>&amp;Magazyn historii monitora (pusty: program zapisuje własny):</source>
        <translation>&amp;Αποθήκη ιστορικού του monitor (κενό: το πρόγραμμα καταγράφει τη δική του):</translation>
    </message>
</context>
</TS>
