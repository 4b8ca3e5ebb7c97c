#pragma once
// Register images of the simulated families and a fixture that brings a preview up.
#include "UrzadzenieTestowe.h"

#include <QStringList>
#include <gtest/gtest.h>

// A GARNET (supply block 0-18) followed by its panel block (19-37), plausible values.
QVector<quint16> RejestryGARNET(quint16 ASlowo0 = 0x0014);
// An EMBER-like family (supply block 0-31) followed by its panel block (32-50).
QVector<quint16> RejestryEMBER(quint16 ASlowo0 = 0x0114);

class PodgladFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    // Preview on, then ticks with every request answered out of ARejestry until a preview
    // has been decoded (or AKroki ticks have passed).
    void Uruchom(const QVector<quint16> &ARejestry, int AKroki = 10);
    // One tick, then every waiting request answered out of ARejestry.
    void Krok(const QVector<quint16> &ARejestry);

    TUrzadzenieTestowe U;
    TPodgladZasilacza P{&U};
    QStringList Informacje, Ostrzezenia;
    QList<bool> InformacjeModalne, OstrzezeniaModalne;
    int Rekonfiguracje = 0, Renderowania = 0, Migania = 0, Odswiezenia = 0, Statusy = 0;
    QList<bool> Nieaktualne;
};
