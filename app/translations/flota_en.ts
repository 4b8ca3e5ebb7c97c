<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>TModelFloty</name>
    <message>
        <source>Grupa</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Tabliczka</source>
        <translation>Nameplate</translation>
    </message>
    <message>
        <source>Stan</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Sieć</source>
        <translation>Mains</translation>
    </message>
    <message>
        <source>U aku</source>
        <translation>U bat</translation>
    </message>
    <message>
        <source>R aku</source>
        <translation>R bat</translation>
    </message>
    <message>
        <source>I wyj</source>
        <translation>I out</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Wiek danych</source>
        <translation>Data age</translation>
    </message>
    <message>
        <source>Jakość łącza</source>
        <translation>Link quality</translation>
    </message>
</context>
<context>
    <name>TFormFlota</name>
    <message>
        <source>Szukaj: grupa, nazwa, rodzina, stan…</source>
        <translation>Search: group, name, family, state…</translation>
    </message>
    <message>
        <source>Tylko problemy</source>
        <translation>Only trouble</translation>
    </message>
    <message>
        <source>Podgląd wszystkich</source>
        <translation>Preview All</translation>
    </message>
    <message>
        <source>Włącza podgląd wszystkich zasilaczy, a gdy wszystkie go mają, wyłącza go wszystkim.</source>
        <translation>Switches the preview of every power supply on, or off for all when all have it on.</translation>
    </message>
    <message>
        <source>jest</source>
        <translation>present</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>missing</translation>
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
        <translation>The power supply stopped answering.</translation>
    </message>
    <message>
        <source>Zasilacz zgłasza problem.</source>
        <translation>The power supply reports trouble.</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Show</translation>
    </message>
</context>
</TS>
