<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="pl_PL">
<context>
    <name>PoradaPortu</name>
    <message>
        <source>Przypisz urządzenie do portu w sekcji [Porty] pliku Vantrel.ini, np. COM3=/dev/ttyUSB0.</source>
        <translation>Priraďte portu zariadenie v sekcii [Porty] súboru Vantrel.ini, napr. COM3=/dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>Urządzenie %1 nie istnieje: sprawdź, czy konwerter USB jest podłączony.</source>
        <translation>Zariadenie %1 neexistuje: skontrolujte, či je prevodník USB pripojený.</translation>
    </message>
    <message>
        <source>Brak uprawnień do %1: sudo usermod -aG %2 $USER, potem zaloguj się ponownie.</source>
        <translation>Chýba oprávnenie k %1: spustite sudo usermod -aG %2 $USER a znova sa prihláste.</translation>
    </message>
</context>
</TS>
