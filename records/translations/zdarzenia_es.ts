<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pl_PL">
<context>
    <name>OpisZdarzenia</name>
    <message>
        <source>Brak zasilania AC</source>
        <translation>Fallo de red AC</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX</source>
        <translation>Fusible AUX fundido</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX1</source>
        <translation>Fusible AUX1 fundido</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik BAT</source>
        <translation>Fusible BAT fundido</translation>
    </message>
    <message>
        <source>Przeciążenie wyjścia</source>
        <translation>Sobrecarga de salida</translation>
    </message>
    <message>
        <source>Akumulator niesprawny</source>
        <translation>Batería defectuosa</translation>
    </message>
    <message>
        <source>Akumulator niedoładowany</source>
        <translation>Batería con carga insuficiente</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX</source>
        <translation>Tensión AUX alta</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX1</source>
        <translation>Tensión AUX1 alta</translation>
    </message>
    <message>
        <source>Wysokie napięcie akumulatora</source>
        <translation>Tensión de batería alta</translation>
    </message>
    <message>
        <source>Uszk. obwodu ładowania</source>
        <translation>Fallo circuito de carga</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX</source>
        <translation>Tensión AUX baja</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX1</source>
        <translation>Tensión AUX1 baja</translation>
    </message>
    <message>
        <source>Niskie napięcie akumulatora</source>
        <translation>Tensión de batería baja</translation>
    </message>
    <message>
        <source>Niskie nap.aku.- wyłączenie</source>
        <translation>Tens. bat. baja - desconexión</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXT</source>
        <translation>Entrada externa EXT</translation>
    </message>
    <message>
        <source>Wejście zewnętrzne EXTi</source>
        <translation>Entrada externa EXTi</translation>
    </message>
    <message>
        <source>Pokrywa zasil. otwarta</source>
        <translation>Tapa de la fuente abierta</translation>
    </message>
    <message>
        <source>Pokrywa zasil. zamknięta</source>
        <translation>Tapa de la fuente cerrada</translation>
    </message>
    <message>
        <source>Uszk. wewn. zasilacza</source>
        <translation>Fallo interno de la fuente</translation>
    </message>
    <message>
        <source>Uszkodzenie wewn. zasilacza</source>
        <translation>Fallo interno de la fuente</translation>
    </message>
    <message>
        <source>Brak komunikacji</source>
        <translation>Sin comunicación</translation>
    </message>
    <message>
        <source>Uszkodzenie pulpitu</source>
        <translation>Fallo del panel de control</translation>
    </message>
    <message>
        <source>Dostęp odblokowany</source>
        <translation>Acceso desbloqueado</translation>
    </message>
    <message>
        <source>Start zasilacza</source>
        <translation>Arranque de la fuente</translation>
    </message>
    <message>
        <source>Powrót zasilania AC</source>
        <translation>Red AC restablecida</translation>
    </message>
    <message>
        <source>Bezp. AUX wymieniony</source>
        <translation>Fusible AUX sustituido</translation>
    </message>
    <message>
        <source>Bezp. AUX1 wymieniony</source>
        <translation>Fusible AUX1 sustituido</translation>
    </message>
    <message>
        <source>Bezp. BAT wymieniony</source>
        <translation>Fusible BAT sustituido</translation>
    </message>
    <message>
        <source>Akumulator sprawny</source>
        <translation>Batería correcta</translation>
    </message>
    <message>
        <source>Test aku. - START</source>
        <translation>Test batería - START</translation>
    </message>
    <message>
        <source>Nieznany błąd</source>
        <translation>Fallo desconocido</translation>
    </message>
    <message>
        <source>Awaria czujnika Tbat</source>
        <translation>Fallo del sensor Tbat</translation>
    </message>
    <message>
        <source>Awaria czujnika Tpsu</source>
        <translation>Fallo del sensor Tpsu</translation>
    </message>
    <message>
        <source>Wysoka temperatura akumulatora</source>
        <translation>Temperatura de batería alta</translation>
    </message>
    <message>
        <source>Wysoka temperatura zasilacza</source>
        <translation>Temperatura de la fuente alta</translation>
    </message>
    <message>
        <source>Brak akumulatora</source>
        <translation>Sin batería</translation>
    </message>
    <message>
        <source>Wysoka rezyst. obw. aku.</source>
        <translation>Alta resist. circuito bat.</translation>
    </message>
    <message>
        <source>Wysokie napięcie AC</source>
        <translation>Tensión AC alta</translation>
    </message>
    <message>
        <source>Niskie napięcie AC</source>
        <translation>Tensión AC baja</translation>
    </message>
    <message>
        <source>Akumulator podłączony</source>
        <translation>Batería conectada</translation>
    </message>
    <message>
        <source>Temperatura akumulatora OK</source>
        <translation>Temperatura de batería correcta</translation>
    </message>
    <message>
        <source>Napięcie AC prawidłowe</source>
        <translation>Tensión AC correcta</translation>
    </message>
    <message>
        <source>Wyjście EXTo załączone</source>
        <translation>Salida EXTo activada</translation>
    </message>
    <message>
        <source>Wyjście EXTo wyłączone</source>
        <translation>Salida EXTo desactivada</translation>
    </message>
    <message>
        <source>Prąd Imax_a przekroczony</source>
        <translation>Corriente Imax_a superada</translation>
    </message>
    <message>
        <source>Prąd zmalał poniżej Imax_a</source>
        <translation>Iaux por debajo de Imax_a</translation>
    </message>
    <message>
        <source>Temperatura zasilacza OK</source>
        <translation>Temperatura de la fuente correcta</translation>
    </message>
    <message>
        <source>Opis awarii</source>
        <translation>Descripción del fallo</translation>
    </message>
    <message>
        <source>Opis zdarzenia</source>
        <translation>Descripción del evento</translation>
    </message>
</context>
</TS>
