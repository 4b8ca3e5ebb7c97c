<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="pl_PL">
<context>
    <name>PoradaPortu</name>
    <message>
        <source>Przypisz urządzenie do portu w sekcji [Porty] pliku Vantrel.ini, np. COM3=/dev/ttyUSB0.</source>
        <translation>Назначьте порту устройство в разделе [Porty] файла Vantrel.ini, например COM3=/dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>Urządzenie %1 nie istnieje: sprawdź, czy konwerter USB jest podłączony.</source>
        <translation>Устройство %1 не существует: проверьте, подключён ли преобразователь USB.</translation>
    </message>
    <message>
        <source>Brak uprawnień do %1: sudo usermod -aG %2 $USER, potem zaloguj się ponownie.</source>
        <translation>Нет доступа к %1: выполните sudo usermod -aG %2 $USER и войдите в систему заново.</translation>
    </message>
</context>
</TS>
