<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="pl_PL">
<context>
    <name>TTabeleHistorii</name>
    <message>
        <source>zał.</source>
        <translation>pornit</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>oprit</translation>
    </message>
    <message>
        <source>zwarte</source>
        <translation>închis</translation>
    </message>
    <message>
        <source>otwarte</source>
        <translation>deschis</translation>
    </message>
    <message>
        <source>*wszystkie*</source>
        <translation>*toate*</translation>
    </message>
    <message>
        <source>Data i czas</source>
        <translation>Data și ora</translation>
    </message>
    <message>
        <source>Flagi awarii</source>
        <translation>Indicatori de defect</translation>
    </message>
    <message>
        <source>Czas od zdarzenia</source>
        <translation>Timp de la eveniment</translation>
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
        <translation>Uaux (med.)</translation>
    </message>
    <message>
        <source>Iaux (śr.)</source>
        <translation>Iaux (med.)</translation>
    </message>
</context>
<context>
    <name>TPobieracz</name>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Funcție indisponibilă.</translation>
    </message>
    <message>
        <source>Urządzenie nie odpowiada.</source>
        <translation>Dispozitivul nu răspunde.</translation>
    </message>
    <message>
        <source>Błędne odpowiedzi urządzenia.</source>
        <translation>Dispozitivul trimite răspunsuri eronate.</translation>
    </message>
    <message>
        <source>Połączenie przerwane.</source>
        <translation>Conexiune întreruptă.</translation>
    </message>
    <message>
        <source>Nieznany typ urządzenia (słowo identyfikacji 0x%1).</source>
        <translation>Tip de dispozitiv necunoscut (cuvânt de identificare 0x%1).</translation>
    </message>
    <message>
        <source>Urządzenie nie przekazało danych.</source>
        <translation>Dispozitivul nu a transmis date.</translation>
    </message>
</context>
<context>
    <name>TPanelHistorii</name>
    <message>
        <source>Zatrzymaj</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Pobierz historię</source>
        <translation>Descarcă istoricul</translation>
    </message>
    <message>
        <source>Historia pulpitu</source>
        <translation>Istoricul panoului</translation>
    </message>
    <message>
        <source>Historia zasilacza</source>
        <translation>Istoricul sursei</translation>
    </message>
    <message>
        <source>Przełącz między historią pulpitu LCD a historią zasilacza</source>
        <translation>Comută între istoricul panoului LCD și istoricul sursei</translation>
    </message>
    <message>
        <source>Filtr:</source>
        <translation>Filtru:</translation>
    </message>
    <message>
        <source>Informacje o danych</source>
        <translation>Informații despre date</translation>
    </message>
</context>
</TS>
