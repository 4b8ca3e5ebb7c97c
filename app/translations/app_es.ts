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
</TS>
