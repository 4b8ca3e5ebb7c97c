<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="pl_PL">
<context>
    <name>TModelFloty</name>
    <message>
        <source>Grupa</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Tabliczka</source>
        <translation>Typeplaatje</translation>
    </message>
    <message>
        <source>Stan</source>
        <translation>Toestand</translation>
    </message>
    <message>
        <source>Sieć</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>U aku</source>
        <translation>U accu</translation>
    </message>
    <message>
        <source>R aku</source>
        <translation>R accu</translation>
    </message>
    <message>
        <source>I wyj</source>
        <translation>I uit</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Wiek danych</source>
        <translation>Leeftijd gegevens</translation>
    </message>
    <message>
        <source>Jakość łącza</source>
        <translation>Verbindingskwaliteit</translation>
    </message>
</context>
<context>
    <name>TFormFlota</name>
    <message>
        <source>Szukaj: grupa, nazwa, rodzina, stan…</source>
        <translation>Zoeken: groep, naam, familie, toestand…</translation>
    </message>
    <message>
        <source>Tylko problemy</source>
        <translation>Alleen problemen</translation>
    </message>
    <message>
        <source>Podgląd wszystkich</source>
        <translation>Alle weergeven</translation>
    </message>
    <message>
        <source>Włącza podgląd wszystkich zasilaczy, a gdy wszystkie go mają, wyłącza go wszystkim.</source>
        <translation>Zet de weergave van alle voedingen aan, of voor alle uit wanneer alle hem aan hebben.</translation>
    </message>
    <message>
        <source>jest</source>
        <translation>aanwezig</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>ontbreekt</translation>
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
        <translation>De voeding antwoordt niet meer.</translation>
    </message>
    <message>
        <source>Zasilacz zgłasza problem.</source>
        <translation>De voeding meldt een probleem.</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Tonen</translation>
    </message>
</context>
</TS>
