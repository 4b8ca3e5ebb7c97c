<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="pl_PL">
<context>
    <name>TModelFloty</name>
    <message>
        <source>Grupa</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Tabliczka</source>
        <translation>Typenschild</translation>
    </message>
    <message>
        <source>Stan</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Sieć</source>
        <translation>Netz</translation>
    </message>
    <message>
        <source>U aku</source>
        <translation>U Akku</translation>
    </message>
    <message>
        <source>R aku</source>
        <translation>R Akku</translation>
    </message>
    <message>
        <source>I wyj</source>
        <translation>I Ausg</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Wiek danych</source>
        <translation>Datenalter</translation>
    </message>
    <message>
        <source>Jakość łącza</source>
        <translation>Verbindungsqualität</translation>
    </message>
</context>
<context>
    <name>TFormFlota</name>
    <message>
        <source>Szukaj: grupa, nazwa, rodzina, stan…</source>
        <translation>Suchen: Gruppe, Name, Familie, Zustand…</translation>
    </message>
    <message>
        <source>Tylko problemy</source>
        <translation>Nur Störungen</translation>
    </message>
    <message>
        <source>Podgląd wszystkich</source>
        <translation>Vorschau aller</translation>
    </message>
    <message>
        <source>Włącza podgląd wszystkich zasilaczy, a gdy wszystkie go mają, wyłącza go wszystkim.</source>
        <translation>Schaltet die Vorschau aller Netzteile ein, oder bei allen aus, wenn alle sie haben.</translation>
    </message>
    <message>
        <source>jest</source>
        <translation>vorhanden</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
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
        <translation>Das Netzteil antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>Zasilacz zgłasza problem.</source>
        <translation>Das Netzteil meldet eine Störung.</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Anzeigen</translation>
    </message>
</context>
</TS>
