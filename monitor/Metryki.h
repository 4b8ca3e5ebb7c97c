#pragma once
// The fleet in the Prometheus text exposition format (version 0.0.4).
//
// Naming follows Prometheus's rules: base units in the name, _total for counters, one
// vantrel_supply_info per supply carrying the descriptive labels, state bits as one metric with
// a "flag" label. Every supply series is identified by group, name, address and link. Values
// of a supply whose data is stale are left out (they would read as live); its staleness and
// data age are series of their own.
#include "Migawka.h"

#include <QByteArray>
#include <QStringList>

namespace Metryki {

inline constexpr const char *KTypTresci = "text/plain; version=0.0.4; charset=utf-8";

QByteArray Renderuj(const TMigawkaMonitora &AMigawka);

// A label value with \, " and line feeds escaped as the format asks.
QByteArray WartoscEtykiety(const QString &AWartosc);

// The names of the flag label, in the order they are written.
QStringList Flagi();

// The same values and flags as plain pairs, for other exporters: the key is the metric's
// name without "vantrel_supply_" and with its extra label's value ("aux_volts_1").
struct TPomiar
{
    QString Klucz;
    double Wartosc = 0;
};
QVector<TPomiar> Pomiary(const TMigawkaZasilacza &AZ);          // empty unless fresh
QVector<QPair<QString, bool>> StanFlag(const TMigawkaZasilacza &AZ); // empty unless fresh

} // namespace Metryki
