<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="pl_PL">
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Zasilacze</source>
        <translation>Voedingen</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>Nieuwe voeding</translation>
    </message>
    <message>
        <source>Wczytaj ustawienia</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>Zapisz ustawienia</source>
        <translation>Instellingen opslaan</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Okna</source>
        <translation>Vensters</translation>
    </message>
    <message>
        <source>Poziomo</source>
        <translation>Horizontaal naast elkaar</translation>
    </message>
    <message>
        <source>Pionowo</source>
        <translation>Verticaal naast elkaar</translation>
    </message>
    <message>
        <source>Wyrównaj</source>
        <translation>Uitlijnen</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Lista awarii GARNET</source>
        <translation>Storingslijst GARNET</translation>
    </message>
    <message>
        <source>Lista zdarzeń EN54</source>
        <translation>Gebeurtenissenlijst EN54</translation>
    </message>
    <message>
        <source>O programie...</source>
        <translation>Over het programma...</translation>
    </message>
    <message>
        <source>Ten zasilacz nie jest podłączony do żadnego łącza.</source>
        <translation>Deze voeding is niet aan een verbinding gekoppeld.</translation>
    </message>
    <message>
        <source>Flota</source>
        <translation>Vloot</translation>
    </message>
    <message>
        <source>Preferencje…</source>
        <translation>Voorkeuren…</translation>
    </message>
    <message>
        <source>Ustawienia zasilaczy zmieniły się od ostatniego zapisu. Zapisać zmiany?</source>
        <translation>De instellingen van de voedingen zijn gewijzigd sinds ze het laatst zijn opgeslagen. Wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Plik nie istnieje.</source>
        <translation>Het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>To jest folder, nie plik.</source>
        <translation>Dit is een map, geen bestand.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku ustawień %1:</source>
        <translation>Kan het instellingenbestand %1 niet openen:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku rejestracji %1:</source>
        <translation>Kan het registratiebestand %1 niet openen:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1: program otwiera pliki ustawień (*.vtl) i rejestracji (*.dat).</source>
        <translation>Kan het bestand %1 niet openen: het programma opent instellingenbestanden (*.vtl) en registratiebestanden (*.dat).</translation>
    </message>
    <message>
        <source>Naraz otwiera się jeden plik ustawień. Nie otwarto:</source>
        <translation>Er wordt maar één instellingenbestand tegelijk geopend. Niet geopend:</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>O programie</source>
        <translation>Over het programma</translation>
    </message>
    <message>
        <source>wersja</source>
        <translation>versie</translation>
    </message>
</context>
<context>
    <name>TAplikacja</name>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Onbekende uitzondering</translation>
    </message>
</context>
<context>
    <name>TDlgPreferencje</name>
    <message>
        <source>Preferencje</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>&amp;Powiadomienia na pulpicie o zasilaczach w awarii lub bez odpowiedzi</source>
        <translation>&amp;Bureaubladmeldingen over voedingen met een storing of zonder antwoord</translation>
    </message>
    <message>
        <source>&amp;Magazyn historii monitora (pusty: program zapisuje własny):</source>
        <translation>&amp;Historieopslag van de monitor (leeg: het programma legt een eigen vast):</translation>
    </message>
</context>
</TS>
