<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="pl_PL">
<context>
    <name>PoradaPortu</name>
    <message>
        <source>Przypisz urządzenie do portu w sekcji [Porty] pliku Vantrel.ini, np. COM3=/dev/ttyUSB0.</source>
        <translation>Rendeljen eszközt a porthoz a Vantrel.ini [Porty] szakaszában, pl. COM3=/dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>Urządzenie %1 nie istnieje: sprawdź, czy konwerter USB jest podłączony.</source>
        <translation>A(z) %1 eszköz nem létezik: ellenőrizze, hogy az USB-átalakító csatlakoztatva van-e.</translation>
    </message>
    <message>
        <source>Brak uprawnień do %1: sudo usermod -aG %2 $USER, potem zaloguj się ponownie.</source>
        <translation>Nincs jogosultság: %1. Futtassa: sudo usermod -aG %2 $USER, majd jelentkezzen be újra.</translation>
    </message>
</context>
</TS>
