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

    // Desktop notifications (key Powiadomienia): on unless 0.
    static bool Powiadomienia(QSettings &AIni);
    static void ZapiszPowiadomienia(QSettings &AIni, bool AWlaczone);

    // The folder the file dialogs of a kind last worked in (keys FolderUstawien,
    // FolderRejestracji); empty when none was used yet or it is gone.
    enum TRodzajPliku { rpUstawienia, rpRejestracja };
    static QString Folder(QSettings &AIni, TRodzajPliku ARodzaj);
    // Remembers the folder of APlik (a file chosen in a dialog of that kind).
    static void ZapamietajFolder(QSettings &AIni, TRodzajPliku ARodzaj, const QString &APlik);
};
