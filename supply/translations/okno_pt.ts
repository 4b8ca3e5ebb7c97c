<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="pl_PL">
<context>
    <name>TFormZasilacz</name>
    <message>
        <source>Podgląd</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Wykresy</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Włącza i wyłącza podgląd na żywo</source>
        <translation>Liga e desliga a pré-visualização em tempo real</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Ustawienia połączenia</source>
        <translation>Definições da ligação</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Estado da ligação</translation>
    </message>
    <message>
        <source>Brak odpowiedzi zasilacza.</source>
        <translation>Sem resposta da fonte de alimentação.</translation>
    </message>
    <message>
        <source>Sprawdź kabel i ustawienia transmisji.</source>
        <translation>Verifique o cabo e as definições de transmissão.</translation>
    </message>
    <message>
        <source>Błędna odpowiedź zasilacza.</source>
        <translation>Resposta errada da fonte de alimentação.</translation>
    </message>
    <message>
        <source>Brak połączenia z portem </source>
        <translation>Sem ligação à porta </translation>
    </message>
    <message>
        <source>Dostęp do sieci jest zablokowany.</source>
        <translation>Acesso à rede bloqueado.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10053</comment>
        <translation>Ligação interrompida pelo software.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10054</comment>
        <translation>Ligação reposta pelo interlocutor.</translation>
    </message>
    <message>
        <source>Poprzednia próba zestawienia połączenia nie powiodła się.</source>
        <translation>Tempo de ligação esgotado.</translation>
    </message>
    <message>
        <source>Odmowa połączenia do sieci.</source>
        <translation>Ligação recusada.</translation>
    </message>
    <message>
        <source>Brak połączenia do sieci.</source>
        <translation>Sem rota para o anfitrião.</translation>
    </message>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Exceção desconhecida</translation>
    </message>
</context>
</TS>
