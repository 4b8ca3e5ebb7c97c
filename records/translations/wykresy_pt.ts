<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="pl_PL">
<context>
    <name>TDaneWykresow</name>
    <message>
        <source> (śr.)</source>
        <translation> (méd.)</translation>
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
        <translation>Endereço:</translation>
    </message>
</context>
<context>
    <name>TPlikRejestracji</name>
    <message>
        <source>Otwarcie pliku "%1" nie powiodło się!</source>
        <translation>Falha ao abrir o ficheiro "%1"!</translation>
    </message>
    <message>
        <source>Nieprawidłowy format pliku rejestracji!</source>
        <translation>Formato de ficheiro de registo inválido!</translation>
    </message>
    <message>
        <source>Plik rejestracji jest uszkodzony!</source>
        <translation>O ficheiro de registo está danificado!</translation>
    </message>
    <message>
        <source>Odczyt pliku "%1" nie powiódł się: plik jest krótszy niż jeden rekord.</source>
        <translation>Falha ao ler o ficheiro "%1": o ficheiro é mais curto do que um registo.</translation>
    </message>
    <message>
        <source>Zapis pliku "%1" nie powiódł się!</source>
        <translation>Falha ao gravar o ficheiro "%1"!</translation>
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
        <translation>Fonte de alimentação</translation>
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
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Zatrzymaj</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Pobierz rejestrację</source>
        <translation>Transferir registo</translation>
    </message>
    <message>
        <source>Wczytaj</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Wczytaj dane z pliku</source>
        <translation>Abrir dados de um ficheiro</translation>
    </message>
    <message>
        <source>Zapisz dane do pliku</source>
        <translation>Guardar dados num ficheiro</translation>
    </message>
    <message>
        <source>Plik dat</source>
        <translation>Ficheiro DAT</translation>
    </message>
    <message>
        <source>Plik csv</source>
        <translation>Ficheiro CSV</translation>
    </message>
    <message>
        <source>Pokaż wykres i wybierz serie</source>
        <translation>Mostrar o gráfico e escolher as séries</translation>
    </message>
</context>
</TS>
