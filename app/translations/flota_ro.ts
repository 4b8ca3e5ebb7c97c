<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="pl_PL">
<context>
    <name>TModelFloty</name>
    <message>
        <source>Grupa</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Tabliczka</source>
        <translation>Plăcuță</translation>
    </message>
    <message>
        <source>Stan</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Sieć</source>
        <translation>Rețea</translation>
    </message>
    <message>
        <source>U aku</source>
        <translation>U acu</translation>
    </message>
    <message>
        <source>R aku</source>
        <translation>R acu</translation>
    </message>
    <message>
        <source>I wyj</source>
        <translation>I ieș</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Temperatură</translation>
    </message>
    <message>
        <source>Wiek danych</source>
        <translation>Vechimea datelor</translation>
    </message>
    <message>
        <source>Jakość łącza</source>
        <translation>Calitatea legăturii</translation>
    </message>
</context>
<context>
    <name>TFormFlota</name>
    <message>
        <source>Szukaj: grupa, nazwa, rodzina, stan…</source>
        <translation>Caută: grup, nume, familie, stare…</translation>
    </message>
    <message>
        <source>Tylko problemy</source>
        <translation>Doar probleme</translation>
    </message>
    <message>
        <source>Podgląd wszystkich</source>
        <translation>Previzualizare toate</translation>
    </message>
    <message>
        <source>Włącza podgląd wszystkich zasilaczy, a gdy wszystkie go mają, wyłącza go wszystkim.</source>
        <translation>Pornește previzualizarea tuturor surselor sau, când toate o au, o oprește la toate.</translation>
    </message>
    <message>
        <source>jest</source>
        <translation>prezentă</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>lipsă</translation>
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
        <translation>Sursa nu mai răspunde.</translation>
    </message>
    <message>
        <source>Zasilacz zgłasza problem.</source>
        <translation>Sursa semnalează o problemă.</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Arată</translation>
    </message>
</context>
</TS>
