<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="pl_PL">
<context>
    <name>PoradaPortu</name>
    <message>
        <source>Przypisz urządzenie do portu w sekcji [Porty] pliku Vantrel.ini, np. COM3=/dev/ttyUSB0.</source>
        <translation>Associez un périphérique au port dans la section [Porty] de Vantrel.ini, p. ex. COM3=/dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>Urządzenie %1 nie istnieje: sprawdź, czy konwerter USB jest podłączony.</source>
        <translation>Le périphérique %1 n'existe pas : vérifiez que le convertisseur USB est branché.</translation>
    </message>
    <message>
        <source>Brak uprawnień do %1: sudo usermod -aG %2 $USER, potem zaloguj się ponownie.</source>
        <translation>Accès refusé à %1 : exécutez sudo usermod -aG %2 $USER, puis reconnectez-vous.</translation>
    </message>
</context>
</TS>
