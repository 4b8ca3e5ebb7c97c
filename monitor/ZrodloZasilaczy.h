#pragma once
// The supplies the monitor watches, as it needs them: group, name, address, preview period
// and link settings. One adapter (ZrodloZasilaczy.cpp) reads them from a workspace file.
#include "PlikUstawien.h"

#include <QString>
#include <QVector>

struct TWpisZasilacza
{
    QString Grupa;
    QString Nazwa;
    quint8 Adres = 1;
    quint32 PodgladOkres = 1000;        // ms
    Ustawienia::TZasilaczUstawien Lacze; // the record's connection fields (and the rest as read)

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
    // The file is damaged at record Uszkodzony (0 = first); the supplies before it are loaded.
    int UszkodzonyRekord = -1;
};

// AStronaKodowa: the code page override as in Vantrel.ini ("" = from the locale).
TListaZasilaczy WczytajZasilacze(const QString &APlik, const QString &AStronaKodowa = {});
TListaZasilaczy WczytajZasilacze(const QString &APlik, TStronaKodowa AStrona);
