<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pl_PL">
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Zasilacze</source>
        <translation>Fuentes de alimentación</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>Nueva fuente de alimentación</translation>
    </message>
    <message>
        <source>Wczytaj ustawienia</source>
        <translation>Abrir configuración</translation>
    </message>
    <message>
        <source>Zapisz ustawienia</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Okna</source>
        <translation>Ventanas</translation>
    </message>
    <message>
        <source>Poziomo</source>
        <translation>Mosaico horizontal</translation>
    </message>
    <message>
        <source>Pionowo</source>
        <translation>Mosaico vertical</translation>
    </message>
    <message>
        <source>Wyrównaj</source>
        <translation>Alinear</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Lista awarii GARNET</source>
        <translation>Lista de averías GARNET</translation>
    </message>
    <message>
        <source>Lista zdarzeń EN54</source>
        <translation>Lista de eventos EN54</translation>
    </message>
    <message>
        <source>O programie...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Ten zasilacz nie jest podłączony do żadnego łącza.</source>
        <translation>Esta fuente no está conectada a ningún enlace.</translation>
    </message>
    <message>
        <source>Flota</source>
        <translation>Flota</translation>
    </message>
    <message>
        <source>Preferencje…</source>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>Ustawienia zasilaczy zmieniły się od ostatniego zapisu. Zapisać zmiany?</source>
        <translation>La configuración de las fuentes ha cambiado desde la última vez que se guardó. ¿Guardar los cambios?</translation>
    </message>
    <message>
        <source>Plik nie istnieje.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>To jest folder, nie plik.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku ustawień %1:</source>
        <translation>No se puede abrir el archivo de configuración %1:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku rejestracji %1:</source>
        <translation>No se puede abrir el archivo de registro %1:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1: program otwiera pliki ustawień (*.vtl) i rejestracji (*.dat).</source>
        <translation>No se puede abrir el archivo %1: el programa abre archivos de configuración (*.vtl) y de registro (*.dat).</translation>
    </message>
    <message>
        <source>Naraz otwiera się jeden plik ustawień. Nie otwarto:</source>
        <translation>Solo se abre un archivo de configuración a la vez. No abiertos:</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>O programie</source>
        <translation>Acerca del programa</translation>
    </message>
    <message>
        <source>wersja</source>
        <translation>versión</translation>
    </message>
</context>
<context>
    <name>TAplikacja</name>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Excepción desconocida</translation>
    </message>
</context>
<context>
    <name>TDlgPreferencje</name>
    <message>
        <source>Preferencje</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>&amp;Powiadomienia na pulpicie o zasilaczach w awarii lub bez odpowiedzi</source>
        <translation>&amp;Notificaciones de escritorio de fuentes en avería o sin respuesta</translation>
    </message>
    <message>
        <source>&amp;Magazyn historii monitora (pusty: program zapisuje własny):</source>
        <translation>&amp;Almacén de historial del monitor (vacío: el programa graba el suyo):</translation>
    </message>
</context>
</TS>
