<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="pl_PL">
<context>
    <name>TDaneWykresow</name>
    <message>
        <source> (śr.)</source>
        <translation> (ср.)</translation>
    </message>
    <message>
        <source> (min)</source>
        <translation> (мин)</translation>
    </message>
    <message>
        <source> (max)</source>
        <translation> (макс)</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Адрес:</translation>
    </message>
</context>
<context>
    <name>TPlikRejestracji</name>
    <message>
        <source>Otwarcie pliku "%1" nie powiodło się!</source>
        <translation>Не удалось открыть файл "%1"!</translation>
    </message>
    <message>
        <source>Nieprawidłowy format pliku rejestracji!</source>
        <translation>Неверный формат файла регистрации!</translation>
    </message>
    <message>
        <source>Plik rejestracji jest uszkodzony!</source>
        <translation>Файл регистрации повреждён!</translation>
    </message>
    <message>
        <source>Odczyt pliku "%1" nie powiódł się: plik jest krótszy niż jeden rekord.</source>
        <translation>Не удалось прочитать файл "%1": файл короче одной записи.</translation>
    </message>
    <message>
        <source>Zapis pliku "%1" nie powiódł się!</source>
        <translation>Не удалось записать файл "%1"!</translation>
    </message>
</context>
<context>
    <name>TEksportCsv</name>
    <message>
        <source>Grupa</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Zasilacz</source>
        <translation>Источник питания</translation>
    </message>
</context>
<context>
    <name>TPanelWykresow</name>
    <message>
        <source>Wykresy</source>
        <translation>Графики</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Zatrzymaj</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Pobierz rejestrację</source>
        <translation>Загрузить регистрацию</translation>
    </message>
    <message>
        <source>Wczytaj</source>
        <translation>Загрузить файл</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Wczytaj dane z pliku</source>
        <translation>Загрузить данные из файла</translation>
    </message>
    <message>
        <source>Zapisz dane do pliku</source>
        <translation>Сохранить данные в файл</translation>
    </message>
    <message>
        <source>Plik dat</source>
        <translation>Файл DAT</translation>
    </message>
    <message>
        <source>Plik csv</source>
        <translation>Файл CSV</translation>
    </message>
    <message>
        <source>Pokaż wykres i wybierz serie</source>
        <translation>Показать график и выбрать серии</translation>
    </message>
</context>
</TS>
