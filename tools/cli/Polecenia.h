#pragma once
// Subcommands of vantrel-cli. Each lives in its own source file and registers itself:
//
//     static int PolecenieStatus(const QStringList &AArgumenty);
//     VANTREL_CLI_POLECENIE("status", "Show the live preview of a supply", PolecenieStatus);
//
// AArgumenty[0] is "vantrel-cli status" (for QCommandLineParser's help text), the rest are the
// subcommand's own arguments. The return value is the exit status: KodOk, KodBlad (the work
// failed: no reply, file unreadable...), KodUzycie (bad command line).
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

enum TKodWyjscia { KodOk = 0, KodBlad = 1, KodUzycie = 2 };

struct TPolecenieCli
{
    QString Nazwa;
    QString Opis;
    std::function<int(const QStringList &AArgumenty)> Uruchom;
};

class TPoleceniaCli
{
public:
    static bool Dodaj(TPolecenieCli APolecenie);
    // In name order.
    static QVector<TPolecenieCli> Lista();
    static const TPolecenieCli *Znajdz(const QString &ANazwa);
};

#define VANTREL_CLI_POLECENIE(NAZWA, OPIS, FUNKCJA)                                                                   \
    [[maybe_unused]] static const bool Rejestracja_##FUNKCJA =                                                       \
        TPoleceniaCli::Dodaj({QStringLiteral(NAZWA), QStringLiteral(OPIS), FUNKCJA})

// Parses AArgumenty with --help handled: returns -1 to go on, or the exit status to return now
// (help printed: KodOk; bad option: message on stderr and KodUzycie).
int ParsujPolecenie(QCommandLineParser &AParser, const QStringList &AArgumenty);
// "vantrel-cli read: <message>" plus the pointer to --help on stderr; returns KodUzycie.
int BladUzycia(const QStringList &AArgumenty, const QString &AKomunikat);
// One line on stderr, prefixed with the command ("vantrel-cli read: ..."); control characters
// shown escaped (Bezpieczny).
void Komunikat(const QStringList &AArgumenty, const QString &ATekst);
