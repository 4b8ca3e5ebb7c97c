<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="pl_PL">
<context>
    <name>TStanZasilaczaFloty</name>
    <message>
        <source>w porządku</source>
        <translation>в порядке</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>неисправность</translation>
    </message>
    <message>
        <source>brak świeżych danych</source>
        <translation>нет свежих данных</translation>
    </message>
    <message>
        <source>podgląd wyłączony</source>
        <translation>просмотр выключен</translation>
    </message>
    <message>
        <source>błąd łącza</source>
        <translation>ошибка линии</translation>
    </message>
    <message>
        <source>brak zasilania sieciowego</source>
        <translation>нет сетевого питания</translation>
    </message>
    <message>
        <source>alarm 0x%1</source>
        <translation>авария 0x%1</translation>
    </message>
    <message>
        <source>akumulator niesprawny</source>
        <translation>аккумулятор неисправен</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik akumulatora</source>
        <translation>перегорел предохранитель аккумулятора</translation>
    </message>
    <message>
        <source>przepalony bezpiecznik AUX</source>
        <translation>перегорел предохранитель AUX</translation>
    </message>
</context>
</TS>
