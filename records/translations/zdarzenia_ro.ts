<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="pl_PL">
<context>
    <name>OpisZdarzenia</name>
    <message>
        <source>Brak zasilania AC</source>
        <translation>Lipsă alimentare AC</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX</source>
        <translation>Siguranță AUX defectă</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX1</source>
        <translation>Siguranță AUX1 defectă</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik BAT</source>
        <translation>Siguranță BAT defectă</translation>
    </message>
    <message>
        <source>Przeciążenie wyjścia</source>
        <translation>Suprasarcină ieșire</translation>
    </message>
    <message>
        <source>Akumulator niesprawny</source>
        <translation>Acumulator defect</translation>
    </message>
    <message>
        <source>Akumulator niedoładowany</source>
        <translation>Acumulator subîncărcat</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX</source>
        <translation>Tensiune AUX mare</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX1</source>
        <translation>Tensiune AUX1 mare</translation>
    </message>
    <message>
        <source>Wysokie napięcie akumulatora</source>
        <translation>Tensiune acumulator mare</translation>
    </message>
    <message>
        <source>Uszk. obwodu ładowania</source>
        <translation>Defect circuit de încărcare</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX</source>
        <translation>Tensiune AUX mică</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX1</source>
        <translation>Tensiune AUX1 mică</translation>
    </message>
    <message>
        <source>Niskie napięcie akumulatora</source>
        <translation>Tensiune acumulator mică</translation>
    </message>
    <message>
        <source>Niskie nap.aku.- wyłączenie</source>
        <translation>Tens. acu. mică - deconectare</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXT</source>
        <translation>Intrare externă EXT</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXTi</source>
        <translation>Intrare externă EXTi</translation>
    </message>
    <message>
        <source>Pokrywa zasil. otwarta</source>
        <translation>Capac sursă deschis</translation>
    </message>
    <message>
        <source>Pokrywa zasil. zamknięta</source>
        <translation>Capac sursă închis</translation>
    </message>
    <message>
        <source>Uszk. wewn. zasilacza</source>
        <translation>Defect intern sursă</translation>
    </message>
    <message>
        <source>Uszkodzenie wewn. zasilacza</source>
        <translation>Defect intern sursă</translation>
    </message>
    <message>
        <source>Brak komunikacji</source>
        <translation>Lipsă comunicație</translation>
    </message>
    <message>
        <source>Uszkodzenie pulpitu</source>
        <translation>Defect panou de comandă</translation>
    </message>
    <message>
        <source>Dostęp odblokowany</source>
        <translation>Acces deblocat</translation>
    </message>
    <message>
        <source>Start zasilacza</source>
        <translation>Pornire sursă</translation>
    </message>
    <message>
        <source>Powrót zasilania AC</source>
        <translation>Revenire alimentare AC</translation>
    </message>
    <message>
        <source>Bezp. AUX wymieniony</source>
        <translation>Siguranță AUX înlocuită</translation>
    </message>
    <message>
        <source>Bezp. AUX1 wymieniony</source>
        <translation>Siguranță AUX1 înlocuită</translation>
    </message>
    <message>
        <source>Bezp. BAT wymieniony</source>
        <translation>Siguranță BAT înlocuită</translation>
    </message>
    <message>
        <source>Akumulator sprawny</source>
        <translation>Acumulator OK</translation>
    </message>
    <message>
        <source>Test aku. - START</source>
        <translation>Test acumulator - START</translation>
    </message>
    <message>
        <source>Nieznany błąd</source>
        <translation>Eroare necunoscută</translation>
    </message>
    <message>
        <source>Awaria czujnika Tbat</source>
        <translation>Defect senzor Tbat</translation>
    </message>
    <message>
        <source>Awaria czujnika Tpsu</source>
        <translation>Defect senzor Tpsu</translation>
    </message>
    <message>
        <source>Wysoka temperatura akumulatora</source>
        <translation>Temperatură ridicată acumulator</translation>
    </message>
    <message>
        <source>Wysoka temperatura zasilacza</source>
        <translation>Temperatură ridicată sursă</translation>
    </message>
    <message>
        <source>Brak akumulatora</source>
        <translation>Lipsă acumulator</translation>
    </message>
    <message>
        <source>Wysoka rezyst. obw. aku.</source>
        <translation>Rezist. mare circuit acu.</translation>
    </message>
    <message>
        <source>Wysokie napięcie AC</source>
        <translation>Tensiune AC mare</translation>
    </message>
    <message>
        <source>Niskie napięcie AC</source>
        <translation>Tensiune AC mică</translation>
    </message>
    <message>
        <source>Akumulator podłączony</source>
        <translation>Acumulator conectat</translation>
    </message>
    <message>
        <source>Temperatura akumulatora OK</source>
        <translation>Temperatură acumulator OK</translation>
    </message>
    <message>
        <source>Napięcie AC prawidłowe</source>
        <translation>Tensiune AC corectă</translation>
    </message>
    <message>
        <source>Wyjście EXTo załączone</source>
        <translation>Ieșire EXTo activată</translation>
    </message>
    <message>
        <source>Wyjście EXTo wyłączone</source>
        <translation>Ieșire EXTo dezactivată</translation>
    </message>
    <message>
        <source>Prąd Imax_a przekroczony</source>
        <translation>Curent Imax_a depășit</translation>
    </message>
    <message>
        <source>Prąd zmalał poniżej Imax_a</source>
        <translation>Iaux a scăzut sub Imax_a</translation>
    </message>
    <message>
        <source>Temperatura zasilacza OK</source>
        <translation>Temperatură sursă OK</translation>
    </message>
    <message>
        <source>Opis awarii</source>
        <translation>Descriere defect</translation>
    </message>
    <message>
        <source>Opis zdarzenia</source>
        <translation>Descriere eveniment</translation>
    </message>
</context>
</TS>
