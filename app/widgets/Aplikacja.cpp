/*
 * Wraps event delivery so that an exception thrown by a handler ends in an error box instead of
 * leaving the event loop.
 */
#include "Aplikacja.h"

#include "Komunikaty.h"
#include "Modbus.h"

TAplikacja::TAplikacja(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool TAplikacja::notify(QObject *AOdbiorca, QEvent *AEvent)
{
    try {
        return QApplication::notify(AOdbiorca, AEvent);
    } catch (...) {
        KomunikatBledu(TekstWyjatku(std::current_exception()));
    }
    return false;
}

QString TAplikacja::TekstWyjatku(std::exception_ptr AWyjatek)
{
    try {
        // A null pointer skips the rethrow and gets the same general text as an exception of
        // unknown type.
        if (AWyjatek)
            std::rethrow_exception(AWyjatek);
    } catch (const EModbus &e) {
        return e.Message();
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    return tr("Nieznany wyjątek");
}
