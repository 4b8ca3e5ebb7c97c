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
<context>
    <name>TDziennikRamek</name>
    <message>
        <source>nic</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>bajtów: %1</source>
        <translation>%1 byte(s)</translation>
    </message>
    <message>
        <source>rozgłoszenie</source>
        <translation>difusão</translation>
    </message>
    <message>
        <source>adres %1</source>
        <translation>end. %1</translation>
    </message>
    <message>
        <source>funkcja 0x%1, wyjątek</source>
        <translation>função 0x%1, exceção</translation>
    </message>
    <message>
        <source>odczyt %1 %2+%3</source>
        <translation>leitura %1 %2+%3</translation>
    </message>
    <message>
        <source>holding</source>
        <translation>holding</translation>
    </message>
    <message>
        <source>input</source>
        <translation>input</translation>
    </message>
    <message>
        <source>zapis holding %1+%2</source>
        <translation>escrita holding %1+%2</translation>
    </message>
    <message>
        <source>odpowiedź na funkcję %1, bajtów danych: %2</source>
        <translation>resposta à função %1, %2 bytes de dados</translation>
    </message>
    <message>
        <source>zapisano %1+%2</source>
        <translation>escrito %1+%2</translation>
    </message>
    <message>
        <source>rekordy pamięci, bajtów: %1</source>
        <translation>registos de memória, %1 bytes</translation>
    </message>
    <message>
        <source>odczyt rekordów pamięci</source>
        <translation>leitura de registos de memória</translation>
    </message>
    <message>
        <source>odpowiedź testu akumulatora</source>
        <translation>resposta do teste da bateria</translation>
    </message>
    <message>
        <source>test akumulatora</source>
        <translation>teste da bateria</translation>
    </message>
    <message>
        <source>historia zasilacza, bajtów: %1</source>
        <translation>histórico da fonte, %1 bytes</translation>
    </message>
    <message>
        <source>odczyt historii zasilacza</source>
        <translation>leitura do histórico da fonte</translation>
    </message>
    <message>
        <source>funkcja 0x%1</source>
        <translation>função 0x%1</translation>
    </message>
    <message>
        <source>, zły CRC</source>
        <translation>, CRC incorreto</translation>
    </message>
    <message>
        <source>niedozwolona funkcja</source>
        <translation>função ilegal</translation>
    </message>
    <message>
        <source>niedozwolony adres danych</source>
        <translation>endereço de dados ilegal</translation>
    </message>
    <message>
        <source>niedozwolona wartość danych</source>
        <translation>valor de dados ilegal</translation>
    </message>
    <message>
        <source>awaria urządzenia</source>
        <translation>falha do dispositivo</translation>
    </message>
    <message>
        <source>urządzenie zajęte</source>
        <translation>dispositivo ocupado</translation>
    </message>
    <message>
        <source>kod %1</source>
        <translation>código %1</translation>
    </message>
    <message>
        <source>dobra</source>
        <translation>correta</translation>
    </message>
    <message>
        <source>wyjątek</source>
        <translation>exceção</translation>
    </message>
    <message>
        <source>błąd CRC</source>
        <translation>erro de CRC</translation>
    </message>
    <message>
        <source>zły adres</source>
        <translation>endereço errado</translation>
    </message>
    <message>
        <source>zła długość</source>
        <translation>comprimento errado</translation>
    </message>
    <message>
        <source>brak odpowiedzi</source>
        <translation>tempo esgotado</translation>
    </message>
    <message>
        <source>powtórzenie %1</source>
        <translation>repetição %1</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>erro de ligação</translation>
    </message>
</context>
</TS>
