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
</TS>
