// vantrel-cli info: what a registration file holds: its header, names and records.
#include "PlikCli.h"
#include "Polecenia.h"
#include "Wyjscie.h"

#include "Rodzina.h"
#include "Wartosci.h"

#include <QTextStream>

namespace {

QString NazwaZbioru(quint16 ATypRej)
{
    switch (ATypRej) {
    case krHistLcdGARNET: return QStringLiteral("LCD event history, GARNET");
    case krWykresyGARNET: return QStringLiteral("LCD registration, GARNET");
    case krHistLcdPP: return QStringLiteral("LCD event history, other families");
    case krWykresyPP: return QStringLiteral("LCD registration, other families");
    case krHistPsGARNET: return QStringLiteral("supply-side history, GARNET");
    case krHistPsPP: return QStringLiteral("supply-side history, other families");
    default: return QStringLiteral("unknown");
    }
}

QString Hex(quint16 AV)
{
    return QStringLiteral("0x%1").arg(AV, 4, 16, QLatin1Char('0')).toUpper().replace(QLatin1String("0X"), QLatin1String("0x"));
}

int PolecenieInfo(const QStringList &AArgumenty)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Shows what a registration file (.dat) holds: the header cell's fields, the group, supply and TCP\n"
        "address names, and how many records it carries and how many of them give a row when loaded.\n"
        "A damaged file gives the program's message and exit status 1."));
    DodajOpcjeJezyka(p);
    DodajOpcjeFormatu(p);
    p.addPositionalArgument(QStringLiteral("FILE.dat"), QStringLiteral("The registration file."));
    if (const int k = ParsujPolecenie(p, AArgumenty); k >= 0)
        return k;
    const QStringList Poz = p.positionalArguments();
    if (Poz.size() != 1)
        return BladUzycia(AArgumenty, QStringLiteral("name one registration file"));
    QString Blad;
    TFormat Format;
    if (!UstawJezyk(p, Blad) || !OdczytajFormat(p, Format, Blad))
        return BladUzycia(AArgumenty, Blad);

    const TZawartoscPliku Z = CzytajRejestracje(Poz[0]);
    if (!Z.Wynik.Ok()) {
        Komunikat(AArgumenty, Z.Wynik.Komunikat);
        return KodBlad;
    }
    TPlikCli Plik;
    Plik.Wczytaj(Poz[0]);
    const TRejNaglowek &N = Z.Naglowek;
    const bool Lcd = RodzajZbioru(N.TypRej) != TRodzajZbioru::HistoriaPS;
    int Puste = 0;
    for (qsizetype i = 1; i < Z.Zbior.Komorki.size(); ++i)
        Puste += Z.Zbior.Komorki[i].Pusta();
    QTextStream o(stdout);
    if (Format != TFormat::Tekst) {
        const int rekordy = int(Z.Zbior.Komorki.size() - 1);
        QVector<TKolumna> k = {{QStringLiteral("file"), {}}, {QStringLiteral("set"), {}}, {QStringLiteral("set_name"), {}},
                               {QStringLiteral("cells"), {}}, {QStringLiteral("records"), {}}, {QStringLiteral("rows"), {}},
                               {QStringLiteral("never_filled"), {}}, {QStringLiteral("time_correction_seconds"), {}},
                               {QStringLiteral("newest_device_time"), {}}, {QStringLiteral("rating_word"), {}},
                               {QStringLiteral("supply_version_word"), {}}, {QStringLiteral("panel_version"), {}},
                               {QStringLiteral("tcp_port"), {}}, {QStringLiteral("address"), {}}, {QStringLiteral("group"), {}},
                               {QStringLiteral("supply"), {}}, {QStringLiteral("tcp_address"), {}}};
        const TWiersz w = {Poz[0], int(N.TypRej), NazwaZbioru(N.TypRej), int(Z.KomorekPliku), rekordy,
                           int(Plik.Tabela()->IloscWierszy()), Puste, int(N.SekKorekta),
                           Lcd ? QVariant(SekundyNaCzas(N.SekOstatni, N.SekKorekta).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))) : QVariant(), Hex(N.Prad), Hex(N.WersjaPS),
                           int(N.WersjaLCD), int(N.TcpPort), int(N.AdresRS), Z.Zbior.Grupa, Z.Zbior.Zasilacz,
                           Z.Zbior.AdresTcp.isEmpty() ? QVariant() : QVariant(Z.Zbior.AdresTcp)};
        Wypisz(o, Format, k, {w});
        return KodOk;
    }
    o << "file:        " << Bezpieczny(Poz[0]) << '\n'
      << "set:         " << N.TypRej << " (" << NazwaZbioru(N.TypRej) << ")\n"
      << "cells:       " << Z.KomorekPliku << " (1 header, " << (Z.Zbior.Komorki.size() - 1) << " records, "
      << (Z.KomorekPliku - Z.Zbior.Komorki.size()) << " name cells)\n"
      << "records:     " << (Z.Zbior.Komorki.size() - 1) << ", " << Plik.Tabela()->IloscWierszy() << " of them give a row, "
      << Puste << " never filled\n"
      << "SekKorekta:  " << N.SekKorekta << " s\n";
    if (Lcd)
        o << "SekOstatni:  " << N.SekOstatni << " (" << SekundyNaCzas(N.SekOstatni, N.SekKorekta).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
          << ")\n";
    else
        o << "SekOstatni:  " << N.SekOstatni << '\n';
    o << "Prad:        " << Hex(N.Prad) << '\n'
      << "WersjaPS:    " << Hex(N.WersjaPS) << '\n'
      << "WersjaLCD:   " << N.WersjaLCD << '\n'
      << "TcpPort:     " << N.TcpPort << '\n'
      << "AdresRS:     " << N.AdresRS << '\n'
      << "group:       " << Bezpieczny(Z.Zbior.Grupa) << '\n'
      << "supply:      " << Bezpieczny(Z.Zbior.Zasilacz) << '\n'
      << "TCP address: " << (Z.Zbior.AdresTcp.isEmpty() ? QStringLiteral("(none: serial line)") : Bezpieczny(Z.Zbior.AdresTcp))
      << '\n';
    // The box's own line breaks stay; what the names bring is escaped.
    TOpisDanych Opis = Plik.Rodzaj == TRodzajZbioru::Wykresy ? Plik.Pliki.FOpisWykr : Plik.Pliki.FOpisHist;
    Opis.Grupa = Bezpieczny(Opis.Grupa);
    Opis.Zasilacz = Bezpieczny(Opis.Zasilacz);
    Opis.AdresTcp = Bezpieczny(Opis.AdresTcp);
    o << "\ninfo box:\n" << QString(OpisDanych(Opis)).replace(QLatin1Char('\r'), QLatin1Char('\n')) << '\n';
    return KodOk;
}

} // namespace

VANTREL_CLI_POLECENIE("info", "Show the header, names and record count of a registration file", PolecenieInfo);
