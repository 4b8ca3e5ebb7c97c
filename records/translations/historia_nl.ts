<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="pl_PL">
<context>
    <name>TTabeleHistorii</name>
    <message>
        <source>zał.</source>
        <translation>aan</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>zwarte</source>
        <translation>gesloten</translation>
    </message>
    <message>
        <source>otwarte</source>
        <translation>open</translation>
    </message>
    <message>
        <source>*wszystkie*</source>
        <translation>*alle*</translation>
    </message>
    <message>
        <source>Data i czas</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Flagi awarii</source>
        <translation>Storingsvlaggen</translation>
    </message>
    <message>
        <source>Czas od zdarzenia</source>
        <translation>Tijd sinds gebeurtenis</translation>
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
        <translation>Uaux (gem.)</translation>
    </message>
    <message>
        <source>Iaux (śr.)</source>
        <translation>Iaux (gem.)</translation>
    </message>
</context>
<context>
    <name>TPobieracz</name>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Functie niet beschikbaar.</translation>
    </message>
    <message>
        <source>Urządzenie nie odpowiada.</source>
        <translation>Het apparaat antwoordt niet.</translation>
    </message>
    <message>
        <source>Błędne odpowiedzi urządzenia.</source>
        <translation>Het apparaat stuurt foutieve antwoorden.</translation>
    </message>
    <message>
        <source>Połączenie przerwane.</source>
        <translation>Verbinding afgebroken.</translation>
    </message>
    <message>
        <source>Nieznany typ urządzenia (słowo identyfikacji 0x%1).</source>
        <translation>Onbekend apparaattype (identificatiewoord 0x%1).</translation>
    </message>
    <message>
        <source>Urządzenie nie przekazało danych.</source>
        <translation>Het apparaat heeft geen gegevens gestuurd.</translation>
    </message>
</context>
<context>
    <name>TPanelHistorii</name>
    <message>
        <source>Zatrzymaj</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Pobierz historię</source>
        <translation>Geschiedenis downloaden</translation>
    </message>
    <message>
        <source>Historia pulpitu</source>
        <translation>Geschiedenis bedieningspaneel</translation>
    </message>
    <message>
        <source>Historia zasilacza</source>
        <translation>Geschiedenis voeding</translation>
    </message>
    <message>
        <source>Przełącz między historią pulpitu LCD a historią zasilacza</source>
        <translation>Wisselen tussen de geschiedenis van het LCD-paneel en die van de voeding</translation>
    </message>
    <message>
        <source>Filtr:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Informacje o danych</source>
        <translation>Gegevensinformatie</translation>
    </message>
</context>
</TS>
