<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="pl_PL">
<context>
    <name>TFormProgramMM</name>
    <message>
        <source>Zasilacze</source>
        <translation>Surse de alimentare</translation>
    </message>
    <message>
        <source>Nowy zasilacz</source>
        <translation>Sursă nouă</translation>
    </message>
    <message>
        <source>Wczytaj ustawienia</source>
        <translation>Deschide setările</translation>
    </message>
    <message>
        <source>Zapisz ustawienia</source>
        <translation>Salvează setările</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Okna</source>
        <translation>Ferestre</translation>
    </message>
    <message>
        <source>Poziomo</source>
        <translation>Aranjare orizontală</translation>
    </message>
    <message>
        <source>Pionowo</source>
        <translation>Aranjare verticală</translation>
    </message>
    <message>
        <source>Wyrównaj</source>
        <translation>Aliniere</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Lista awarii GARNET</source>
        <translation>Lista defectelor GARNET</translation>
    </message>
    <message>
        <source>Lista zdarzeń EN54</source>
        <translation>Lista evenimentelor EN54</translation>
    </message>
    <message>
        <source>O programie...</source>
        <translation>Despre program...</translation>
    </message>
    <message>
        <source>Ten zasilacz nie jest podłączony do żadnego łącza.</source>
        <translation>Această sursă nu este atașată niciunei legături.</translation>
    </message>
    <message>
        <source>Flota</source>
        <translation>Flotă</translation>
    </message>
    <message>
        <source>Preferencje…</source>
        <translation>Preferințe…</translation>
    </message>
    <message>
        <source>Ustawienia zasilaczy zmieniły się od ostatniego zapisu. Zapisać zmiany?</source>
        <translation>Setările surselor s-au modificat de la ultima salvare. Salvați modificările?</translation>
    </message>
    <message>
        <source>Plik nie istnieje.</source>
        <translation>Fișierul nu există.</translation>
    </message>
    <message>
        <source>To jest folder, nie plik.</source>
        <translation>Este un dosar, nu un fișier.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku ustawień %1:</source>
        <translation>Fișierul de setări %1 nu poate fi deschis:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku rejestracji %1:</source>
        <translation>Fișierul de înregistrare %1 nu poate fi deschis:</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1: program otwiera pliki ustawień (*.vtl) i rejestracji (*.dat).</source>
        <translation>Fișierul %1 nu poate fi deschis: programul deschide fișiere de setări (*.vtl) și de înregistrare (*.dat).</translation>
    </message>
    <message>
        <source>Naraz otwiera się jeden plik ustawień. Nie otwarto:</source>
        <translation>Se deschide un singur fișier de setări odată. Nedeschise:</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>O programie</source>
        <translation>Despre program</translation>
    </message>
    <message>
        <source>wersja</source>
        <translation>versiunea</translation>
    </message>
</context>
<context>
    <name>TAplikacja</name>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Excepție necunoscută</translation>
    </message>
</context>
<context>
    <name>TDlgPreferencje</name>
    <message>
        <source>Preferencje</source>
        <translation>Preferințe</translation>
    </message>
    <message>
        <source>&amp;Powiadomienia na pulpicie o zasilaczach w awarii lub bez odpowiedzi</source>
        <translation>&amp;Notificări pe desktop despre sursele în avarie sau fără răspuns</translation>
    </message>
    <message>
        <source>&amp;Magazyn historii monitora (pusty: program zapisuje własny):</source>
        <translation>&amp;Depozitul de istoric al monitorului (gol: programul își înregistrează propriul):</translation>
    </message>
</context>
</TS>
