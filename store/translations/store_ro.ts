<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="pl_PL">
<context>
    <name>TStore</name>
    <message>
        <source>Zapis do magazynu %1 nie powiódł się: %2. Dane czekają w pamięci.</source>
        <translation>Scrierea în depozitul %1 a eșuat: %2. Datele așteaptă în memorie.</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu magazynu %1.</source>
        <translation>Nu se poate crea dosarul depozitului %1.</translation>
    </message>
    <message>
        <source>Nie można utworzyć blokady magazynu %1: %2.</source>
        <translation>Nu se poate crea blocarea depozitului %1: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 jest już zapisywany przez inny proces (pid %2); drugi zapisujący nie zostanie uruchomiony.</source>
        <translation>Depozitul %1 este deja scris de alt proces (pid %2); un al doilea scriitor nu va porni.</translation>
    </message>
    <message>
        <source>Plik %1 nie jest magazynem albo jest uszkodzony: %2.</source>
        <translation>Fișierul %1 nu este un depozit sau este deteriorat: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 ma nieznaną wersję %2 (ten program zna %3).</source>
        <translation>Depozitul %1 are o versiune necunoscută %2 (acest program cunoaște %3).</translation>
    </message>
    <message>
        <source>Nie można otworzyć magazynu %1: %2.</source>
        <translation>Nu se poate deschide depozitul %1: %2.</translation>
    </message>
    <message>
        <source>Nie można uaktualnić magazynu %1: %2.</source>
        <translation>Nu se poate actualiza depozitul %1: %2.</translation>
    </message>
    <message>
        <source>Magazyn %1 nie istnieje.</source>
        <translation>Depozitul %1 nu există.</translation>
    </message>
    <message>
        <source>Magazyn nie jest otwarty.</source>
        <translation>Depozitul nu este deschis.</translation>
    </message>
    <message>
        <source>W magazynie nie ma takiego zasilacza.</source>
        <translation>Nu există o astfel de sursă de alimentare în depozit.</translation>
    </message>
    <message>
        <source>Nazwa wskazuje zasilacze kilku grup; podaj też grupę.</source>
        <translation>Numele corespunde surselor din mai multe grupuri; indicați și grupul.</translation>
    </message>
    <message>
        <source>W magazynie nie ma rekordów tego zbioru w podanym okresie.</source>
        <translation>Depozitul nu conține înregistrări ale acestui set în perioada dată.</translation>
    </message>
</context>
</TS>
