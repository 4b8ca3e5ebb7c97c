#pragma once
// What the exporters (metrics, MQTT) see of the fleet at one moment: copies, so that a scrape
// or a publish never waits for a device and never touches a live preview.
#include "Podglad.h"
#include "StatystykaLacza.h"

#include <QString>
#include <QVector>

struct TMigawkaZasilacza
{
    QString Grupa;            // empty at the top level
    QString Nazwa;
    quint8 Adres = 0;
    QString Lacze;            // the link as named everywhere else: "tcp://host:port", "serial:COM3"
    bool Odczytany = false;   // a preview has been decoded at least once
    bool Aktualne = false;    // the last decoded preview is within the stale limit
    bool LaczeBlad = false;   // the link reports a failure now
    double WiekDanych = -1;   // seconds since the last decoded preview; < 0: never
    bool JestLCD = false;
    bool Problem = false;     // the trouble bit of the window's state
    TPodglad Podglad{};
    TBlokLCD BlokLCD{};
};

struct TMigawkaLacza
{
    QString Lacze;
    TStatystykaLacza::TKopia Statystyka;
};

struct TMigawkaMonitora
{
    QString Wersja;
    double CzasStartu = 0;        // Unix seconds
    quint64 BledyMagazynu = 0;    // store write failures since start
    quint64 PrzeladowaniaObszaru = 0;
    QVector<TMigawkaZasilacza> Zasilacze;
    QVector<TMigawkaLacza> Lacza;
};
