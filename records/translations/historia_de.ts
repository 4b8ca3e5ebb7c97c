<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="pl_PL">
<context>
    <name>TTabeleHistorii</name>
    <message>
        <source>zał.</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>zwarte</source>
        <translation>geschlossen</translation>
    </message>
    <message>
        <source>otwarte</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>*wszystkie*</source>
        <translation>*alle*</translation>
    </message>
    <message>
        <source>Data i czas</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Flagi awarii</source>
        <translation>Störungsflags</translation>
    </message>
    <message>
        <source>Czas od zdarzenia</source>
        <translation>Zeit seit Ereignis</translation>
    </message>
    <message>
        <source>Uac (min)</source>
        <translation>Uac (Min)</translation>
    </message>
    <message>
        <source>Uac (max)</source>
        <translation>Uac (Max)</translation>
    </message>
    <message>
        <source>Uaux1 (min)</source>
        <translation>Uaux1 (Min)</translation>
    </message>
    <message>
        <source>Uaux1 (max)</source>
        <translation>Uaux1 (Max)</translation>
    </message>
    <message>
        <source>Uaux2 (min)</source>
        <translation>Uaux2 (Min)</translation>
    </message>
    <message>
        <source>Uaux2 (max)</source>
        <translation>Uaux2 (Max)</translation>
    </message>
    <message>
        <source>Iaux (min)</source>
        <translation>Iaux (Min)</translation>
    </message>
    <message>
        <source>Iaux (max)</source>
        <translation>Iaux (Max)</translation>
    </message>
    <message>
        <source>Ubat (min)</source>
        <translation>Ubat (Min)</translation>
    </message>
    <message>
        <source>Ubat (max)</source>
        <translation>Ubat (Max)</translation>
    </message>
    <message>
        <source>Tbat (min)</source>
        <translation>Tbat (Min)</translation>
    </message>
    <message>
        <source>Tbat (max)</source>
        <translation>Tbat (Max)</translation>
    </message>
    <message>
        <source>Uaux (śr.)</source>
        <translation>Uaux (Mw.)</translation>
    </message>
    <message>
        <source>Iaux (śr.)</source>
        <translation>Iaux (Mw.)</translation>
    </message>
</context>
<context>
    <name>TPobieracz</name>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Funktion nicht verfügbar.</translation>
    </message>
    <message>
        <source>Urządzenie nie odpowiada.</source>
        <translation>Das Gerät antwortet nicht.</translation>
    </message>
    <message>
        <source>Błędne odpowiedzi urządzenia.</source>
        <translation>Das Gerät sendet fehlerhafte Antworten.</translation>
    </message>
    <message>
        <source>Połączenie przerwane.</source>
        <translation>Verbindung abgebrochen.</translation>
    </message>
    <message>
        <source>Nieznany typ urządzenia (słowo identyfikacji 0x%1).</source>
        <translation>Unbekannter Gerätetyp (Kennwort 0x%1).</translation>
    </message>
    <message>
        <source>Urządzenie nie przekazało danych.</source>
        <translation>Das Gerät hat keine Daten geliefert.</translation>
    </message>
</context>
<context>
    <name>TPanelHistorii</name>
    <message>
        <source>Zatrzymaj</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Pobierz historię</source>
        <translation>Historie herunterladen</translation>
    </message>
    <message>
        <source>Historia pulpitu</source>
        <translation>Historie des Bedienfelds</translation>
    </message>
    <message>
        <source>Historia zasilacza</source>
        <translation>Historie des Netzteils</translation>
    </message>
    <message>
        <source>Przełącz między historią pulpitu LCD a historią zasilacza</source>
        <translation>Zwischen der Historie des LCD-Bedienfelds und der des Netzteils umschalten</translation>
    </message>
    <message>
        <source>Filtr:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Informacje o danych</source>
        <translation>Informationen zu den Daten</translation>
    </message>
</context>
</TS>
