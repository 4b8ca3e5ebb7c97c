<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="pl_PL">
<context>
    <name>TModelFloty</name>
    <message>
        <source>Grupa</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Řada</translation>
    </message>
    <message>
        <source>Tabliczka</source>
        <translation>Štítek</translation>
    </message>
    <message>
        <source>Stan</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Sieć</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>U aku</source>
        <translation>U aku</translation>
    </message>
    <message>
        <source>R aku</source>
        <translation>R aku</translation>
    </message>
    <message>
        <source>I wyj</source>
        <translation>I výst</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Wiek danych</source>
        <translation>Stáří dat</translation>
    </message>
    <message>
        <source>Jakość łącza</source>
        <translation>Kvalita linky</translation>
    </message>
</context>
<context>
    <name>TFormFlota</name>
    <message>
        <source>Szukaj: grupa, nazwa, rodzina, stan…</source>
        <translation>Hledat: skupina, název, řada, stav…</translation>
    </message>
    <message>
        <source>Tylko problemy</source>
        <translation>Jen problémy</translation>
    </message>
    <message>
        <source>Podgląd wszystkich</source>
        <translation>Náhled všech</translation>
    </message>
    <message>
        <source>Włącza podgląd wszystkich zasilaczy, a gdy wszystkie go mają, wyłącza go wszystkim.</source>
        <translation>Zapne náhled všech zdrojů, a když ho mají všechny, všem ho vypne.</translation>
    </message>
    <message>
        <source>jest</source>
        <translation>je</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>chybí</translation>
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
        <translation>Zdroj přestal odpovídat.</translation>
    </message>
    <message>
        <source>Zasilacz zgłasza problem.</source>
        <translation>Zdroj hlásí problém.</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Zobrazit</translation>
    </message>
</context>
</TS>
