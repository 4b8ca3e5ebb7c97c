<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="pl_PL">
<context>
    <name>TModelFloty</name>
    <message>
        <source>Grupa</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Famiglia</translation>
    </message>
    <message>
        <source>Tabliczka</source>
        <translation>Targhetta</translation>
    </message>
    <message>
        <source>Stan</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Sieć</source>
        <translation>Rete</translation>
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
        <translation>I usc</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Wiek danych</source>
        <translation>Età dei dati</translation>
    </message>
    <message>
        <source>Jakość łącza</source>
        <translation>Qualità collegamento</translation>
    </message>
</context>
<context>
    <name>TFormFlota</name>
    <message>
        <source>Szukaj: grupa, nazwa, rodzina, stan…</source>
        <translation>Cerca: gruppo, nome, famiglia, stato…</translation>
    </message>
    <message>
        <source>Tylko problemy</source>
        <translation>Solo problemi</translation>
    </message>
    <message>
        <source>Podgląd wszystkich</source>
        <translation>Anteprima di tutti</translation>
    </message>
    <message>
        <source>Włącza podgląd wszystkich zasilaczy, a gdy wszystkie go mają, wyłącza go wszystkim.</source>
        <translation>Attiva l'anteprima di tutti gli alimentatori, o la disattiva a tutti quando tutti l'hanno.</translation>
    </message>
    <message>
        <source>jest</source>
        <translation>presente</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>assente</translation>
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
        <translation>L'alimentatore ha smesso di rispondere.</translation>
    </message>
    <message>
        <source>Zasilacz zgłasza problem.</source>
        <translation>L'alimentatore segnala un problema.</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Mostra</translation>
    </message>
</context>
</TS>
