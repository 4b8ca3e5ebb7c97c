<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="pl_PL">
<context>
    <name>PoradaPortu</name>
    <message>
        <source>Przypisz urządzenie do portu w sekcji [Porty] pliku Vantrel.ini, np. COM3=/dev/ttyUSB0.</source>
        <translation>Ordnen Sie dem Port im Abschnitt [Porty] der Vantrel.ini ein Gerät zu, z. B. COM3=/dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>Urządzenie %1 nie istnieje: sprawdź, czy konwerter USB jest podłączony.</source>
        <translation>Das Gerät %1 existiert nicht: Prüfen Sie, ob der USB-Umsetzer angeschlossen ist.</translation>
    </message>
    <message>
        <source>Brak uprawnień do %1: sudo usermod -aG %2 $USER, potem zaloguj się ponownie.</source>
        <translation>Keine Berechtigung für %1: sudo usermod -aG %2 $USER ausführen, dann neu anmelden.</translation>
    </message>
</context>
</TS>
