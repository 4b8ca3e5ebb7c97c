<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="pl_PL">
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Zasilacze</source>
        <translation>Fontes de alimentação</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>Nova fonte de alimentação</translation>
    </message>
    <message>
        <source>Wczytaj ustawienia</source>
        <translation>Abrir configuração</translation>
    </message>
    <message>
        <source>Zapisz ustawienia</source>
        <translation>Guardar configuração</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Okna</source>
        <translation>Janelas</translation>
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
        <translation>Alinhar</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Lista awarii GARNET</source>
        <translation>Lista de avarias GARNET</translation>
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
        <translation>Esta fonte não está ligada a nenhuma ligação.</translation>
    </message>
    <message>
        <source>Flota</source>
        <translation>Frota</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>O programie</source>
        <translation>Acerca do programa</translation>
    </message>
    <message>
        <source>wersja</source>
        <translation>versão</translation>
    </message>
</context>
<context>
    <name>TAplikacja</name>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Exceção desconhecida</translation>
    </message>
</context>
</TS>
