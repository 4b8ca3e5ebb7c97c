// vantrel-cli ports: the serial port numbers and the devices behind them, without opening any.
#include "Polecenia.h"
#include "PortySzeregowe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>

namespace {

int PoleceniePorts(const QStringList &AArgumenty)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Lists the serial ports whose device exists, as \"COMn PATH [STABLE-NAME]\", without opening them,\n"
        "then the serial devices no port number reaches. COM1..COM32 are /dev/ttyS0..31, COM33..COM64\n"
        "/dev/ttyUSB0..31, COM65..COM96 /dev/ttyACM0..31; [Porty] of Vantrel.ini (COM3=/dev/...) and\n"
        "VANTREL_PORT_MAP override single ports. /dev/serial/by-id names survive re-plugging."));
    p.addOption({QStringLiteral("port-map"), QStringLiteral("Overrides, e.g. COM3=/dev/ttyUSB0[,...]."), QStringLiteral("MAP")});
    if (const int k = ParsujPolecenie(p, AArgumenty); k >= 0)
        return k;
    auto &mapa = TPortySzeregowe::Instancja();
    {
        const QString obok = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Vantrel.ini"));
        QSettings ini(QFileInfo(obok).isFile()
                          ? obok
                          : QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                QStringLiteral("/vantrel/Vantrel.ini"),
                      QSettings::IniFormat);
        mapa.Wczytaj(ini);
    }
    QString blad;
    if (!mapa.WczytajSrodowisko(&blad) ||
        (p.isSet(QStringLiteral("port-map")) && !mapa.DodajMapowanie(p.value(QStringLiteral("port-map")), &blad)))
        return BladUzycia(AArgumenty, blad);

    QTextStream out(stdout);
    for (const TOpisPortu &o : WyliczPorty()) {
        out << o.Nazwa << ' ' << o.Sciezka;
        if (!o.StalaNazwa.isEmpty() && o.StalaNazwa != o.Sciezka)
            out << ' ' << o.StalaNazwa;
        if (o.Nadpisany)
            out << " (override)";
        out << '\n';
    }
    const QStringList reszta = WyliczNieprzypisane();
    if (!reszta.isEmpty()) {
        out << "# not reached by any port number (add e.g. COM97=PATH to [Porty] of Vantrel.ini):\n";
        for (const QString &s : reszta)
            out << "# " << s << '\n';
    }
    return KodOk;
}

} // namespace

VANTREL_CLI_POLECENIE("ports", "List the serial ports (COM numbers) and their devices", PoleceniePorts);
