<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="pl_PL">
<context>
    <name>TTabeleHistorii</name>
    <message>
        <source>zał.</source>
        <translation>lig.</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>desl.</translation>
    </message>
    <message>
        <source>zwarte</source>
        <translation>fechado</translation>
    </message>
    <message>
        <source>otwarte</source>
        <translation>aberto</translation>
    </message>
    <message>
        <source>*wszystkie*</source>
        <translation>*todos*</translation>
    </message>
    <message>
        <source>Data i czas</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Flagi awarii</source>
        <translation>Indicadores de avaria</translation>
    </message>
    <message>
        <source>Czas od zdarzenia</source>
        <translation>Tempo desde o evento</translation>
    </message>
    <message>
        <source>Uac (min)</source>
        <translation>Uac (mín)</translation>
    </message>
    <message>
        <source>Uac (max)</source>
        <translation>Uac (máx)</translation>
    </message>
    <message>
        <source>Uaux1 (min)</source>
        <translation>Uaux1 (mín)</translation>
    </message>
    <message>
        <source>Uaux1 (max)</source>
        <translation>Uaux1 (máx)</translation>
    </message>
    <message>
        <source>Uaux2 (min)</source>
        <translation>Uaux2 (mín)</translation>
    </message>
    <message>
        <source>Uaux2 (max)</source>
        <translation>Uaux2 (máx)</translation>
    </message>
    <message>
        <source>Iaux (min)</source>
        <translation>Iaux (mín)</translation>
    </message>
    <message>
        <source>Iaux (max)</source>
        <translation>Iaux (máx)</translation>
    </message>
    <message>
        <source>Ubat (min)</source>
        <translation>Ubat (mín)</translation>
    </message>
    <message>
        <source>Ubat (max)</source>
        <translation>Ubat (máx)</translation>
    </message>
    <message>
        <source>Tbat (min)</source>
        <translation>Tbat (mín)</translation>
    </message>
    <message>
        <source>Tbat (max)</source>
        <translation>Tbat (máx)</translation>
    </message>
    <message>
        <source>Uaux (śr.)</source>
        <translation>Uaux (méd.)</translation>
    </message>
    <message>
        <source>Iaux (śr.)</source>
        <translation>Iaux (méd.)</translation>
    </message>
</context>
<context>
    <name>TPobieracz</name>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Função indisponível.</translation>
    </message>
    <message>
        <source>Urządzenie nie odpowiada.</source>
        <translation>O dispositivo não responde.</translation>
    </message>
    <message>
        <source>Błędne odpowiedzi urządzenia.</source>
        <translation>O dispositivo envia respostas erradas.</translation>
    </message>
    <message>
        <source>Połączenie przerwane.</source>
        <translation>Ligação interrompida.</translation>
    </message>
    <message>
        <source>Nieznany typ urządzenia (słowo identyfikacji 0x%1).</source>
        <translation>Tipo de dispositivo desconhecido (palavra de identificação 0x%1).</translation>
    </message>
    <message>
        <source>Urządzenie nie przekazało danych.</source>
        <translation>O dispositivo não enviou dados.</translation>
    </message>
</context>
<context>
    <name>TPanelHistorii</name>
    <message>
        <source>Zatrzymaj</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Pobierz historię</source>
        <translation>Transferir histórico</translation>
    </message>
    <message>
        <source>Historia pulpitu</source>
        <translation>Histórico do painel</translation>
    </message>
    <message>
        <source>Historia zasilacza</source>
        <translation>Histórico da fonte</translation>
    </message>
    <message>
        <source>Przełącz między historią pulpitu LCD a historią zasilacza</source>
        <translation>Alternar entre o histórico do painel LCD e o da fonte de alimentação</translation>
    </message>
    <message>
        <source>Filtr:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Informacje o danych</source>
        <translation>Informações dos dados</translation>
    </message>
</context>
</TS>
