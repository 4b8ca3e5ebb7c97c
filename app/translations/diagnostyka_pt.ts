<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="pl_PL">
<context>
    <name>TModelRamek</name>
    <message>
        <source>Czas</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Kierunek</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Ramka</source>
        <translation>Trama</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Resultado</translation>
    </message>
</context>
<context>
    <name>TOknoDiagnostyki</name>
    <message>
        <source>Diagnostyka łącza %1</source>
        <translation>Diagnóstico da ligação %1</translation>
    </message>
    <message>
        <source>Zapytania:</source>
        <translation>Pedidos:</translation>
    </message>
    <message>
        <source>Dobre odpowiedzi:</source>
        <translation>Respostas corretas:</translation>
    </message>
    <message>
        <source>Brak odpowiedzi:</source>
        <translation>Sem resposta:</translation>
    </message>
    <message>
        <source>Błędy CRC:</source>
        <translation>Erros de CRC:</translation>
    </message>
    <message>
        <source>Zły adres:</source>
        <translation>Endereço errado:</translation>
    </message>
    <message>
        <source>Odpowiedzi z wyjątkiem:</source>
        <translation>Respostas de exceção:</translation>
    </message>
    <message>
        <source>Powtórzenia:</source>
        <translation>Repetições:</translation>
    </message>
    <message>
        <source>Błędy łącza:</source>
        <translation>Erros da ligação:</translation>
    </message>
    <message>
        <source>Połączenia:</source>
        <translation>Ligações:</translation>
    </message>
    <message>
        <source>Filtr adresu:</source>
        <translation>Filtro de endereço:</translation>
    </message>
    <message>
        <source>wszystkie</source>
        <translation>todos</translation>
    </message>
    <message>
        <source>Wstrzymaj</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Łącze zostało zamknięte; pokazane są jego ostatnie dane.</source>
        <translation>A ligação foi fechada; são mostrados os seus últimos dados.</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: min %1 ms, średnio %2 ms, max %3 ms</source>
        <translation>Tempo de resposta: mín %1 ms, médio %2 ms, máx %3 ms</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: jeszcze żadnej odpowiedzi</source>
        <translation>Tempo de resposta: ainda nenhuma resposta</translation>
    </message>
    <message>
        <source>Dziennik wstrzymany; czekające ramki: %1.</source>
        <translation>Registo em pausa; tramas em espera: %1.</translation>
    </message>
    <message>
        <source>Ramki w dzienniku: %1 (najwyżej %2).</source>
        <translation>Tramas no registo: %1 (no máximo %2).</translation>
    </message>
    <message>
        <source>Pliki tekstowe (*.txt);;Wszystkie pliki (*)</source>
        <translation>Ficheiros de texto (*.txt);;Todos os ficheiros (*)</translation>
    </message>
</context>
</TS>
