#pragma once
// A download without a window: the same state machine, run to its end on a device of the
// device API, for the command-line tool. Identifies the supply and reads its supply block
// first (a window has these from its preview), then downloads the chosen set.
#include "Rej.h"

#include <QString>

#include <functional>

class TMbUrzadzenie;

enum class TZbiorPobierania { Zdarzenia, Rejestracja, HistoriaPS };

// Why a run failed, for callers that word it themselves.
enum class TBladPobierania { Brak, Cisza, ZleDane, Transport, Rozlaczenie, Niedostepna, NieznanyTyp, BrakDanych, Przerwane };

struct TWynikPobierania
{
    bool Ok = false;
    QString Blad;             // why it failed, in the active language (Transport: the link's text)
    TBladPobierania Rodzaj = TBladPobierania::Brak;
    TZbiorPobierania Zbior = TZbiorPobierania::Zdarzenia; // the set actually fetched
    TTablicaRej Komorki;      // header and records; on a failure the ones fetched before it
    // Once the download was under way a failed exchange does not end it (the request goes out
    // again until ACzasMs passes without progress): the first cause of that stretch.
    TBladPobierania PierwszaPrzyczyna = TBladPobierania::Brak;
    QString PierwszyBlad;
    bool BezPostepu = false; // ended by ACzasMs without progress
    QString Grupa, Zasilacz, AdresTcp;
    int Wierszy = 0;          // rows the tables received
};

// AOdPostep(percent) is called whenever the progress changes. ACzasMs bounds the time without
// progress (a device that stops answering). ACzyOstateczny, when given, decides whether a
// time-out or data error ends the run (an automatic rate search tries every rate first).
// Until the device first answered, a time-out, data error or transport error ends the run
// (nobody there); after that only ACzasMs without progress does, so a pulled cable or a pause of
// the line is ridden out. ACzyPrzerwac, when given, is asked every 100 ms (Ctrl+C): true ends
// the run like the window's Stop. Runs the calling thread's event loop.
TWynikPobierania PobierzSamodzielnie(TMbUrzadzenie *AUrzadzenie, TZbiorPobierania AZbior,
                                     const std::function<void(int)> &AOdPostep = {}, int ACzasMs = 10000,
                                     const QString &AZasilacz = {}, const QString &AGrupa = {},
                                     const std::function<bool()> &ACzyOstateczny = {},
                                     const std::function<bool()> &ACzyPrzerwac = {});
