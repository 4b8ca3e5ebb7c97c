#include "ZapisPliku.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

// The texts keep the context of the registration files they were written for.
QString Tr(const char *ATekst)
{
    return QCoreApplication::translate("TPlikRejestracji", ATekst);
}

TWynikPliku Blad(TBladPliku ABlad, const QString &APlik)
{
    TWynikPliku W;
    W.Blad = ABlad;
    W.Komunikat = KomunikatPliku(ABlad, APlik);
    return W;
}

} // namespace

QString KomunikatPliku(TBladPliku ABlad, const QString &APlik)
{
    switch (ABlad) {
    case TBladPliku::Brak:
        return {};
    case TBladPliku::Otwarcie:
        return Tr("Otwarcie pliku \"%1\" nie powiodło się!").arg(APlik);
    case TBladPliku::Format:
        return Tr("Nieprawidłowy format pliku rejestracji!");
    case TBladPliku::Uszkodzony:
        return Tr("Plik rejestracji jest uszkodzony!");
    case TBladPliku::Odczyt:
        return Tr("Odczyt pliku \"%1\" nie powiódł się: plik jest krótszy niż jeden rekord.").arg(APlik);
    case TBladPliku::Zapis:
        return Tr("Zapis pliku \"%1\" nie powiódł się!").arg(APlik);
    }
    return {};
}

TWynikPliku ZapiszPlik(const QString &APlik, const QByteArray &ABajty)
{
    // Unbuffered: a buffered flush that runs into a full disk or a file-size limit after part
    // of the data went out reports no error, and the cut file would replace the old one.
    QSaveFile F(APlik);
    if (!F.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        TWynikPliku W = Blad(TBladPliku::Otwarcie, APlik);
        W.Przyczyna = F.errorString();
        return W;
    }
    qint64 Razem = 0;
    while (Razem < ABajty.size()) {
        errno = 0;
        const qint64 n = F.write(ABajty.constData() + Razem, ABajty.size() - Razem);
        if (n <= 0) {
            TWynikPliku W = Blad(TBladPliku::Zapis, APlik);
            W.Przyczyna = errno != 0 ? qt_error_string(errno) : F.errorString();
            F.cancelWriting();
            return W;
        }
        Razem += n;
    }
    if (F.size() != ABajty.size() || !F.commit()) {
        TWynikPliku W = Blad(TBladPliku::Zapis, APlik);
        W.Przyczyna = F.errorString();
        F.cancelWriting();
        return W;
    }
    return {};
}

bool MoznaZapisac(const QString &APlik, QString &APrzyczyna)
{
    if (QFileInfo(APlik).isDir()) {
        APrzyczyna = QStringLiteral("it is a folder");
        return false;
    }
    QSaveFile F(APlik);
    if (!F.open(QIODevice::WriteOnly)) {
        APrzyczyna = F.errorString();
        return false;
    }
    F.cancelWriting();
    return true;
}
