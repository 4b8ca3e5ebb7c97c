<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="pl_PL">
<context>
    <name>TModelFloty</name>
    <message>
        <source>Grupa</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Tabliczka</source>
        <translation>Merkeskilt</translation>
    </message>
    <message>
        <source>Stan</source>
        <translation>Tilstand</translation>
    </message>
    <message>
        <source>Sieć</source>
        <translation>Nett</translation>
    </message>
    <message>
        <source>U aku</source>
        <translation>U batt</translation>
    </message>
    <message>
        <source>R aku</source>
        <translation>R batt</translation>
    </message>
    <message>
        <source>I wyj</source>
        <translation>I ut</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Wiek danych</source>
        <translation>Dataalder</translation>
    </message>
    <message>
        <source>Jakość łącza</source>
        <translation>Linkkvalitet</translation>
    </message>
</context>
<context>
    <name>TFormFlota</name>
    <message>
        <source>Szukaj: grupa, nazwa, rodzina, stan…</source>
        <translation>Søk: gruppe, navn, familie, tilstand…</translation>
    </message>
    <message>
        <source>Tylko problemy</source>
        <translation>Bare problemer</translation>
    </message>
    <message>
        <source>Podgląd wszystkich</source>
        <translation>Forhåndsvis alle</translation>
    </message>
    <message>
        <source>Włącza podgląd wszystkich zasilaczy, a gdy wszystkie go mają, wyłącza go wszystkim.</source>
        <translation>Slår på forhåndsvisning for alle strømforsyninger, eller av for alle når alle har den på.</translation>
    </message>
    <message>
        <source>jest</source>
        <translation>til stede</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>mangler</translation>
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
        <translation>Strømforsyningen sluttet å svare.</translation>
    </message>
    <message>
        <source>Zasilacz zgłasza problem.</source>
        <translation>Strømforsyningen melder et problem.</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Vis</translation>
    </message>
</context>
</TS>
