<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="pl_PL">
<context>
    <name>TModelFloty</name>
    <message>
        <source>Grupa</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Tabliczka</source>
        <translation>Štítok</translation>
    </message>
    <message>
        <source>Stan</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Sieć</source>
        <translation>Sieť</translation>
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
        <translation>Vek údajov</translation>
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
        <translation>Hľadať: skupina, názov, rad, stav…</translation>
    </message>
    <message>
        <source>Tylko problemy</source>
        <translation>Len problémy</translation>
    </message>
    <message>
        <source>Podgląd wszystkich</source>
        <translation>Náhľad všetkých</translation>
    </message>
    <message>
        <source>Włącza podgląd wszystkich zasilaczy, a gdy wszystkie go mają, wyłącza go wszystkim.</source>
        <translation>Zapne náhľad všetkých zdrojov, a keď ho majú všetky, všetkým ho vypne.</translation>
    </message>
    <message>
        <source>jest</source>
        <translation>je</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>chýba</translation>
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
        <translation>Zdroj prestal odpovedať.</translation>
    </message>
    <message>
        <source>Zasilacz zgłasza problem.</source>
        <translation>Zdroj hlási problém.</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Zobraziť</translation>
    </message>
</context>
</TS>
