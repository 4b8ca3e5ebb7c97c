<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pl_PL">
<context>
    <name>TTabeleHistorii</name>
    <message>
        <source>zał.</source>
        <translation>act.</translation>
    </message>
    <message>
        <source>wył.</source>
        <translation>desact.</translation>
    </message>
    <message>
        <source>zwarte</source>
        <translation>cerrado</translation>
    </message>
    <message>
        <source>otwarte</source>
        <translation>abierto</translation>
    </message>
    <message>
        <source>*wszystkie*</source>
        <translation>*todos*</translation>
    </message>
    <message>
        <source>Data i czas</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Flagi awarii</source>
        <translation>Indicadores de avería</translation>
    </message>
    <message>
        <source>Czas od zdarzenia</source>
        <translation>Tiempo desde el evento</translation>
    </message>
    <message>
        <source>Uac (min)</source>
        <translation>Uac (mín)</translation>
    </message>
    <message>
        <source>Uac (max)</source>
        <translation>Uac (máx)</translation>
    </message>
    <message>
        <source>Uaux1 (min)</source>
        <translation>Uaux1 (mín)</translation>
    </message>
    <message>
        <source>Uaux1 (max)</source>
        <translation>Uaux1 (máx)</translation>
    </message>
    <message>
        <source>Uaux2 (min)</source>
        <translation>Uaux2 (mín)</translation>
    </message>
    <message>
        <source>Uaux2 (max)</source>
        <translation>Uaux2 (máx)</translation>
    </message>
    <message>
        <source>Iaux (min)</source>
        <translation>Iaux (mín)</translation>
    </message>
    <message>
        <source>Iaux (max)</source>
        <translation>Iaux (máx)</translation>
    </message>
    <message>
        <source>Ubat (min)</source>
        <translation>Ubat (mín)</translation>
    </message>
    <message>
        <source>Ubat (max)</source>
        <translation>Ubat (máx)</translation>
    </message>
    <message>
        <source>Tbat (min)</source>
        <translation>Tbat (mín)</translation>
    </message>
    <message>
        <source>Tbat (max)</source>
        <translation>Tbat (máx)</translation>
    </message>
    <message>
        <source>Uaux (śr.)</source>
        <translation>Uaux (med.)</translation>
    </message>
    <message>
        <source>Iaux (śr.)</source>
        <translation>Iaux (med.)</translation>
    </message>
</context>
<context>
    <name>TPobieracz</name>
    <message>
        <source>Funkcja niedostępna.</source>
        <translation>Función no disponible.</translation>
    </message>
    <message>
        <source>Urządzenie nie odpowiada.</source>
        <translation>El dispositivo no responde.</translation>
    </message>
    <message>
        <source>Błędne odpowiedzi urządzenia.</source>
        <translation>El dispositivo envía respuestas erróneas.</translation>
    </message>
    <message>
        <source>Połączenie przerwane.</source>
        <translation>Conexión interrumpida.</translation>
    </message>
    <message>
        <source>Nieznany typ urządzenia (słowo identyfikacji 0x%1).</source>
        <translation>Tipo de dispositivo desconocido (palabra de identificación 0x%1).</translation>
    </message>
    <message>
        <source>Urządzenie nie przekazało danych.</source>
        <translation>El dispositivo no ha enviado datos.</translation>
    </message>
</context>
<context>
    <name>TPanelHistorii</name>
    <message>
        <source>Zatrzymaj</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Pobierz historię</source>
        <translation>Descargar historial</translation>
    </message>
    <message>
        <source>Historia pulpitu</source>
        <translation>Historial del panel</translation>
    </message>
    <message>
        <source>Historia zasilacza</source>
        <translation>Historial de la fuente</translation>
    </message>
    <message>
        <source>Przełącz między historią pulpitu LCD a historią zasilacza</source>
        <translation>Cambiar entre el historial del panel LCD y el de la fuente de alimentación</translation>
    </message>
    <message>
        <source>Filtr:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Informacje o danych</source>
        <translation>Información de los datos</translation>
    </message>
</context>
</TS>
