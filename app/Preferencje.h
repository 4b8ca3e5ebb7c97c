#pragma once
// The user's preferences: the last workspace settings file and the language, kept in
// section "Program" of Vantrel.ini.
#include <QLocale>
#include <QString>

class QSettings;

class TPreferencje
{
public:
    QString NazwaPlikuUstawien;
    int JezykAktywny = 0;  // 0: not chosen yet

    // Vantrel.ini beside the executable when it exists there (a portable install),
    // otherwise in the user's configuration folder.
    static QString SciezkaIni(const QString &AFolderProgramu, const QString &AFolderKonfiguracji);
    static QString SciezkaIni();

    // Reads both values; a language outside 1..15 is replaced by the one matching the system
    // language and written back. Returns true when the language was replaced.
    bool Odczytaj(QSettings &AIni, QLocale::Language ASystem);
    void Zapisz(QSettings &AIni) const;
    static void ZapiszJezyk(QSettings &AIni, int AJezyk);
};
