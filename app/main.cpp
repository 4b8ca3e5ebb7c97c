#include "Aplikacja.h"
#include "FormAbout.h"
#include "FormProgramMM.h"
#include "Wersja.h"

#include <QCommandLineParser>
#include <QProxyStyle>

namespace {

// Hints appear at once, as technicians reading the tree expect.
class TStylProgramu : public QProxyStyle
{
public:
    int styleHint(StyleHint AHint, const QStyleOption *AOpcja, const QWidget *AWidget,
                  QStyleHintReturn *AWynik) const override
    {
        if (AHint == SH_ToolTip_WakeUpDelay)
            return 0;
        return QProxyStyle::styleHint(AHint, AOpcja, AWidget, AWynik);
    }
};

} // namespace

int main(int argc, char **argv)
{
    TAplikacja app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
    QCoreApplication::setApplicationVersion(WersjaProgramu());
    QApplication::setWindowIcon(TObrazekAbout::Ikona());
    QApplication::setStyle(new TStylProgramu);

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
