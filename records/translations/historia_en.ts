<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>TTabeleHistorii</name>
    <message>
        <source>zał.</source>
        <translation>on</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>off</translation>
    </message>
    <message>
        <source>zwarte</source>
        <translation>close</translation>
    </message>
    <message>
        <source>otwarte</source>
        <translation>open</translation>
    </message>
    <message>
        <source>*wszystkie*</source>
        <translation>*all*</translation>
    </message>
    <message>
        <source>Data i czas</source>
        <translation>Date and Time</translation>
    </message>
    <message>
        <source>Flagi awarii</source>
        <translation>Failure flags</translation>
    </message>
    <message>
        <source>Czas od zdarzenia</source>
        <translation>Time from event</translation>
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
        <translation>Uaux (AV)</translation>
    </message>
    <message>
        <source>Iaux (śr.)</source>
        <translation>Iaux (AV)</translation>
    </message>
</context>
<context>
    <name>TPobieracz</name>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Inaccessible function</translation>
    </message>
    <message>
        <source>Urządzenie nie odpowiada.</source>
        <translation>The device does not answer.</translation>
    </message>
    <message>
        <source>Błędne odpowiedzi urządzenia.</source>
        <translation>The device sends faulty replies.</translation>
    </message>
    <message>
        <source>Połączenie przerwane.</source>
        <translation>Connection cancelled.</translation>
    </message>
    <message>
        <source>Nieznany typ urządzenia (słowo identyfikacji 0x%1).</source>
        <translation>Unknown device type (identification word 0x%1).</translation>
    </message>
    <message>
        <source>Urządzenie nie przekazało danych.</source>
        <translation>The device sent no data.</translation>
    </message>
</context>
<context>
    <name>TPanelHistorii</name>
    <message>
        <source>Zatrzymaj</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Pobierz historię</source>
        <translation>Download history</translation>
    </message>
    <message>
        <source>Historia pulpitu</source>
        <translation>Control panel history</translation>
    </message>
    <message>
        <source>Historia zasilacza</source>
        <translation>Power supply history</translation>
    </message>
    <message>
        <source>Przełącz między historią pulpitu LCD a historią zasilacza</source>
        <translation>Switch between the LCD control panel history and the power supply history</translation>
    </message>
    <message>
        <source>Filtr:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Informacje o danych</source>
        <translation>Data information</translation>
    </message>
</context>
</TS>
