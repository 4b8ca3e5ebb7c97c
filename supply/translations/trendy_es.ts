<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pl_PL">
<context>
    <name>TFormTrendy</name>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="159"/>
        <source>Trendy</source>
        <translation>Tendencias</translation>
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
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="477"/>
        <source>Plik CSV</source>
        <translation>Archivo CSV</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="497"/>
        <source>Okres:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="498"/>
        <source>doba</source>
        <translation>día</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="498"/>
        <source>tydzień</source>
        <translation>semana</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="498"/>
        <source>miesiąc</source>
        <translation>mes</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="498"/>
        <source>rok</source>
        <translation>año</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="498"/>
        <source>wszystko</source>
        <translation>todo</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="501"/>
        <source>Odśwież</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="505"/>
        <source>Akumulator [V]</source>
        <translation>Batería [V]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="505"/>
        <source>Napięcia [V]</source>
        <translation>Tensiones [V]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="505"/>
        <source>Prądy [A]</source>
        <translation>Corrientes [A]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="505"/>
        <source>Temperatury [°C]</source>
        <translation>Temperaturas [°C]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="506"/>
        <source>Rezystancja [mΩ]</source>
        <translation>Resistencia [mΩ]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="506"/>
        <source>Rezystancja [Ω]</source>
        <translation>Resistencia [Ω]</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="509"/>
        <source>Zmiany stanu</source>
        <translation>Cambios de estado</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="517"/>
        <source>Brak magazynu historii.</source>
        <translation>No hay almacén de historial.</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="521"/>
        <source>W magazynie nie ma próbek tego zasilacza w tym okresie.</source>
        <translation>El almacén no tiene muestras de esta fuente en este periodo.</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="524"/>
        <source>każda próbka</source>
        <translation>cada muestra</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="524"/>
        <source>co %1 min</source>
        <translation>cada %1 min</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="524"/>
        <source>co %1 h</source>
        <translation>cada %1 h</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="525"/>
        <source>co %1 d</source>
        <translation>cada %1 días</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="526"/>
        <source>punkty: %1 (%2), zmiany stanu: %3</source>
        <translation>puntos: %1 (%2), cambios de estado: %3</translation>
    </message>
    <message>
        <location filename="../widgets/FormTrendy.cpp" line="531"/>
        <source> (zapisuje monitor, tylko odczyt)</source>
        <translation> (lo escribe el monitor, solo lectura)</translation>
    </message>
</context>
<context>
    <name>TTrendy</name>
    <message>
        <location filename="../../store/Trendy.cpp" line="269"/>
        <location filename="../../store/Trendy.cpp" line="301"/>
        <source>Sieć</source>
        <translation>Red</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="271"/>
        <location filename="../../store/Trendy.cpp" line="303"/>
        <source>Akumulator</source>
        <translation>Batería</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="273"/>
        <location filename="../../store/Trendy.cpp" line="307"/>
        <source>Problem</source>
        <translation>Avería</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="275"/>
        <location filename="../../store/Trendy.cpp" line="309"/>
        <source>Łącze</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="277"/>
        <source>Wyjścia</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="286"/>
        <source>tak</source>
        <translation>sí</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="286"/>
        <source>nie</source>
        <translation>no</translation>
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
        <translation>perdido</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="289"/>
        <source>aktualne</source>
        <translation>actuales</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="289"/>
        <source>nieaktualne</source>
        <translation>obsoletos</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="290"/>
        <source>włączone</source>
        <translation>activado</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="290"/>
        <source>wyłączone</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="291"/>
        <source>nieznane</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="305"/>
        <source>Usterka akumulatora</source>
        <translation>Fallo de batería</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="311"/>
        <source>Dane</source>
        <translation>Datos</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="313"/>
        <source>Alarm, bit %1</source>
        <translation>Alarma, bit %1</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="315"/>
        <source>Awaria, bit %1</source>
        <translation>Fallo, bit %1</translation>
    </message>
    <message>
        <location filename="../../store/Trendy.cpp" line="317"/>
        <source>Wyjście %1</source>
        <translation>Salida %1</translation>
    </message>
</context>
</TS>
