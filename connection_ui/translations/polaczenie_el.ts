<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="pl_PL">
<context>
    <name>TDlgModbusKonfig</name>
    <message>
        <source>Konfiguracja połączenia</source>
        <translation>Ρυθμίσεις σύνδεσης</translation>
    </message>
    <message>
        <source> Zasilacz </source>
        <translation> Τροφοδοτικό </translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Διεύθυνση:</translation>
    </message>
    <message>
        <source>Okres odświeżania podglądu [ms]:</source>
        <translation>Περίοδος ανανέωσης προβολής [ms]:</translation>
    </message>
    <message>
        <source> Połączenie </source>
        <translation> Σύνδεση </translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Adres TCP:</source>
        <translation>Διεύθυνση TCP:</translation>
    </message>
    <message>
        <source>Szybkość transmisji:</source>
        <translation>Ταχύτητα μετάδοσης:</translation>
    </message>
    <message>
        <source>Port TCP:</source>
        <translation>Θύρα TCP:</translation>
    </message>
    <message>
        <source>Kontrola parzystości:</source>
        <translation>Ισοτιμία:</translation>
    </message>
    <message>
        <source>Port diagnostyki:</source>
        <translation>Θύρα διάγνωσης:</translation>
    </message>
    <message>
        <source>Czas na odpowiedź [ms]:</source>
        <translation>Χρόνος απόκρισης [ms]:</translation>
    </message>
    <message>
        <source>Przerwa między transm. [ms]:</source>
        <translation>Παύση μεταξύ μεταδόσεων [ms]:</translation>
    </message>
    <message>
        <source>Liczba retransmisji:</source>
        <translation>Αριθμός επαναλήψεων:</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>καμία</translation>
    </message>
    <message>
        <source>nieparzyst.</source>
        <translation>περιττή</translation>
    </message>
    <message>
        <source>parzystość</source>
        <translation>άρτια</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Adres w sieci RS485</source>
        <translation>Διεύθυνση στο δίκτυο RS485</translation>
    </message>
    <message>
        <source>Okres pomiędzy komendami cyklicznymi</source>
        <translation>Περίοδος μεταξύ κυκλικών εντολών</translation>
    </message>
    <message>
        <source>Numer portu COM</source>
        <translation>Αριθμός θύρας COM</translation>
    </message>
    <message>
        <source>Nazwa domeny lub adres IP</source>
        <translation>Όνομα τομέα ή διεύθυνση IP</translation>
    </message>
    <message>
        <source>Port TCP/IP do komunikacji</source>
        <translation>Θύρα TCP/IP για την επικοινωνία</translation>
    </message>
    <message>
        <source>Port TCP/IP do diagnostyki</source>
        <translation>Θύρα TCP/IP για τη διάγνωση</translation>
    </message>
    <message>
        <source>Czas oczekiwania na odpowiedź urządzenia</source>
        <translation>Χρόνος αναμονής για την απόκριση της συσκευής</translation>
    </message>
    <message>
        <source>Czas zwłoki przed nadaniem komendy</source>
        <translation>Καθυστέρηση πριν από την αποστολή εντολής</translation>
    </message>
    <message>
        <source>Liczba powtórzeń transmisji (bez transmisji początkowej)</source>
        <translation>Αριθμός επαναλήψεων μετάδοσης (χωρίς την αρχική μετάδοση)</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie &quot;%1&quot;.</source>
        <translation>Υπάρχει ήδη τροφοδοτικό με όνομα «%1».</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o adresie %1 podłączony do %2.</source>
        <translation>Υπάρχει ήδη τροφοδοτικό με διεύθυνση %1 συνδεδεμένο στο %2.</translation>
    </message>
    <message>
        <source>parzystość, </source>
        <translation>ισοτιμία, </translation>
    </message>
    <message>
        <source>szybkość transmisji, </source>
        <translation>ταχύτητα μετάδοσης, </translation>
    </message>
    <message>
        <source>port TCP, </source>
        <translation>θύρα TCP, </translation>
    </message>
    <message>
        <source>czas na odpowiedź, </source>
        <translation>χρόνος απόκρισης, </translation>
    </message>
    <message>
        <source>przerwa między trans., </source>
        <translation>παύση μεταξύ μεταδόσεων, </translation>
    </message>
    <message>
        <source>liczba retransmisji, </source>
        <translation>αριθμός επαναλήψεων, </translation>
    </message>
    <message>
        <source>Parametry: </source>
        <translation>Παράμετροι: </translation>
    </message>
    <message>
        <source>są różne od dotychczasowych dla połączenia </source>
        <translation>διαφέρουν από τις τρέχουσες για τη σύνδεση </translation>
    </message>
    <message>
        <source>Zmienić parametry połączenia?</source>
        <translation>Αλλαγή των παραμέτρων σύνδεσης;</translation>
    </message>
</context>
<context>
    <name>TOknoModbusInfo</name>
    <message>
        <source>Anuluj</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Κατάσταση σύνδεσης</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <translation>Η σύνδεση διακόπηκε.</translation>
    </message>
    <message>
        <source>Sprawdź połączenie komputera z routerem lub przełącznikiem</source>
        <translation>Ελέγξτε τη σύνδεση του υπολογιστή με τον δρομολογητή ή τον μεταγωγέα</translation>
    </message>
    <message>
        <source>oraz zasilanie sterownika.</source>
        <translation>καθώς και την τροφοδοσία του ελεγκτή.</translation>
    </message>
    <message>
        <source>Próbuję ponownie zestawić połączenie (próba 12) ...</source>
        <translation>Νέα προσπάθεια σύνδεσης (προσπάθεια 12) ...</translation>
    </message>
    <message>
        <source>Próba przywrócenia połączenia (</source>
        <translation>Προσπάθεια αποκατάστασης σύνδεσης (</translation>
    </message>
    <message>
        <source>Połączenie zostało przywrócone.</source>
        <translation>Η σύνδεση αποκαταστάθηκε.</translation>
    </message>
    <message>
        <source>Diagnostyka…</source>
        <translation>Διάγνωση…</translation>
    </message>
</context>
</TS>
