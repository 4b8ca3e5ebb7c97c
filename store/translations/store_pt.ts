<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="pl_PL">
<context>
    <name>TStore</name>
    <message>
        <source>Zapis do magazynu %1 nie powiódł się: %2. Dane czekają w pamięci.</source>
        <translation>A escrita no armazém %1 falhou: %2. Os dados aguardam em memória.</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu magazynu %1.</source>
        <translation>Não é possível criar a pasta do armazém %1.</translation>
    </message>
    <message>
        <source>Nie można utworzyć blokady magazynu %1: %2.</source>
        <translation>Não é possível criar o bloqueio do armazém %1: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 jest już zapisywany przez inny proces (pid %2); drugi zapisujący nie zostanie uruchomiony.</source>
        <translation>O armazém %1 já está a ser escrito por outro processo (pid %2); um segundo escritor não será iniciado.</translation>
    </message>
    <message>
        <source>Plik %1 nie jest magazynem albo jest uszkodzony: %2.</source>
        <translation>O ficheiro %1 não é um armazém ou está danificado: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 ma nieznaną wersję %2 (ten program zna %3).</source>
        <translation>O armazém %1 tem uma versão desconhecida %2 (este programa conhece %3).</translation>
    </message>
    <message>
        <source>Nie można otworzyć magazynu %1: %2.</source>
        <translation>Não é possível abrir o armazém %1: %2.</translation>
    </message>
    <message>
        <source>Nie można uaktualnić magazynu %1: %2.</source>
        <translation>Não é possível atualizar o armazém %1: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 nie istnieje.</source>
        <translation>O armazém %1 não existe.</translation>
    </message>
    <message>
        <source>Magazyn nie jest otwarty.</source>
        <translation>O armazém não está aberto.</translation>
    </message>
    <message>
        <source>W magazynie nie ma takiego zasilacza.</source>
        <translation>Não existe essa fonte de alimentação no armazém.</translation>
    </message>
    <message>
        <source>Nazwa wskazuje zasilacze kilku grup; podaj też grupę.</source>
        <translation>O nome corresponde a fontes de vários grupos; indique também o grupo.</translation>
    </message>
    <message>
        <source>W magazynie nie ma rekordów tego zbioru w podanym okresie.</source>
        <translation>O armazém não contém registos deste conjunto no período indicado.</translation>
    </message>
</context>
</TS>
