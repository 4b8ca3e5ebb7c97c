<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="pl_PL">
<context>
    <name>TTabeleHistorii</name>
    <message>
        <source>zał.</source>
        <translation>be</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>ki</translation>
    </message>
    <message>
        <source>zwarte</source>
        <translation>zárt</translation>
    </message>
    <message>
        <source>otwarte</source>
        <translation>nyitott</translation>
    </message>
    <message>
        <source>*wszystkie*</source>
        <translation>*összes*</translation>
    </message>
    <message>
        <source>Data i czas</source>
        <translation>Dátum és idő</translation>
    </message>
    <message>
        <source>Flagi awarii</source>
        <translation>Hibajelzők</translation>
    </message>
    <message>
        <source>Czas od zdarzenia</source>
        <translation>Eltelt idő az eseménytől</translation>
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
        <translation>Uaux (átl.)</translation>
    </message>
    <message>
        <source>Iaux (śr.)</source>
        <translation>Iaux (átl.)</translation>
    </message>
</context>
<context>
    <name>TPobieracz</name>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>A funkció nem érhető el.</translation>
    </message>
    <message>
        <source>Urządzenie nie odpowiada.</source>
        <translation>Az eszköz nem válaszol.</translation>
    </message>
    <message>
        <source>Błędne odpowiedzi urządzenia.</source>
        <translation>Az eszköz hibás válaszokat küld.</translation>
    </message>
    <message>
        <source>Połączenie przerwane.</source>
        <translation>A kapcsolat megszakadt.</translation>
    </message>
    <message>
        <source>Nieznany typ urządzenia (słowo identyfikacji 0x%1).</source>
        <translation>Ismeretlen eszköztípus (azonosító szó: 0x%1).</translation>
    </message>
    <message>
        <source>Urządzenie nie przekazało danych.</source>
        <translation>Az eszköz nem küldött adatot.</translation>
    </message>
</context>
<context>
    <name>TPanelHistorii</name>
    <message>
        <source>Zatrzymaj</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Pobierz historię</source>
        <translation>Előzmények letöltése</translation>
    </message>
    <message>
        <source>Historia pulpitu</source>
        <translation>Kezelőpanel előzményei</translation>
    </message>
    <message>
        <source>Historia zasilacza</source>
        <translation>Tápegység előzményei</translation>
    </message>
    <message>
        <source>Przełącz między historią pulpitu LCD a historią zasilacza</source>
        <translation>Váltás az LCD-kezelőpanel és a tápegység előzményei között</translation>
    </message>
    <message>
        <source>Filtr:</source>
        <translation>Szűrő:</translation>
    </message>
    <message>
        <source>Informacje o danych</source>
        <translation>Adatinformációk</translation>
    </message>
</context>
</TS>
