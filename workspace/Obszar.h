#pragma once
// The workspace without a window: the tree of groups and supplies, each supply with its Modbus
// address, preview period, link settings and window placement, plus the main window's placement.
// The program's main window builds its tree and windows from it and gathers one to save; the
// command-line tool and the monitor load the same. Loading and saving go through the settings
// file's reader and writer (PlikUstawien.h), so the file's rules hold unchanged.
#include "KonfigLacza.h"
#include "PlikUstawien.h"

#include <QString>
#include <QVector>

#include <optional>

namespace Ustawienia {

// A supply window's place in the workspace area and its state.
struct TOknoZasilacza
{
    qint32 Left = 0, Top = 0, Width = 0, Height = 0;
    TStanOkna Stan = soNormalny;
    bool Widoczne = true; // a hidden window is not saved

    bool operator==(const TOknoZasilacza &) const = default;
};

struct TZasilaczObszaru
{
    QString Nazwa;                 // the window's caption
    quint8 Adres = 1;
    quint32 PodgladOkres = 1000;
    // Typ as read: a value of neither kind leaves the supply without a link.
    TKonfigLacza Lacze;
    TOknoZasilacza Okno;

    bool operator==(const TZasilaczObszaru &) const = default;
};

// A top-level node: a group with its supplies, or one ungrouped supply (indices into Zasilacze).
struct TWezelObszaru
{
    bool Grupa = false;
    QString Nazwa;                  // a group's name
    bool Rozwiniety = false;        // a group's expanded flag
    QVector<int> Zasilacze;         // a group's supplies, in tree order
    int Zasilacz = -1;              // an ungrouped supply

    bool operator==(const TWezelObszaru &) const = default;
};

struct TObszar
{
    // The main window's outer rectangle on the screen and the tree panel's width; none when the
    // file had no good header (saving then writes the default one).
    std::optional<TNaglowekUstawien> OknoGlowne;
    // Every supply once, in the order its window is made (the file's order).
    QVector<TZasilaczObszaru> Zasilacze;
    // The tree, top level in order.
    QVector<TWezelObszaru> Drzewo;

    // Building the tree in order: a group at the end of the top level (its index in Drzewo), a
    // supply as the last child of AGrupa or at the end of the top level (its index in Zasilacze).
    int DodajGrupe(const QString &ANazwa, bool ARozwinieta = false);
    int DodajZasilacz(const TZasilaczObszaru &AZasilacz, int AGrupa = -1);

    // The name of the group that holds supply AZasilacz; empty at the top level.
    QString Grupa(int AZasilacz) const;

    bool operator==(const TObszar &) const = default;
};

// A record's link fields as a value and back (the writer fixes the other kind's fields itself).
TKonfigLacza KonfigZRekordu(const TZasilaczUstawien &AZasilacz);
void KonfigDoRekordu(const TKonfigLacza &AKonfig, TZasilaczUstawien &AZasilacz);

// The model of the records of a file, with the tree the reader makes of them.
TObszar ObszarZRekordow(const std::optional<TNaglowekUstawien> &ANaglowek,
                        const QVector<TZasilaczUstawien> &AZasilacze);
// The records the writer stores for a workspace, in tree order: each supply with its group's
// name and expanded flag; empty groups and hidden windows leave nothing.
QVector<TZasilaczUstawien> RekordyObszaru(const TObszar &AObszar);

struct TWczytanyObszar
{
    TObszar Obszar;                 // what was loaded, up to where loading stopped
    bool Otwarty = false;           // false: the file could not be opened, Blad says why
    QString Blad;
    bool StaryFormat = false;
    // Loading stopped at a damaged record ("Plik ustawień jest uszkodzony!"): its index in the
    // file (0 = first record), what was loaded before it stays.
    bool Uszkodzony = false;
    int UszkodzonyRekord = -1;
    QString Powod; // an impossible value in words; empty for a wrong check word
};

TWczytanyObszar ObszarZUstawien(const TWczytaneUstawienia &AUstawienia);
TWczytanyObszar WczytajObszar(const QString &APlik, TStronaKodowa AStrona);
TWczytanyObszar WczytajObszar(const QByteArray &ADane, TStronaKodowa AStrona);
// The bytes the settings file of a workspace holds (what a save would write).
QByteArray ZakodujObszar(const TObszar &AObszar, TStronaKodowa AStrona);
// Through the one write-beside-then-rename writer of the settings file.
TWynikZapisu ZapiszObszar(const QString &APlik, const TObszar &AObszar, TStronaKodowa AStrona);

} // namespace Ustawienia
