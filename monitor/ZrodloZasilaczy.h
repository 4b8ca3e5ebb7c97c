#pragma once
// The supplies the monitor watches, as it needs them: group, name, address, preview period
// and link settings, read from a workspace file through the headless workspace model.
#include "KonfigLacza.h"
#include "StronaKodowa.h"

#include <QString>
#include <QVector>

struct TWpisZasilacza
{
    QString Grupa;
    QString Nazwa;
    quint8 Adres = 1;
    quint32 PodgladOkres = 1000;        // ms
    TKonfigLacza Lacze;                 // a value of neither kind: the supply has no link

    // "127.0.0.1:2101", "COM3 19200 8E1": the link as people and the store name it.
    QString OpisLacza() const;
    // The converter address on a TCP link, else empty.
    QString AdresTcp() const;
    // "Group/Name", or the name of an ungrouped supply.
    QString PelnaNazwa() const;
    bool operator==(const TWpisZasilacza &) const = default;
};

struct TListaZasilaczy
{
    bool Otwarty = false;    // false: the file could not be opened, Blad says why
    QString Blad;
    QVector<TWpisZasilacza> Zasilacze;
    // Loading stopped at this record (0 = first), damaged or impossible (Powod says which
    // value); the supplies before it are loaded.
    int UszkodzonyRekord = -1;
    QString Powod;
};

// AStronaKodowa: the code page override as in Vantrel.ini ("" = from the locale).
TListaZasilaczy WczytajZasilacze(const QString &APlik, const QString &AStronaKodowa = {});
TListaZasilaczy WczytajZasilacze(const QString &APlik, TStronaKodowa AStrona);
