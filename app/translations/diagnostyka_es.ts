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
</TS>
