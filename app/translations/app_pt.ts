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
    <message>
        <source>Preferencje…</source>
        <translation>Preferências…</translation>
    </message>
    <message>
        <source>Ustawienia zasilaczy zmieniły się od ostatniego zapisu. Zapisać zmiany?</source>
        <translation>As definições das fontes foram alteradas desde a última gravação. Guardar as alterações?</translation>
    </message>
    <message>
        <source>Plik nie istnieje.</source>
        <translation>O ficheiro não existe.</translation>
    </message>
    <message>
        <source>To jest folder, nie plik.</source>
        <translation>É uma pasta, não um ficheiro.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku ustawień %1:</source>
        <translation>Não é possível abrir o ficheiro de definições %1:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku rejestracji %1:</source>
        <translation>Não é possível abrir o ficheiro de registo %1:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1: program otwiera pliki ustawień (*.vtl) i rejestracji (*.dat).</source>
        <translation>Não é possível abrir o ficheiro %1: o programa abre ficheiros de definições (*.vtl) e de registo (*.dat).</translation>
    </message>
    <message>
        <source>Naraz otwiera się jeden plik ustawień. Nie otwarto:</source>
        <translation>Só se abre um ficheiro de definições de cada vez. Não abertos:</translation>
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
<context>
    <name>TDlgPreferencje</name>
    <message>
        <source>Preferencje</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>&amp;Powiadomienia na pulpicie o zasilaczach w awarii lub bez odpowiedzi</source>
        <translation>&amp;Notificações no ambiente de trabalho sobre fontes em avaria ou sem resposta</translation>
    </message>
    <message>
        <source>&amp;Magazyn historii monitora (pusty: program zapisuje własny):</source>
        <translation>&amp;Arquivo de histórico do monitor (vazio: o programa grava o seu):</translation>
    </message>
</context>
</TS>
