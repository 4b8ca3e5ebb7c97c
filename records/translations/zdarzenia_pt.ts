<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="pl_PL">
<context>
    <name>OpisZdarzenia</name>
    <message>
        <source>Brak zasilania AC</source>
        <translation>Falha de rede AC</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX</source>
        <translation>Fusível AUX queimado</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik AUX1</source>
        <translation>Fusível AUX1 queimado</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznik BAT</source>
        <translation>Fusível BAT queimado</translation>
    </message>
    <message>
        <source>Przeciążenie wyjścia</source>
        <translation>Sobrecarga da saída</translation>
    </message>
    <message>
        <source>Akumulator niesprawny</source>
        <translation>Bateria com defeito</translation>
    </message>
    <message>
        <source>Akumulator niedoładowany</source>
        <translation>Bateria com carga insuficiente</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX</source>
        <translation>Tensão AUX alta</translation>
    </message>
    <message>
        <source>Wysokie napięcie AUX1</source>
        <translation>Tensão AUX1 alta</translation>
    </message>
    <message>
        <source>Wysokie napięcie akumulatora</source>
        <translation>Tensão da bateria alta</translation>
    </message>
    <message>
        <source>Uszk. obwodu ładowania</source>
        <translation>Falha do circuito de carga</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX</source>
        <translation>Tensão AUX baixa</translation>
    </message>
    <message>
        <source>Niskie napięcie AUX1</source>
        <translation>Tensão AUX1 baixa</translation>
    </message>
    <message>
        <source>Niskie napięcie akumulatora</source>
        <translation>Tensão da bateria baixa</translation>
    </message>
    <message>
        <source>Niskie nap.aku.- wyłączenie</source>
        <translation>Tens. bat. baixa - corte</translation>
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
        <translation>Tampa da fonte aberta</translation>
    </message>
    <message>
        <source>Pokrywa zasil. zamknięta</source>
        <translation>Tampa da fonte fechada</translation>
    </message>
    <message>
        <source>Uszk. wewn. zasilacza</source>
        <translation>Falha interna da fonte</translation>
    </message>
    <message>
        <source>Uszkodzenie wewn. zasilacza</source>
        <translation>Falha interna da fonte</translation>
    </message>
    <message>
        <source>Brak komunikacji</source>
        <translation>Sem comunicação</translation>
    </message>
    <message>
        <source>Uszkodzenie pulpitu</source>
        <translation>Falha do painel de controlo</translation>
    </message>
    <message>
        <source>Dostęp odblokowany</source>
        <translation>Acesso desbloqueado</translation>
    </message>
    <message>
        <source>Start zasilacza</source>
        <translation>Arranque da fonte</translation>
    </message>
    <message>
        <source>Powrót zasilania AC</source>
        <translation>Rede AC restabelecida</translation>
    </message>
    <message>
        <source>Bezp. AUX wymieniony</source>
        <translation>Fusível AUX substituído</translation>
    </message>
    <message>
        <source>Bezp. AUX1 wymieniony</source>
        <translation>Fusível AUX1 substituído</translation>
    </message>
    <message>
        <source>Bezp. BAT wymieniony</source>
        <translation>Fusível BAT substituído</translation>
    </message>
    <message>
        <source>Akumulator sprawny</source>
        <translation>Bateria OK</translation>
    </message>
    <message>
        <source>Test aku. - START</source>
        <translation>Teste bateria - START</translation>
    </message>
    <message>
        <source>Nieznany błąd</source>
        <translation>Falha desconhecida</translation>
    </message>
    <message>
        <source>Awaria czujnika Tbat</source>
        <translation>Falha do sensor Tbat</translation>
    </message>
    <message>
        <source>Awaria czujnika Tpsu</source>
        <translation>Falha do sensor Tpsu</translation>
    </message>
    <message>
        <source>Wysoka temperatura akumulatora</source>
        <translation>Temperatura da bateria alta</translation>
    </message>
    <message>
        <source>Wysoka temperatura zasilacza</source>
        <translation>Temperatura da fonte alta</translation>
    </message>
    <message>
        <source>Brak akumulatora</source>
        <translation>Sem bateria</translation>
    </message>
    <message>
        <source>Wysoka rezyst. obw. aku.</source>
        <translation>Resist. circuito bat. alta</translation>
    </message>
    <message>
        <source>Wysokie napięcie AC</source>
        <translation>Tensão AC alta</translation>
    </message>
    <message>
        <source>Niskie napięcie AC</source>
        <translation>Tensão AC baixa</translation>
    </message>
    <message>
        <source>Akumulator podłączony</source>
        <translation>Bateria ligada</translation>
    </message>
    <message>
        <source>Temperatura akumulatora OK</source>
        <translation>Temperatura da bateria OK</translation>
    </message>
    <message>
        <source>Napięcie AC prawidłowe</source>
        <translation>Tensão AC correta</translation>
    </message>
    <message>
        <source>Wyjście EXTo załączone</source>
        <translation>Saída EXTo ligada</translation>
    </message>
    <message>
        <source>Wyjście EXTo wyłączone</source>
        <translation>Saída EXTo desligada</translation>
    </message>
    <message>
        <source>Prąd Imax_a przekroczony</source>
        <translation>Corrente Imax_a excedida</translation>
    </message>
    <message>
        <source>Prąd zmalał poniżej Imax_a</source>
        <translation>Iaux desceu abaixo de Imax_a</translation>
    </message>
    <message>
        <source>Temperatura zasilacza OK</source>
        <translation>Temperatura da fonte OK</translation>
    </message>
    <message>
        <source>Opis awarii</source>
        <translation>Descrição da falha</translation>
    </message>
    <message>
        <source>Opis zdarzenia</source>
        <translation>Descrição do evento</translation>
    </message>
</context>
</TS>
