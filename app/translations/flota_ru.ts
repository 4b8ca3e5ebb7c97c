<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="pl_PL">
<context>
    <name>TModelFloty</name>
    <message>
        <source>Grupa</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Семейство</translation>
    </message>
    <message>
        <source>Tabliczka</source>
        <translation>Табличка</translation>
    </message>
    <message>
        <source>Stan</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Sieć</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>U aku</source>
        <translation>U акк</translation>
    </message>
    <message>
        <source>R aku</source>
        <translation>R акк</translation>
    </message>
    <message>
        <source>I wyj</source>
        <translation>I вых</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Wiek danych</source>
        <translation>Возраст данных</translation>
    </message>
    <message>
        <source>Jakość łącza</source>
        <translation>Качество линии</translation>
    </message>
</context>
<context>
    <name>TFormFlota</name>
    <message>
        <source>Szukaj: grupa, nazwa, rodzina, stan…</source>
        <translation>Поиск: группа, имя, семейство, состояние…</translation>
    </message>
    <message>
        <source>Tylko problemy</source>
        <translation>Только неисправности</translation>
    </message>
    <message>
        <source>Podgląd wszystkich</source>
        <translation>Просмотр всех</translation>
    </message>
    <message>
        <source>Włącza podgląd wszystkich zasilaczy, a gdy wszystkie go mają, wyłącza go wszystkim.</source>
        <translation>Включает просмотр всех блоков питания, а если он включён у всех, выключает его у всех.</translation>
    </message>
    <message>
        <source>jest</source>
        <translation>есть</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
</context>
<context>
    <name>TPowiadomienia</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Zasilacz przestał odpowiadać.</source>
        <translation>Блок питания перестал отвечать.</translation>
    </message>
    <message>
        <source>Zasilacz zgłasza problem.</source>
        <translation>Блок питания сообщает о неисправности.</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Показать</translation>
    </message>
</context>
</TS>
