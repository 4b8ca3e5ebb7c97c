<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="pl_PL">
<context>
    <name>TDrzewoZasilaczy</name>
    <message>
        <source>Nowa grupa</source>
        <translation>Novo grupo</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>Nova fonte de alimentação</translation>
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
        <translation>Já existe um grupo com o nome "%1".</translation>
    </message>
    <message>
        <source>Istnieje już zasilacz o nazwie "%1".</source>
        <translation>Já existe uma fonte de alimentação com o nome "%1".</translation>
    </message>
    <message>
        <source>Diagnostyka łącza…</source>
        <translation>Diagnóstico da ligação…</translation>
    </message>
</context>
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Plik ustawień (*.vtl)</source>
        <translation>Ficheiro de configuração (*.vtl)</translation>
    </message>
    <message>
        <source>Plik ustawień jest uszkodzony!</source>
        <translation>O ficheiro de configuração está danificado!</translation>
    </message>
    <message>
        <source>Nie udało się uruchomić symulowanych zasilaczy.</source>
        <translation>Não foi possível iniciar as fontes de alimentação simuladas.</translation>
    </message>
</context>
</TS>
