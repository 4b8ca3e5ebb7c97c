<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="pl_PL">
<context>
    <name>TTabeleHistorii</name>
    <message>
        <source>zał.</source>
        <translation>på</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>av</translation>
    </message>
    <message>
        <source>zwarte</source>
        <translation>sluttet</translation>
    </message>
    <message>
        <source>otwarte</source>
        <translation>åpen</translation>
    </message>
    <message>
        <source>*wszystkie*</source>
        <translation>*alle*</translation>
    </message>
    <message>
        <source>Data i czas</source>
        <translation>Dato og tid</translation>
    </message>
    <message>
        <source>Flagi awarii</source>
        <translation>Feilflagg</translation>
    </message>
    <message>
        <source>Czas od zdarzenia</source>
        <translation>Tid siden hendelse</translation>
    </message>
    <message>
        <source>Uac (min)</source>
        <translation>Uac (min)</translation>
    </message>
    <message>
        <source>Uac (max)</source>
        <translation>Uac (maks)</translation>
    </message>
    <message>
        <source>Uaux1 (min)</source>
        <translation>Uaux1 (min)</translation>
    </message>
    <message>
        <source>Uaux1 (max)</source>
        <translation>Uaux1 (maks)</translation>
    </message>
    <message>
        <source>Uaux2 (min)</source>
        <translation>Uaux2 (min)</translation>
    </message>
    <message>
        <source>Uaux2 (max)</source>
        <translation>Uaux2 (maks)</translation>
    </message>
    <message>
        <source>Iaux (min)</source>
        <translation>Iaux (min)</translation>
    </message>
    <message>
        <source>Iaux (max)</source>
        <translation>Iaux (maks)</translation>
    </message>
    <message>
        <source>Ubat (min)</source>
        <translation>Ubat (min)</translation>
    </message>
    <message>
        <source>Ubat (max)</source>
        <translation>Ubat (maks)</translation>
    </message>
    <message>
        <source>Tbat (min)</source>
        <translation>Tbat (min)</translation>
    </message>
    <message>
        <source>Tbat (max)</source>
        <translation>Tbat (maks)</translation>
    </message>
    <message>
        <source>Uaux (śr.)</source>
        <translation>Uaux (gj.sn.)</translation>
    </message>
    <message>
        <source>Iaux (śr.)</source>
        <translation>Iaux (gj.sn.)</translation>
    </message>
</context>
<context>
    <name>TPobieracz</name>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Funksjonen er ikke tilgjengelig.</translation>
    </message>
    <message>
        <source>Urządzenie nie odpowiada.</source>
        <translation>Enheten svarer ikke.</translation>
    </message>
    <message>
        <source>Błędne odpowiedzi urządzenia.</source>
        <translation>Enheten sender feilaktige svar.</translation>
    </message>
    <message>
        <source>Połączenie przerwane.</source>
        <translation>Forbindelsen ble avbrutt.</translation>
    </message>
    <message>
        <source>Nieznany typ urządzenia (słowo identyfikacji 0x%1).</source>
        <translation>Ukjent enhetstype (identifikasjonsord 0x%1).</translation>
    </message>
    <message>
        <source>Urządzenie nie przekazało danych.</source>
        <translation>Enheten sendte ingen data.</translation>
    </message>
</context>
<context>
    <name>TPanelHistorii</name>
    <message>
        <source>Zatrzymaj</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Pobierz historię</source>
        <translation>Last ned historikk</translation>
    </message>
    <message>
        <source>Historia pulpitu</source>
        <translation>Historikk for betjeningspanel</translation>
    </message>
    <message>
        <source>Historia zasilacza</source>
        <translation>Historikk for strømforsyning</translation>
    </message>
    <message>
        <source>Przełącz między historią pulpitu LCD a historią zasilacza</source>
        <translation>Bytt mellom historikken til LCD-panelet og strømforsyningens historikk</translation>
    </message>
    <message>
        <source>Filtr:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Informacje o danych</source>
        <translation>Informasjon om dataene</translation>
    </message>
</context>
</TS>
