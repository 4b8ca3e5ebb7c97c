<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="pl_PL">
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Zasilacze</source>
        <translation>Alimentatori</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>Nuovo alimentatore</translation>
    </message>
    <message>
        <source>Wczytaj ustawienia</source>
        <translation>Apri configurazione</translation>
    </message>
    <message>
        <source>Zapisz ustawienia</source>
        <translation>Salva configurazione</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Okna</source>
        <translation>Finestre</translation>
    </message>
    <message>
        <source>Poziomo</source>
        <translation>Affianca orizzontalmente</translation>
    </message>
    <message>
        <source>Pionowo</source>
        <translation>Affianca verticalmente</translation>
    </message>
    <message>
        <source>Wyrównaj</source>
        <translation>Allinea</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Lista awarii GARNET</source>
        <translation>Elenco guasti GARNET</translation>
    </message>
    <message>
        <source>Lista zdarzeń EN54</source>
        <translation>Elenco eventi EN54</translation>
    </message>
    <message>
        <source>O programie...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Ten zasilacz nie jest podłączony do żadnego łącza.</source>
        <translation>Questo alimentatore non è collegato ad alcun collegamento.</translation>
    </message>
    <message>
        <source>Flota</source>
        <translation>Flotta</translation>
    </message>
    <message>
        <source>Preferencje…</source>
        <translation>Preferenze…</translation>
    </message>
    <message>
        <source>Ustawienia zasilaczy zmieniły się od ostatniego zapisu. Zapisać zmiany?</source>
        <translation>Le impostazioni degli alimentatori sono cambiate dall'ultimo salvataggio. Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Plik nie istnieje.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>To jest folder, nie plik.</source>
        <translation>È una cartella, non un file.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku ustawień %1:</source>
        <translation>Impossibile aprire il file delle impostazioni %1:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku rejestracji %1:</source>
        <translation>Impossibile aprire il file di registrazione %1:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1: program otwiera pliki ustawień (*.vtl) i rejestracji (*.dat).</source>
        <translation>Impossibile aprire il file %1: il programma apre file delle impostazioni (*.vtl) e di registrazione (*.dat).</translation>
    </message>
    <message>
        <source>Naraz otwiera się jeden plik ustawień. Nie otwarto:</source>
        <translation>Si apre un solo file delle impostazioni alla volta. Non aperti:</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>O programie</source>
        <translation>Informazioni sul programma</translation>
    </message>
    <message>
        <source>wersja</source>
        <translation>versione</translation>
    </message>
</context>
<context>
    <name>TAplikacja</name>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Eccezione sconosciuta</translation>
    </message>
</context>
<context>
    <name>TDlgPreferencje</name>
    <message>
        <source>Preferencje</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>&amp;Powiadomienia na pulpicie o zasilaczach w awarii lub bez odpowiedzi</source>
        <translation>&amp;Notifiche sul desktop per alimentatori in avaria o che non rispondono</translation>
    </message>
    <message>
        <source>&amp;Magazyn historii monitora (pusty: program zapisuje własny):</source>
        <translation>&amp;Archivio storico del monitor (vuoto: il programma registra il proprio):</translation>
    </message>
</context>
</TS>
