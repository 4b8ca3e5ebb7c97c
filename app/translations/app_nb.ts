<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="pl_PL">
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Zasilacze</source>
        <translation>Strømforsyninger</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>Ny strømforsyning</translation>
    </message>
    <message>
        <source>Wczytaj ustawienia</source>
        <translation>Åpne innstillinger</translation>
    </message>
    <message>
        <source>Zapisz ustawienia</source>
        <translation>Lagre innstillinger</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Okna</source>
        <translation>Vinduer</translation>
    </message>
    <message>
        <source>Poziomo</source>
        <translation>Ordne vannrett</translation>
    </message>
    <message>
        <source>Pionowo</source>
        <translation>Ordne loddrett</translation>
    </message>
    <message>
        <source>Wyrównaj</source>
        <translation>Juster</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Lista awarii GARNET</source>
        <translation>Feilliste GARNET</translation>
    </message>
    <message>
        <source>Lista zdarzeń EN54</source>
        <translation>Hendelsesliste EN54</translation>
    </message>
    <message>
        <source>O programie...</source>
        <translation>Om programmet...</translation>
    </message>
    <message>
        <source>Ten zasilacz nie jest podłączony do żadnego łącza.</source>
        <translation>Denne strømforsyningen er ikke koblet til noen link.</translation>
    </message>
    <message>
        <source>Flota</source>
        <translation>Flåte</translation>
    </message>
    <message>
        <source>Preferencje…</source>
        <translation>Innstillinger…</translation>
    </message>
    <message>
        <source>Ustawienia zasilaczy zmieniły się od ostatniego zapisu. Zapisać zmiany?</source>
        <translation>Innstillingene for strømforsyningene er endret siden de sist ble lagret. Lagre endringene?</translation>
    </message>
    <message>
        <source>Plik nie istnieje.</source>
        <translation>Filen finnes ikke.</translation>
    </message>
    <message>
        <source>To jest folder, nie plik.</source>
        <translation>Dette er en mappe, ikke en fil.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku ustawień %1:</source>
        <translation>Kan ikke åpne innstillingsfilen %1:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku rejestracji %1:</source>
        <translation>Kan ikke åpne registreringsfilen %1:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1: program otwiera pliki ustawień (*.vtl) i rejestracji (*.dat).</source>
        <translation>Kan ikke åpne filen %1: programmet åpner innstillingsfiler (*.vtl) og registreringsfiler (*.dat).</translation>
    </message>
    <message>
        <source>Naraz otwiera się jeden plik ustawień. Nie otwarto:</source>
        <translation>Bare én innstillingsfil åpnes om gangen. Ikke åpnet:</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>O programie</source>
        <translation>Om programmet</translation>
    </message>
    <message>
        <source>wersja</source>
        <translation>versjon</translation>
    </message>
</context>
<context>
    <name>TAplikacja</name>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Ukjent unntak</translation>
    </message>
</context>
<context>
    <name>TDlgPreferencje</name>
    <message>
        <source>Preferencje</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>&amp;Powiadomienia na pulpicie o zasilaczach w awarii lub bez odpowiedzi</source>
        <translation>&amp;Skrivebordsvarsler om strømforsyninger med feil eller uten svar</translation>
    </message>
    <message>
        <source>&amp;Magazyn historii monitora (pusty: program zapisuje własny):</source>
        <translation>&amp;Historikklager for monitoren (tomt: programmet lagrer sitt eget):</translation>
    </message>
</context>
</TS>
