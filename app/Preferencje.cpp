/*
 * Keeps the program's preferences in one section of an INI file, through a QSettings object that
 * the caller opens and passes in. SciezkaIni picks the file; Odczytaj and Zapisz move the last
 * workspace file and the language between the two fields and the file, while the notification
 * switch and the dialog folders go straight to the file without a field. Each write ends with
 * sync, so a change reaches the disk at once.
 */
#include "Preferencje.h"

#include "Jezyki.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
const char *const Sekcja = "Program";
const char *const KluczPlik = "NazwaPlikuUstawien";
const char *const KluczJezyk = "JezykAktywny";
const char *const NazwaIni = "Vantrel.ini";
const char *const KluczPowiadomienia = "Powiadomienia";
// Longer than any real path: a foreign value is ignored.
const int KNajdluzszyFolder = 4096;

QString KluczFolderu(TPreferencje::TRodzajPliku ARodzaj)
{
    return QString::fromLatin1(Sekcja) + QLatin1Char('/')
           + QLatin1String(ARodzaj == TPreferencje::rpUstawienia ? "FolderUstawien" : "FolderRejestracji");
}
} // namespace

QString TPreferencje::SciezkaIni(const QString &AFolderProgramu, const QString &AFolderKonfiguracji)
{
    const QString obok = QDir(AFolderProgramu).filePath(QString::fromLatin1(NazwaIni));
    if (QFileInfo(obok).isFile())
        return obok;
    return QDir(AFolderKonfiguracji).filePath(QString::fromLatin1(NazwaIni));
}

QString TPreferencje::SciezkaIni()
{
    return SciezkaIni(QCoreApplication::applicationDirPath(),
                      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/vantrel"));
}

bool TPreferencje::Odczytaj(QSettings &AIni, QLocale::Language ASystem)
{
    AIni.beginGroup(QString::fromLatin1(Sekcja));
    NazwaPlikuUstawien = AIni.value(QString::fromLatin1(KluczPlik)).toString();
    bool ok = false;
    // A missing key gives the default 0 with ok set to true, so it is the range check below that
    // rejects it; text that is no number is caught by ok.
    JezykAktywny = AIni.value(QString::fromLatin1(KluczJezyk), 0).toInt(&ok);
    AIni.endGroup();
    if (ok && JezykPoprawny(JezykAktywny))
        return false;
    JezykAktywny = JezykZSystemu(ASystem);
    // The group is closed before this call because ZapiszJezyk opens it again; nested, the key
    // would land in Program/Program.
    ZapiszJezyk(AIni, JezykAktywny);
    return true;
}

void TPreferencje::Zapisz(QSettings &AIni) const
{
    AIni.beginGroup(QString::fromLatin1(Sekcja));
    AIni.setValue(QString::fromLatin1(KluczPlik), NazwaPlikuUstawien);
    AIni.setValue(QString::fromLatin1(KluczJezyk), JezykAktywny);
    AIni.endGroup();
    AIni.sync();
}

void TPreferencje::ZapiszJezyk(QSettings &AIni, int AJezyk)
{
    AIni.beginGroup(QString::fromLatin1(Sekcja));
    AIni.setValue(QString::fromLatin1(KluczJezyk), AJezyk);
    AIni.endGroup();
    AIni.sync();
}

bool TPreferencje::Powiadomienia(QSettings &AIni)
{
    return AIni.value(QString::fromLatin1(Sekcja) + QLatin1Char('/') + QLatin1String(KluczPowiadomienia), true).toBool();
}

void TPreferencje::ZapiszPowiadomienia(QSettings &AIni, bool AWlaczone)
{
    AIni.setValue(QString::fromLatin1(Sekcja) + QLatin1Char('/') + QLatin1String(KluczPowiadomienia), AWlaczone);
    AIni.sync();
}

QString TPreferencje::Folder(QSettings &AIni, TRodzajPliku ARodzaj)
{
    const QString f = AIni.value(KluczFolderu(ARodzaj)).toString();
    // The length is tested before the disk is asked, and a folder deleted since the last run
    // counts as none.
    if (f.isEmpty() || f.size() > KNajdluzszyFolder || !QFileInfo(f).isDir())
        return QString();
    return f;
}

void TPreferencje::ZapamietajFolder(QSettings &AIni, TRodzajPliku ARodzaj, const QString &APlik)
{
    if (APlik.isEmpty())
        return;
    // Only the directory part is stored: "/home/x/a.vtl" leaves "/home/x".
    AIni.setValue(KluczFolderu(ARodzaj), QFileInfo(APlik).absolutePath());
    AIni.sync();
}
