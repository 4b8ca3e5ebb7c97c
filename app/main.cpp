/*
 * Starts the program. A request for help or version is answered by a plain console application;
 * otherwise the GUI application, style, hints, command line and serial port overrides are set up
 * in that order before the main window is created and the event loop runs.
 */
#include "Aplikacja.h"
#include "FormAbout.h"
#include "FormProgramMM.h"
#include "Podpowiedzi.h"
#include "PortySzeregowe.h"
#include "Preferencje.h"
#include "Wersja.h"

#include <QCommandLineParser>
#include <QDebug>
#include <QProxyStyle>
#include <QSettings>

#include <cstring>

namespace {

// Hints appear at once, as technicians reading the tree expect.
class TStylProgramu : public QProxyStyle
{
public:
    int styleHint(StyleHint AHint, const QStyleOption *AOpcja, const QWidget *AWidget,
                  QStyleHintReturn *AWynik) const override
    {
        // A delay of zero shows the tooltip without waiting; the other hints keep the answer of
        // the base style.
        if (AHint == SH_ToolTip_WakeUpDelay)
            return 0;
        return QProxyStyle::styleHint(AHint, AOpcja, AWidget, AWynik);
    }
};

const QCommandLineOption OpcjaDemo(QStringLiteral("demo"),
                                   QStringLiteral("Start the built-in simulated fleet and open its workspace."));

void Opcje(QCommandLineParser &AParser)
{
    AParser.setApplicationDescription(QStringLiteral("Supervision of buffered DC power supplies over Modbus RTU."));
    AParser.addHelpOption();
    AParser.addVersionOption();
    AParser.addOption(OpcjaDemo);
    AParser.addPositionalArgument(QStringLiteral("files"),
                                  QStringLiteral("Workspace settings files (*.vtl) to open, and registration files "
                                                 "(*.dat) to show, each in a window of its own."),
                                  QStringLiteral("[FILE...]"));
}

// Looks at the raw arguments because the kind of application object must be settled before a
// parser can run. Only exact spellings match: a combined form such as "-hv" goes on to the GUI
// path, where process() deals with it.
bool TylkoInformacja(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        for (const char *o : {"-h", "--help", "-?", "-v", "--version"})
            if (std::strcmp(argv[i], o) == 0)
                return true;
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    // --help and --version answer without a display (a terminal over ssh, a package's check).
    if (TylkoInformacja(argc, argv)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("vantrel"));
        QCoreApplication::setApplicationVersion(WersjaProgramu());
        QCommandLineParser parser;
        Opcje(parser);
        parser.parse(QCoreApplication::arguments());
        // showVersion and showHelp both end the process, so version wins when both are given and
        // nothing below this block runs.
        if (parser.isSet(QStringLiteral("version")))
            parser.showVersion();
        parser.showHelp();
    }

    TAplikacja app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
    QCoreApplication::setApplicationVersion(WersjaProgramu());
    // Lets Wayland and the docks find the installed icon and launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.vantrel.Vantrel"));
    QApplication::setWindowIcon(TObrazekAbout::Ikona());
    // QApplication takes ownership of the style object.
    QApplication::setStyle(new TStylProgramu);
    TPodpowiedzi::Zainstaluj(&app);

    QCommandLineParser parser;
    Opcje(parser);
    // Unlike parse() above, process() ends the program with a message on an unknown option, here
    // before a window appears.
    parser.process(app);

    // Serial port overrides: [Porty] of Vantrel.ini, then VANTREL_PORT_MAP.
    {
        // The block closes the settings object before the main window is built. A bad
        // VANTREL_PORT_MAP is only logged, and the start goes on.
        QSettings ini(TPreferencje::SciezkaIni(), QSettings::IniFormat);
        TPortySzeregowe::Instancja().Wczytaj(ini);
        QString blad;
        if (!TPortySzeregowe::Instancja().WczytajSrodowisko(&blad))
            qWarning().noquote() << "VANTREL_PORT_MAP ignored:" << blad;
    }

    TFormProgramMM okno;
    // The demo flag and the files are handed over before show(), so the window has them when it
    // appears.
    okno.Demo = parser.isSet(OpcjaDemo);
    okno.PlikiStartowe = parser.positionalArguments();
    // The Trendy tabs' store, and the program's own recording when no monitor's is named.
    okno.WlaczMagazyn();
    okno.show();
    return app.exec();
}
