<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="pl_PL">
<context>
    <name>OpisZdarzenia</name>
    <message>
        <source>Brak zasilania AC</source>
        <translation>Mancanza rete AC</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX</source>
        <translation>Fusibile AUX guasto</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX1</source>
        <translation>Fusibile AUX1 guasto</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik BAT</source>
        <translation>Fusibile BAT guasto</translation>
    </message>
    <message>
        <source>Przeciążenie wyjścia</source>
        <translation>Sovraccarico uscita</translation>
    </message>
    <message>
        <source>Akumulator niesprawny</source>
        <translation>Batteria guasta</translation>
    </message>
    <message>
        <source>Akumulator niedoładowany</source>
        <translation>Batteria sottocarica</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX</source>
        <translation>Tensione AUX alta</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX1</source>
        <translation>Tensione AUX1 alta</translation>
    </message>
    <message>
        <source>Wysokie napięcie akumulatora</source>
        <translation>Tensione batteria alta</translation>
    </message>
    <message>
        <source>Uszk. obwodu ładowania</source>
        <translation>Guasto circuito di carica</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX</source>
        <translation>Tensione AUX bassa</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX1</source>
        <translation>Tensione AUX1 bassa</translation>
    </message>
    <message>
        <source>Niskie napięcie akumulatora</source>
        <translation>Tensione batteria bassa</translation>
    </message>
    <message>
        <source>Niskie nap.aku.- wyłączenie</source>
        <translation>Tens. batt. bassa - sgancio</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXT</source>
        <translation>Ingresso esterno EXT</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXTi</source>
        <translation>Ingresso esterno EXTi</translation>
    </message>
    <message>
        <source>Pokrywa zasil. otwarta</source>
        <translation>Coperchio alim. aperto</translation>
    </message>
    <message>
        <source>Pokrywa zasil. zamknięta</source>
        <translation>Coperchio alim. chiuso</translation>
    </message>
    <message>
        <source>Uszk. wewn. zasilacza</source>
        <translation>Guasto interno alimentatore</translation>
    </message>
    <message>
        <source>Uszkodzenie wewn. zasilacza</source>
        <translation>Guasto interno alimentatore</translation>
    </message>
    <message>
        <source>Brak komunikacji</source>
        <translation>Comunicazione assente</translation>
    </message>
    <message>
        <source>Uszkodzenie pulpitu</source>
        <translation>Guasto pannello di controllo</translation>
    </message>
    <message>
        <source>Dostęp odblokowany</source>
        <translation>Accesso sbloccato</translation>
    </message>
    <message>
        <source>Start zasilacza</source>
        <translation>Avvio alimentatore</translation>
    </message>
    <message>
        <source>Powrót zasilania AC</source>
        <translation>Ritorno rete AC</translation>
    </message>
    <message>
        <source>Bezp. AUX wymieniony</source>
        <translation>Fusibile AUX sostituito</translation>
    </message>
    <message>
        <source>Bezp. AUX1 wymieniony</source>
        <translation>Fusibile AUX1 sostituito</translation>
    </message>
    <message>
        <source>Bezp. BAT wymieniony</source>
        <translation>Fusibile BAT sostituito</translation>
    </message>
    <message>
        <source>Akumulator sprawny</source>
        <translation>Batteria OK</translation>
    </message>
    <message>
        <source>Test aku. - START</source>
        <translation>Test batteria - START</translation>
    </message>
    <message>
        <source>Nieznany błąd</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Awaria czujnika Tbat</source>
        <translation>Guasto sensore Tbat</translation>
    </message>
    <message>
        <source>Awaria czujnika Tpsu</source>
        <translation>Guasto sensore Tpsu</translation>
    </message>
    <message>
        <source>Wysoka temperatura akumulatora</source>
        <translation>Temperatura batteria alta</translation>
    </message>
    <message>
        <source>Wysoka temperatura zasilacza</source>
        <translation>Temperatura alimentatore alta</translation>
    </message>
    <message>
        <source>Brak akumulatora</source>
        <translation>Batteria assente</translation>
    </message>
    <message>
        <source>Wysoka rezyst. obw. aku.</source>
        <translation>Resist. circuito batt. alta</translation>
    </message>
    <message>
        <source>Wysokie napięcie AC</source>
        <translation>Tensione AC alta</translation>
    </message>
    <message>
        <source>Niskie napięcie AC</source>
        <translation>Tensione AC bassa</translation>
    </message>
    <message>
        <source>Akumulator podłączony</source>
        <translation>Batteria collegata</translation>
    </message>
    <message>
        <source>Temperatura akumulatora OK</source>
        <translation>Temperatura batteria OK</translation>
    </message>
    <message>
        <source>Napięcie AC prawidłowe</source>
        <translation>Tensione AC regolare</translation>
    </message>
    <message>
        <source>Wyjście EXTo załączone</source>
        <translation>Uscita EXTo attivata</translation>
    </message>
    <message>
        <source>Wyjście EXTo wyłączone</source>
        <translation>Uscita EXTo disattivata</translation>
    </message>
    <message>
        <source>Prąd Imax_a przekroczony</source>
        <translation>Corrente Imax_a superata</translation>
    </message>
    <message>
        <source>Prąd zmalał poniżej Imax_a</source>
        <translation>Iaux sceso sotto Imax_a</translation>
    </message>
    <message>
        <source>Temperatura zasilacza OK</source>
        <translation>Temperatura alimentatore OK</translation>
    </message>
    <message>
        <source>Opis awarii</source>
        <translation>Descrizione guasto</translation>
    </message>
    <message>
        <source>Opis zdarzenia</source>
        <translation>Descrizione evento</translation>
    </message>
</context>
</TS>
