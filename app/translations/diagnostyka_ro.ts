<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="pl_PL">
<context>
    <name>TModelRamek</name>
    <message>
        <source>Czas</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Kierunek</source>
        <translation>Direcție</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Adresă</translation>
    </message>
    <message>
        <source>Ramka</source>
        <translation>Cadru</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Rezultat</translation>
    </message>
</context>
<context>
    <name>TOknoDiagnostyki</name>
    <message>
        <source>Diagnostyka łącza %1</source>
        <translation>Diagnoza legăturii %1</translation>
    </message>
    <message>
        <source>Zapytania:</source>
        <translation>Cereri:</translation>
    </message>
    <message>
        <source>Dobre odpowiedzi:</source>
        <translation>Răspunsuri corecte:</translation>
    </message>
    <message>
        <source>Brak odpowiedzi:</source>
        <translation>Fără răspuns:</translation>
    </message>
    <message>
        <source>Błędy CRC:</source>
        <translation>Erori CRC:</translation>
    </message>
    <message>
        <source>Zły adres:</source>
        <translation>Adresă greșită:</translation>
    </message>
    <message>
        <source>Odpowiedzi z wyjątkiem:</source>
        <translation>Răspunsuri cu excepție:</translation>
    </message>
    <message>
        <source>Powtórzenia:</source>
        <translation>Retransmisii:</translation>
    </message>
    <message>
        <source>Błędy łącza:</source>
        <translation>Erori ale legăturii:</translation>
    </message>
    <message>
        <source>Połączenia:</source>
        <translation>Conexiuni:</translation>
    </message>
    <message>
        <source>Filtr adresu:</source>
        <translation>Filtru de adresă:</translation>
    </message>
    <message>
        <source>wszystkie</source>
        <translation>toate</translation>
    </message>
    <message>
        <source>Wstrzymaj</source>
        <translation>Pauză</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <translation>Salvează…</translation>
    </message>
    <message>
        <source>Łącze zostało zamknięte; pokazane są jego ostatnie dane.</source>
        <translation>Legătura a fost închisă; sunt afișate ultimele ei date.</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: min %1 ms, średnio %2 ms, max %3 ms</source>
        <translation>Timp de răspuns: min %1 ms, mediu %2 ms, max %3 ms</translation>
    </message>
    <message>
        <source>Czas odpowiedzi: jeszcze żadnej odpowiedzi</source>
        <translation>Timp de răspuns: încă niciun răspuns</translation>
    </message>
    <message>
        <source>Dziennik wstrzymany; czekające ramki: %1.</source>
        <translation>Jurnal în pauză; cadre în așteptare: %1.</translation>
    </message>
    <message>
        <source>Ramki w dzienniku: %1 (najwyżej %2).</source>
        <translation>Cadre în jurnal: %1 (cel mult %2).</translation>
    </message>
    <message>
        <source>Pliki tekstowe (*.txt);;Wszystkie pliki (*)</source>
        <translation>Fișiere text (*.txt);;Toate fișierele (*)</translation>
    </message>
</context>
</TS>
