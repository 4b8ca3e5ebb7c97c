<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="pl_PL">
<context>
    <name>TFormTrendy</name>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="159"/>
        <source>Trendy</source>
        <translation>Tendințe</translation>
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
        <translation>Export în CSV</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="477"/>
        <source>Plik CSV</source>
        <translation>Fișier CSV</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="497"/>
        <source>Okres:</source>
        <translation>Perioadă:</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="498"/>
        <source>doba</source>
        <translation>zi</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="498"/>
        <source>tydzień</source>
        <translation>săptămână</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="498"/>
        <source>miesiąc</source>
        <translation>lună</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="498"/>
        <source>rok</source>
        <translation>an</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="498"/>
        <source>wszystko</source>
        <translation>tot</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="501"/>
        <source>Odśwież</source>
        <translation>Reîmprospătare</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="505"/>
        <source>Akumulator [V]</source>
        <translation>Acumulator [V]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="505"/>
        <source>Napięcia [V]</source>
        <translation>Tensiuni [V]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="505"/>
        <source>Prądy [A]</source>
        <translation>Curenți [A]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="505"/>
        <source>Temperatury [°C]</source>
        <translation>Temperaturi [°C]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="506"/>
        <source>Rezystancja [mΩ]</source>
        <translation>Rezistență [mΩ]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="506"/>
        <source>Rezystancja [Ω]</source>
        <translation>Rezistență [Ω]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="509"/>
        <source>Zmiany stanu</source>
        <translation>Schimbări de stare</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="517"/>
        <source>Brak magazynu historii.</source>
        <translation>Nu există depozit de istoric.</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="521"/>
        <source>W magazynie nie ma próbek tego zasilacza w tym okresie.</source>
        <translation>Depozitul nu conține eșantioane ale acestei surse în această perioadă.</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="524"/>
        <source>każda próbka</source>
        <translation>fiecare eșantion</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="524"/>
        <source>co %1 min</source>
        <translation>la fiecare %1 min</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="524"/>
        <source>co %1 h</source>
        <translation>la fiecare %1 h</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="525"/>
        <source>co %1 d</source>
        <translation>la fiecare %1 zile</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="526"/>
        <source>punkty: %1 (%2), zmiany stanu: %3</source>
        <translation>puncte: %1 (%2), schimbări de stare: %3</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="531"/>
        <source> (zapisuje monitor, tylko odczyt)</source>
        <translation> (scris de monitor, doar citire)</translation>
    </message>
</context>
<context>
    <name>TTrendy</name>
    <message>
        <location filename="../../store/Trendy.cpp" line="269"/>
        <location filename="../../store/Trendy.cpp" line="301"/>
        <source>Sieć</source>
        <translation>Rețea</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="271"/>
        <location filename="../../store/Trendy.cpp" line="303"/>
        <source>Akumulator</source>
        <translation>Acumulator</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="273"/>
        <location filename="../../store/Trendy.cpp" line="307"/>
        <source>Problem</source>
        <translation>Problemă</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="275"/>
        <location filename="../../store/Trendy.cpp" line="309"/>
        <source>Łącze</source>
        <translation>Legătură</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="277"/>
        <source>Wyjścia</source>
        <translation>Ieșiri</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="286"/>
        <source>tak</source>
        <translation>da</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="286"/>
        <source>nie</source>
        <translation>nu</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="287"/>
        <source>jest</source>
        <translation>prezent</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="287"/>
        <source>brak</source>
        <translation>absent</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="288"/>
        <source>działa</source>
        <translation>ok</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="288"/>
        <source>utracone</source>
        <translation>pierdută</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="289"/>
        <source>aktualne</source>
        <translation>actuale</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="289"/>
        <source>nieaktualne</source>
        <translation>învechite</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="290"/>
        <source>włączone</source>
        <translation>pornit</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="290"/>
        <source>wyłączone</source>
        <translation>oprit</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="291"/>
        <source>nieznane</source>
        <translation>necunoscut</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="305"/>
        <source>Usterka akumulatora</source>
        <translation>Defect acumulator</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="311"/>
        <source>Dane</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="313"/>
        <source>Alarm, bit %1</source>
        <translation>Alarmă, bit %1</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="315"/>
        <source>Awaria, bit %1</source>
        <translation>Defecțiune, bit %1</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="317"/>
        <source>Wyjście %1</source>
        <translation>Ieșire %1</translation>
    </message>
</context>
</TS>
