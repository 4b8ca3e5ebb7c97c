<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="pl_PL">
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
        <translation>zopnuté</translation>
    </message>
    <message>
        <source>otwarte</source>
        <translation>rozopnuté</translation>
    </message>
    <message>
        <source>*wszystkie*</source>
        <translation>*všetky*</translation>
    </message>
    <message>
        <source>Data i czas</source>
        <translation>Dátum a čas</translation>
    </message>
    <message>
        <source>Flagi awarii</source>
        <translation>Príznaky porúch</translation>
    </message>
    <message>
        <source>Czas od zdarzenia</source>
        <translation>Čas od udalosti</translation>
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
        <translation>Uaux (priem.)</translation>
    </message>
    <message>
        <source>Iaux (śr.)</source>
        <translation>Iaux (priem.)</translation>
    </message>
</context>
<context>
    <name>TPobieracz</name>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Funkcia nie je dostupná.</translation>
    </message>
    <message>
        <source>Urządzenie nie odpowiada.</source>
        <translation>Zariadenie neodpovedá.</translation>
    </message>
    <message>
        <source>Błędne odpowiedzi urządzenia.</source>
        <translation>Zariadenie posiela chybné odpovede.</translation>
    </message>
    <message>
        <source>Połączenie przerwane.</source>
        <translation>Spojenie prerušené.</translation>
    </message>
    <message>
        <source>Nieznany typ urządzenia (słowo identyfikacji 0x%1).</source>
        <translation>Neznámy typ zariadenia (identifikačné slovo 0x%1).</translation>
    </message>
    <message>
        <source>Urządzenie nie przekazało danych.</source>
        <translation>Zariadenie neodovzdalo žiadne dáta.</translation>
    </message>
</context>
<context>
    <name>TPanelHistorii</name>
    <message>
        <source>Zatrzymaj</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Pobierz historię</source>
        <translation>Stiahnuť históriu</translation>
    </message>
    <message>
        <source>Historia pulpitu</source>
        <translation>História ovládacieho panela</translation>
    </message>
    <message>
        <source>Historia zasilacza</source>
        <translation>História zdroja</translation>
    </message>
    <message>
        <source>Przełącz między historią pulpitu LCD a historią zasilacza</source>
        <translation>Prepnúť medzi históriou panela LCD a históriou zdroja</translation>
    </message>
    <message>
        <source>Filtr:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Informacje o danych</source>
        <translation>Informácie o dátach</translation>
    </message>
</context>
</TS>
