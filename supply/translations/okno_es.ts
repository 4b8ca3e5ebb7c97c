<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pl_PL">
<context>
    <name>TFormZasilacz</name>
    <message>
        <source>Podgląd</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Wykresy</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Włącza i wyłącza podgląd na żywo</source>
        <translation>Activa y desactiva la vista previa en directo</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Ustawienia połączenia</source>
        <translation>Ajustes de conexión</translation>
    </message>
    <message>
        <source>Stan połączenia</source>
        <translation>Estado de la conexión</translation>
    </message>
    <message>
        <source>Brak odpowiedzi zasilacza.</source>
        <translation>La fuente de alimentación no responde.</translation>
    </message>
    <message>
        <source>Sprawdź kabel i ustawienia transmisji.</source>
        <translation>Compruebe el cable y los ajustes de transmisión.</translation>
    </message>
    <message>
        <source>Błędna odpowiedź zasilacza.</source>
        <translation>Respuesta errónea de la fuente de alimentación.</translation>
    </message>
    <message>
        <source>Brak połączenia z portem </source>
        <translation>Sin conexión con el puerto </translation>
    </message>
    <message>
        <source>Dostęp do sieci jest zablokowany.</source>
        <translation>Acceso a la red bloqueado.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10053</comment>
        <translation>Conexión interrumpida por el software.</translation>
    </message>
    <message>
        <source>Połączenie zostało zresetowane.</source>
        <comment>10054</comment>
        <translation>Conexión restablecida por el equipo remoto.</translation>
    </message>
    <message>
        <source>Poprzednia próba zestawienia połączenia nie powiodła się.</source>
        <translation>Tiempo de conexión agotado.</translation>
    </message>
    <message>
        <source>Odmowa połączenia do sieci.</source>
        <translation>Conexión rechazada.</translation>
    </message>
    <message>
        <source>Brak połączenia do sieci.</source>
        <translation>No hay ruta al equipo.</translation>
    </message>
    <message>
        <source>Nieznany wyjątek</source>
        <translation>Excepción desconocida</translation>
    </message>
</context>
</TS>
