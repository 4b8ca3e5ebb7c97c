<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="pl_PL">
<context>
    <name>TModelFloty</name>
    <message>
        <source>Grupa</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Família</translation>
    </message>
    <message>
        <source>Tabliczka</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Stan</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Sieć</source>
        <translation>Rede</translation>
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
        <translation>I saída</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Wiek danych</source>
        <translation>Idade dos dados</translation>
    </message>
    <message>
        <source>Jakość łącza</source>
        <translation>Qualidade da ligação</translation>
    </message>
</context>
<context>
    <name>TFormFlota</name>
    <message>
        <source>Szukaj: grupa, nazwa, rodzina, stan…</source>
        <translation>Procurar: grupo, nome, família, estado…</translation>
    </message>
    <message>
        <source>Tylko problemy</source>
        <translation>Só problemas</translation>
    </message>
    <message>
        <source>Podgląd wszystkich</source>
        <translation>Pré-visualizar todas</translation>
    </message>
    <message>
        <source>Włącza podgląd wszystkich zasilaczy, a gdy wszystkie go mają, wyłącza go wszystkim.</source>
        <translation>Liga a pré-visualização de todas as fontes ou, quando todas a têm, desliga-a em todas.</translation>
    </message>
    <message>
        <source>jest</source>
        <translation>presente</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>ausente</translation>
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
        <translation>A fonte deixou de responder.</translation>
    </message>
    <message>
        <source>Zasilacz zgłasza problem.</source>
        <translation>A fonte indica um problema.</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Mostrar</translation>
    </message>
</context>
</TS>
