<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="pl_PL">
<context>
    <name>TFormTrendy</name>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="159"/>
        <source>Trendy</source>
        <translation>Trends</translation>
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
        <translation>Exporteren naar CSV</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="477"/>
        <source>Plik CSV</source>
        <translation>CSV-bestand</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="497"/>
        <source>Okres:</source>
        <translation>Periode:</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="498"/>
        <source>doba</source>
        <translation>dag</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="498"/>
        <source>tydzień</source>
        <translation>week</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="498"/>
        <source>miesiąc</source>
        <translation>maand</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="498"/>
        <source>rok</source>
        <translation>jaar</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="498"/>
        <source>wszystko</source>
        <translation>alles</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="501"/>
        <source>Odśwież</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="505"/>
        <source>Akumulator [V]</source>
        <translation>Accu [V]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="505"/>
        <source>Napięcia [V]</source>
        <translation>Spanningen [V]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="505"/>
        <source>Prądy [A]</source>
        <translation>Stromen [A]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="505"/>
        <source>Temperatury [°C]</source>
        <translation>Temperaturen [°C]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="506"/>
        <source>Rezystancja [mΩ]</source>
        <translation>Weerstand [mΩ]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="506"/>
        <source>Rezystancja [Ω]</source>
        <translation>Weerstand [Ω]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="509"/>
        <source>Zmiany stanu</source>
        <translation>Statuswijzigingen</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="517"/>
        <source>Brak magazynu historii.</source>
        <translation>Geen historieopslag.</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="521"/>
        <source>W magazynie nie ma próbek tego zasilacza w tym okresie.</source>
        <translation>De opslag bevat geen metingen van deze voeding in deze periode.</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="524"/>
        <source>każda próbka</source>
        <translation>elke meting</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="524"/>
        <source>co %1 min</source>
        <translation>elke %1 min</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="524"/>
        <source>co %1 h</source>
        <translation>elke %1 uur</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="525"/>
        <source>co %1 d</source>
        <translation>elke %1 dagen</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="526"/>
        <source>punkty: %1 (%2), zmiany stanu: %3</source>
        <translation>punten: %1 (%2), statuswijzigingen: %3</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="531"/>
        <source> (zapisuje monitor, tylko odczyt)</source>
        <translation> (geschreven door de monitor, alleen lezen)</translation>
    </message>
</context>
<context>
    <name>TTrendy</name>
    <message>
        <location filename="../../store/Trendy.cpp" line="269"/>
        <location filename="../../store/Trendy.cpp" line="301"/>
        <source>Sieć</source>
        <translation>Net</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="271"/>
        <location filename="../../store/Trendy.cpp" line="303"/>
        <source>Akumulator</source>
        <translation>Accu</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="273"/>
        <location filename="../../store/Trendy.cpp" line="307"/>
        <source>Problem</source>
        <translation>Storing</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="275"/>
        <location filename="../../store/Trendy.cpp" line="309"/>
        <source>Łącze</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="277"/>
        <source>Wyjścia</source>
        <translation>Uitgangen</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="286"/>
        <source>tak</source>
        <translation>ja</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="286"/>
        <source>nie</source>
        <translation>nee</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="287"/>
        <source>jest</source>
        <translation>aanwezig</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="287"/>
        <source>brak</source>
        <translation>afwezig</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="288"/>
        <source>działa</source>
        <translation>ok</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="288"/>
        <source>utracone</source>
        <translation>verloren</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="289"/>
        <source>aktualne</source>
        <translation>actueel</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="289"/>
        <source>nieaktualne</source>
        <translation>verouderd</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="290"/>
        <source>włączone</source>
        <translation>aan</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="290"/>
        <source>wyłączone</source>
        <translation>uit</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="291"/>
        <source>nieznane</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="305"/>
        <source>Usterka akumulatora</source>
        <translation>Accustoring</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="311"/>
        <source>Dane</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="313"/>
        <source>Alarm, bit %1</source>
        <translation>Alarm, bit %1</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="315"/>
        <source>Awaria, bit %1</source>
        <translation>Storing, bit %1</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="317"/>
        <source>Wyjście %1</source>
        <translation>Uitgang %1</translation>
    </message>
</context>
</TS>
