#include "FormAbout.h"
#include "FormProgramMM.h"
#include "Wersja.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
    QCoreApplication::setApplicationVersion(WersjaProgramu());
    QApplication::setWindowIcon(TObrazekAbout::Ikona());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Supervision of buffered DC power supplies over Modbus RTU."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption demo(QStringLiteral("demo"),
                                  QStringLiteral("Start the built-in simulated fleet and open its workspace."));
    parser.addOption(demo);
    parser.process(app);

    TFormProgramMM okno;
    okno.Demo = parser.isSet(demo);
    okno.show();
    return app.exec();
}
