<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="pl_PL">
<context>
    <name>TTabeleHistorii</name>
    <message>
        <source>zał.</source>
        <translation>zap.</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>vyp.</translation>
    </message>
    <message>
        <source>zwarte</source>
        <translation>sepnuto</translation>
    </message>
    <message>
        <source>otwarte</source>
        <translation>rozepnuto</translation>
    </message>
    <message>
        <source>*wszystkie*</source>
        <translation>*všechny*</translation>
    </message>
    <message>
        <source>Data i czas</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>Flagi awarii</source>
        <translation>Příznaky poruch</translation>
    </message>
    <message>
        <source>Czas od zdarzenia</source>
        <translation>Čas od události</translation>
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
        <translation>Uaux (prům.)</translation>
    </message>
    <message>
        <source>Iaux (śr.)</source>
        <translation>Iaux (prům.)</translation>
    </message>
</context>
<context>
    <name>TPobieracz</name>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Funkce není dostupná.</translation>
    </message>
    <message>
        <source>Urządzenie nie odpowiada.</source>
        <translation>Zařízení neodpovídá.</translation>
    </message>
    <message>
        <source>Błędne odpowiedzi urządzenia.</source>
        <translation>Zařízení posílá chybné odpovědi.</translation>
    </message>
    <message>
        <source>Połączenie przerwane.</source>
        <translation>Spojení přerušeno.</translation>
    </message>
    <message>
        <source>Nieznany typ urządzenia (słowo identyfikacji 0x%1).</source>
        <translation>Neznámý typ zařízení (identifikační slovo 0x%1).</translation>
    </message>
    <message>
        <source>Urządzenie nie przekazało danych.</source>
        <translation>Zařízení nepředalo žádná data.</translation>
    </message>
</context>
<context>
    <name>TPanelHistorii</name>
    <message>
        <source>Zatrzymaj</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Pobierz historię</source>
        <translation>Stáhnout historii</translation>
    </message>
    <message>
        <source>Historia pulpitu</source>
        <translation>Historie ovládacího panelu</translation>
    </message>
    <message>
        <source>Historia zasilacza</source>
        <translation>Historie zdroje</translation>
    </message>
    <message>
        <source>Przełącz między historią pulpitu LCD a historią zasilacza</source>
        <translation>Přepnout mezi historií panelu LCD a historií zdroje</translation>
    </message>
    <message>
        <source>Filtr:</source>
        <translation>Filtr:</translation>
    </message>
    <message>
        <source>Informacje o danych</source>
        <translation>Informace o datech</translation>
    </message>
</context>
</TS>
