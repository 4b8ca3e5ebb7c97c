/*
 * Turns a port number or device path into one line of advice by checking in turn that a path is
 * given, that the device exists and that this process may read and write it. The first check that
 * fails picks the text; when none does, the result is empty.
 */
#include "PoradaPortu.h"

#include "PortySzeregowe.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString Tr(const char *ATekst) { return QCoreApplication::translate("PoradaPortu", ATekst); }

// The group that may open the device: dialout on Debian and Ubuntu, uucp on some others.
QString GrupaUrzadzenia(const struct stat &AStat)
{
    // Group 0 falls through to the default, so the advice never tells the user to join root's
    // group.
    if (const group *g = ::getgrgid(AStat.st_gid); g && g->gr_name && AStat.st_gid != 0)
        return QString::fromLocal8Bit(g->gr_name);
    return QStringLiteral("dialout");
}

} // namespace

QString PoradaUrzadzenia(const QString &ASciezka)
{
    if (ASciezka.isEmpty())
        return Tr("Przypisz urządzenie do portu w sekcji [Porty] pliku Vantrel.ini, np. COM3=/dev/ttyUSB0.");
    const QByteArray sciezka = QFile::encodeName(ASciezka);
    struct stat s{};
    if (::stat(sciezka.constData(), &s) != 0)
        return Tr("Urządzenie %1 nie istnieje: sprawdź, czy konwerter USB jest podłączony.").arg(ASciezka);
    // Tested straight after access(), before another call can overwrite errno.
    if (::access(sciezka.constData(), R_OK | W_OK) != 0 && (errno == EACCES || errno == EPERM))
        return Tr("Brak uprawnień do %1: sudo usermod -aG %2 $USER, potem zaloguj się ponownie.")
            .arg(ASciezka, GrupaUrzadzenia(s));
    return QString();
}

QString PoradaPortu(quint8 APort)
{
    if (APort == 255)
        return QString();
    return PoradaUrzadzenia(TPortySzeregowe::Instancja().Sciezka(APort));
}
