<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="pl_PL">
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
        <translation>chiuso</translation>
    </message>
    <message>
        <source>otwarte</source>
        <translation>aperto</translation>
    </message>
    <message>
        <source>*wszystkie*</source>
        <translation>*tutti*</translation>
    </message>
    <message>
        <source>Data i czas</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Flagi awarii</source>
        <translation>Flag di guasto</translation>
    </message>
    <message>
        <source>Czas od zdarzenia</source>
        <translation>Tempo dall’evento</translation>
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
        <translation>Uaux (med.)</translation>
    </message>
    <message>
        <source>Iaux (śr.)</source>
        <translation>Iaux (med.)</translation>
    </message>
</context>
<context>
    <name>TPobieracz</name>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Funzione non disponibile.</translation>
    </message>
    <message>
        <source>Urządzenie nie odpowiada.</source>
        <translation>Il dispositivo non risponde.</translation>
    </message>
    <message>
        <source>Błędne odpowiedzi urządzenia.</source>
        <translation>Il dispositivo invia risposte errate.</translation>
    </message>
    <message>
        <source>Połączenie przerwane.</source>
        <translation>Connessione interrotta.</translation>
    </message>
    <message>
        <source>Nieznany typ urządzenia (słowo identyfikacji 0x%1).</source>
        <translation>Tipo di dispositivo sconosciuto (parola di identificazione 0x%1).</translation>
    </message>
    <message>
        <source>Urządzenie nie przekazało danych.</source>
        <translation>Il dispositivo non ha inviato dati.</translation>
    </message>
</context>
<context>
    <name>TPanelHistorii</name>
    <message>
        <source>Zatrzymaj</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Pobierz historię</source>
        <translation>Scarica storico</translation>
    </message>
    <message>
        <source>Historia pulpitu</source>
        <translation>Storico del pannello</translation>
    </message>
    <message>
        <source>Historia zasilacza</source>
        <translation>Storico dell’alimentatore</translation>
    </message>
    <message>
        <source>Przełącz między historią pulpitu LCD a historią zasilacza</source>
        <translation>Passa dallo storico del pannello LCD a quello dell’alimentatore</translation>
    </message>
    <message>
        <source>Filtr:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Informacje o danych</source>
        <translation>Informazioni sui dati</translation>
    </message>
</context>
</TS>
