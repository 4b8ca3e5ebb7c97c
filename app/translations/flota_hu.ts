<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="pl_PL">
<context>
    <name>TModelFloty</name>
    <message>
        <source>Grupa</source>
        <translation>Csoport</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Család</translation>
    </message>
    <message>
        <source>Tabliczka</source>
        <translation>Adattábla</translation>
    </message>
    <message>
        <source>Stan</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Sieć</source>
        <translation>Hálózat</translation>
    </message>
    <message>
        <source>U aku</source>
        <translation>U akku</translation>
    </message>
    <message>
        <source>R aku</source>
        <translation>R akku</translation>
    </message>
    <message>
        <source>I wyj</source>
        <translation>I ki</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>Wiek danych</source>
        <translation>Adat kora</translation>
    </message>
    <message>
        <source>Jakość łącza</source>
        <translation>Kapcsolat minősége</translation>
    </message>
</context>
<context>
    <name>TFormFlota</name>
    <message>
        <source>Szukaj: grupa, nazwa, rodzina, stan…</source>
        <translation>Keresés: csoport, név, család, állapot…</translation>
    </message>
    <message>
        <source>Tylko problemy</source>
        <translation>Csak problémák</translation>
    </message>
    <message>
        <source>Podgląd wszystkich</source>
        <translation>Mind előnézete</translation>
    </message>
    <message>
        <source>Włącza podgląd wszystkich zasilaczy, a gdy wszystkie go mają, wyłącza go wszystkim.</source>
        <translation>Bekapcsolja minden tápegység előnézetét, vagy ha mindnél be van, mindnél kikapcsolja.</translation>
    </message>
    <message>
        <source>jest</source>
        <translation>van</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>nincs</translation>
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
        <translation>A tápegység nem válaszol.</translation>
    </message>
    <message>
        <source>Zasilacz zgłasza problem.</source>
        <translation>A tápegység problémát jelez.</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Megjelenítés</translation>
    </message>
</context>
</TS>
