<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pl_PL">
<context>
    <name>TModelRamek</name>
    <message>
        <source>Czas</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Kierunek</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Ramka</source>
        <translation>Trama</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Descripción</translation>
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
        <translation>Diagnóstico del enlace %1</translation>
    </message>
    <message>
        <source>Zapytania:</source>
        <translation>Peticiones:</translation>
    </message>
    <message>
        <source>Dobre odpowiedzi:</source>
        <translation>Respuestas correctas:</translation>
    </message>
    <message>
        <source>Brak odpowiedzi:</source>
        <translation>Sin respuesta:</translation>
    </message>
    <message>
        <source>Błędy CRC:</source>
        <translation>Errores de CRC:</translation>
    </message>
    <message>
        <source>Zły adres:</source>
        <translation>Dirección errónea:</translation>
    </message>
    <message>
        <source>Odpowiedzi z wyjątkiem:</source>
        <translation>Respuestas de excepción:</translation>
    </message>
    <message>
        <source>Powtórzenia:</source>
        <translation>Repeticiones:</translation>
    </message>
    <message>
        <source>Błędy łącza:</source>
        <translation>Errores del enlace:</translation>
    </message>
    <message>
        <source>Połączenia:</source>
        <translation>Conexiones:</translation>
    </message>
    <message>
        <source>Filtr adresu:</source>
        <translation>Filtro de dirección:</translation>
    </message>
    <message>
        <source>wszystkie</source>
        <translation>todas</translation>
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
        <translation>El enlace se ha cerrado; se muestran sus últimos datos.</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: min %1 ms, średnio %2 ms, max %3 ms</source>
        <translation>Tiempo de respuesta: mín %1 ms, media %2 ms, máx %3 ms</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: jeszcze żadnej odpowiedzi</source>
        <translation>Tiempo de respuesta: aún ninguna respuesta</translation>
    </message>
    <message>
        <source>Dziennik wstrzymany; czekające ramki: %1.</source>
        <translation>Registro en pausa; tramas en espera: %1.</translation>
    </message>
    <message>
        <source>Ramki w dzienniku: %1 (najwyżej %2).</source>
        <translation>Tramas en el registro: %1 (como máximo %2).</translation>
    </message>
    <message>
        <source>Pliki tekstowe (*.txt);;Wszystkie pliki (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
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
        <translation>difusión</translation>
    </message>
    <message>
        <source>adres %1</source>
        <translation>dir. %1</translation>
    </message>
    <message>
        <source>funkcja 0x%1, wyjątek</source>
        <translation>función 0x%1, excepción</translation>
    </message>
    <message>
        <source>odczyt %1 %2+%3</source>
        <translation>lectura %1 %2+%3</translation>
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
        <translation>escritura holding %1+%2</translation>
    </message>
    <message>
        <source>odpowiedź na funkcję %1, bajtów danych: %2</source>
        <translation>respuesta a la función %1, %2 bytes de datos</translation>
    </message>
    <message>
        <source>zapisano %1+%2</source>
        <translation>escrito %1+%2</translation>
    </message>
    <message>
        <source>rekordy pamięci, bajtów: %1</source>
        <translation>registros de memoria, %1 bytes</translation>
    </message>
    <message>
        <source>odczyt rekordów pamięci</source>
        <translation>lectura de registros de memoria</translation>
    </message>
    <message>
        <source>odpowiedź testu akumulatora</source>
        <translation>respuesta de la prueba de batería</translation>
    </message>
    <message>
        <source>test akumulatora</source>
        <translation>prueba de batería</translation>
    </message>
    <message>
        <source>historia zasilacza, bajtów: %1</source>
        <translation>historial de la fuente, %1 bytes</translation>
    </message>
    <message>
        <source>odczyt historii zasilacza</source>
        <translation>lectura del historial de la fuente</translation>
    </message>
    <message>
        <source>funkcja 0x%1</source>
        <translation>función 0x%1</translation>
    </message>
    <message>
        <source>, zły CRC</source>
        <translation>, CRC incorrecto</translation>
    </message>
    <message>
        <source>niedozwolona funkcja</source>
        <translation>función no permitida</translation>
    </message>
    <message>
        <source>niedozwolony adres danych</source>
        <translation>dirección de datos no permitida</translation>
    </message>
    <message>
        <source>niedozwolona wartość danych</source>
        <translation>valor de datos no permitido</translation>
    </message>
    <message>
        <source>awaria urządzenia</source>
        <translation>fallo del dispositivo</translation>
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
        <translation>correcta</translation>
    </message>
    <message>
        <source>wyjątek</source>
        <translation>excepción</translation>
    </message>
    <message>
        <source>błąd CRC</source>
        <translation>error de CRC</translation>
    </message>
    <message>
        <source>zły adres</source>
        <translation>dirección incorrecta</translation>
    </message>
    <message>
        <source>zła długość</source>
        <translation>longitud incorrecta</translation>
    </message>
    <message>
        <source>brak odpowiedzi</source>
        <translation>tiempo agotado</translation>
    </message>
    <message>
        <source>powtórzenie %1</source>
        <translation>reintento %1</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>error de enlace</translation>
    </message>
</context>
</TS>
