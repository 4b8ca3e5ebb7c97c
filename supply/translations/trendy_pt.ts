<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="pl_PL">
<context>
    <name>TFormTrendy</name>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="159"/>
        <source>Trendy</source>
        <translation>Tendências</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="443"/>
        <source>%1: %2 – %3</source>
        <translation>%1: %2 – %3</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="475"/>
        <location filename="../widgets/FormTrendy.cpp" line="502"/>
        <source>Eksport do CSV</source>
        <translation>Exportar para CSV</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="477"/>
        <source>Plik CSV</source>
        <translation>Ficheiro CSV</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="497"/>
        <source>Okres:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="498"/>
        <source>doba</source>
        <translation>dia</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="498"/>
        <source>tydzień</source>
        <translation>semana</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="498"/>
        <source>miesiąc</source>
        <translation>mês</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="498"/>
        <source>rok</source>
        <translation>ano</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="498"/>
        <source>wszystko</source>
        <translation>tudo</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="501"/>
        <source>Odśwież</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="505"/>
        <source>Akumulator [V]</source>
        <translation>Bateria [V]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="505"/>
        <source>Napięcia [V]</source>
        <translation>Tensões [V]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="505"/>
        <source>Prądy [A]</source>
        <translation>Correntes [A]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="505"/>
        <source>Temperatury [°C]</source>
        <translation>Temperaturas [°C]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="506"/>
        <source>Rezystancja [mΩ]</source>
        <translation>Resistência [mΩ]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="506"/>
        <source>Rezystancja [Ω]</source>
        <translation>Resistência [Ω]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="509"/>
        <source>Zmiany stanu</source>
        <translation>Mudanças de estado</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="517"/>
        <source>Brak magazynu historii.</source>
        <translation>Sem arquivo de histórico.</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="521"/>
        <source>W magazynie nie ma próbek tego zasilacza w tym okresie.</source>
        <translation>O arquivo não tem amostras desta fonte neste período.</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="524"/>
        <source>każda próbka</source>
        <translation>cada amostra</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="524"/>
        <source>co %1 min</source>
        <translation>a cada %1 min</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="524"/>
        <source>co %1 h</source>
        <translation>a cada %1 h</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="525"/>
        <source>co %1 d</source>
        <translation>a cada %1 dias</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="526"/>
        <source>punkty: %1 (%2), zmiany stanu: %3</source>
        <translation>pontos: %1 (%2), mudanças de estado: %3</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="531"/>
        <source> (zapisuje monitor, tylko odczyt)</source>
        <translation> (escrito pelo monitor, só leitura)</translation>
    </message>
</context>
<context>
    <name>TTrendy</name>
    <message>
        <location filename="../../store/Trendy.cpp" line="269"/>
        <location filename="../../store/Trendy.cpp" line="301"/>
        <source>Sieć</source>
        <translation>Rede</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="271"/>
        <location filename="../../store/Trendy.cpp" line="303"/>
        <source>Akumulator</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="273"/>
        <location filename="../../store/Trendy.cpp" line="307"/>
        <source>Problem</source>
        <translation>Avaria</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="275"/>
        <location filename="../../store/Trendy.cpp" line="309"/>
        <source>Łącze</source>
        <translation>Ligação</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="277"/>
        <source>Wyjścia</source>
        <translation>Saídas</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="286"/>
        <source>tak</source>
        <translation>sim</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="286"/>
        <source>nie</source>
        <translation>não</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="287"/>
        <source>jest</source>
        <translation>presente</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="287"/>
        <source>brak</source>
        <translation>ausente</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="288"/>
        <source>działa</source>
        <translation>ok</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="288"/>
        <source>utracone</source>
        <translation>perdida</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="289"/>
        <source>aktualne</source>
        <translation>atuais</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="289"/>
        <source>nieaktualne</source>
        <translation>desatualizados</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="290"/>
        <source>włączone</source>
        <translation>ligado</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="290"/>
        <source>wyłączone</source>
        <translation>desligado</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="291"/>
        <source>nieznane</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="305"/>
        <source>Usterka akumulatora</source>
        <translation>Falha da bateria</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="311"/>
        <source>Dane</source>
        <translation>Dados</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="313"/>
        <source>Alarm, bit %1</source>
        <translation>Alarme, bit %1</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="315"/>
        <source>Awaria, bit %1</source>
        <translation>Falha, bit %1</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="317"/>
        <source>Wyjście %1</source>
        <translation>Saída %1</translation>
    </message>
</context>
</TS>
