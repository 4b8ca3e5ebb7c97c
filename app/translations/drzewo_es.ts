<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pl_PL">
<context>
    <name>TDrzewoZasilaczy</name>
    <message>
        <source>Nowa grupa</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>Nueva fuente de alimentación</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Istnieje już grupa o nazwie "%1".</source>
        <translation>Ya existe un grupo con el nombre "%1".</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie "%1".</source>
        <translation>Ya existe una fuente de alimentación con el nombre "%1".</translation>
    </message>
    <message>
        <source>Diagnostyka łącza…</source>
        <translation>Diagnóstico del enlace…</translation>
    </message>
</context>
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Plik ustawień (*.vtl)</source>
        <translation>Archivo de configuración (*.vtl)</translation>
    </message>
    <message>
        <source>Plik ustawień jest uszkodzony!</source>
        <translation>¡El archivo de configuración está dañado!</translation>
    </message>
    <message>
        <source>Nie udało się uruchomić symulowanych zasilaczy.</source>
        <translation>No se pudieron iniciar las fuentes de alimentación simuladas.</translation>
    </message>
</context>
</TS>
