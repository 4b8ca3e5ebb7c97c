<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pl_PL">
<context>
    <name>TDaneWykresow</name>
    <message>
        <source> (śr.)</source>
        <translation> (med.)</translation>
    </message>
    <message>
        <source> (min)</source>
        <translation> (mín)</translation>
    </message>
    <message>
        <source> (max)</source>
        <translation> (máx)</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Dirección:</translation>
    </message>
</context>
<context>
    <name>TPlikRejestracji</name>
    <message>
        <source>Otwarcie pliku "%1" nie powiodło się!</source>
        <translation>¡No se pudo abrir el archivo "%1"!</translation>
    </message>
    <message>
        <source>Nieprawidłowy format pliku rejestracji!</source>
        <translation>¡Formato de archivo de registro no válido!</translation>
    </message>
    <message>
        <source>Plik rejestracji jest uszkodzony!</source>
        <translation>¡El archivo de registro está dañado!</translation>
    </message>
    <message>
        <source>Odczyt pliku "%1" nie powiódł się: plik jest krótszy niż jeden rekord.</source>
        <translation>No se pudo leer el archivo "%1": el archivo es más corto que un registro.</translation>
    </message>
    <message>
        <source>Zapis pliku "%1" nie powiódł się!</source>
        <translation>¡No se pudo escribir el archivo "%1"!</translation>
    </message>
</context>
<context>
    <name>TEksportCsv</name>
    <message>
        <source>Grupa</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Zasilacz</source>
        <translation>Fuente de alimentación</translation>
    </message>
</context>
<context>
    <name>TPanelWykresow</name>
    <message>
        <source>Wykresy</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Zatrzymaj</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Pobierz rejestrację</source>
        <translation>Descargar registro</translation>
    </message>
    <message>
        <source>Wczytaj</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Wczytaj dane z pliku</source>
        <translation>Cargar datos de un archivo</translation>
    </message>
    <message>
        <source>Zapisz dane do pliku</source>
        <translation>Guardar datos en un archivo</translation>
    </message>
    <message>
        <source>Plik dat</source>
        <translation>Archivo DAT</translation>
    </message>
    <message>
        <source>Plik csv</source>
        <translation>Archivo CSV</translation>
    </message>
    <message>
        <source>Pokaż wykres i wybierz serie</source>
        <translation>Mostrar el gráfico y elegir las series</translation>
    </message>
</context>
</TS>
