<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="pl_PL">
<context>
    <name>TTabeleHistorii</name>
    <message>
        <source>zał.</source>
        <translation>вкл.</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>выкл.</translation>
    </message>
    <message>
        <source>zwarte</source>
        <translation>замкнут</translation>
    </message>
    <message>
        <source>otwarte</source>
        <translation>разомкнут</translation>
    </message>
    <message>
        <source>*wszystkie*</source>
        <translation>*все*</translation>
    </message>
    <message>
        <source>Data i czas</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Flagi awarii</source>
        <translation>Флаги аварий</translation>
    </message>
    <message>
        <source>Czas od zdarzenia</source>
        <translation>Время с момента события</translation>
    </message>
    <message>
        <source>Uac (min)</source>
        <translation>Uac (мин)</translation>
    </message>
    <message>
        <source>Uac (max)</source>
        <translation>Uac (макс)</translation>
    </message>
    <message>
        <source>Uaux1 (min)</source>
        <translation>Uaux1 (мин)</translation>
    </message>
    <message>
        <source>Uaux1 (max)</source>
        <translation>Uaux1 (макс)</translation>
    </message>
    <message>
        <source>Uaux2 (min)</source>
        <translation>Uaux2 (мин)</translation>
    </message>
    <message>
        <source>Uaux2 (max)</source>
        <translation>Uaux2 (макс)</translation>
    </message>
    <message>
        <source>Iaux (min)</source>
        <translation>Iaux (мин)</translation>
    </message>
    <message>
        <source>Iaux (max)</source>
        <translation>Iaux (макс)</translation>
    </message>
    <message>
        <source>Ubat (min)</source>
        <translation>Ubat (мин)</translation>
    </message>
    <message>
        <source>Ubat (max)</source>
        <translation>Ubat (макс)</translation>
    </message>
    <message>
        <source>Tbat (min)</source>
        <translation>Tbat (мин)</translation>
    </message>
    <message>
        <source>Tbat (max)</source>
        <translation>Tbat (макс)</translation>
    </message>
    <message>
        <source>Uaux (śr.)</source>
        <translation>Uaux (ср.)</translation>
    </message>
    <message>
        <source>Iaux (śr.)</source>
        <translation>Iaux (ср.)</translation>
    </message>
</context>
<context>
    <name>TPobieracz</name>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Функция недоступна.</translation>
    </message>
    <message>
        <source>Urządzenie nie odpowiada.</source>
        <translation>Устройство не отвечает.</translation>
    </message>
    <message>
        <source>Błędne odpowiedzi urządzenia.</source>
        <translation>Устройство присылает ошибочные ответы.</translation>
    </message>
    <message>
        <source>Połączenie przerwane.</source>
        <translation>Соединение прервано.</translation>
    </message>
    <message>
        <source>Nieznany typ urządzenia (słowo identyfikacji 0x%1).</source>
        <translation>Неизвестный тип устройства (слово идентификации 0x%1).</translation>
    </message>
    <message>
        <source>Urządzenie nie przekazało danych.</source>
        <translation>Устройство не передало данных.</translation>
    </message>
</context>
<context>
    <name>TPanelHistorii</name>
    <message>
        <source>Zatrzymaj</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Pobierz historię</source>
        <translation>Загрузить историю</translation>
    </message>
    <message>
        <source>Historia pulpitu</source>
        <translation>История пульта</translation>
    </message>
    <message>
        <source>Historia zasilacza</source>
        <translation>История блока питания</translation>
    </message>
    <message>
        <source>Przełącz między historią pulpitu LCD a historią zasilacza</source>
        <translation>Переключение между историей пульта LCD и историей блока питания</translation>
    </message>
    <message>
        <source>Filtr:</source>
        <translation>Фильтр:</translation>
    </message>
    <message>
        <source>Informacje o danych</source>
        <translation>Сведения о данных</translation>
    </message>
</context>
</TS>
