#pragma once
// What convert and info share: a registration file loaded as the program loads it, into the
// tables of a window that has no device, in the language chosen by --language.
#include "PlikRejestracji.h"
#include "Pobieranie.h"
#include "TabeleHistorii.h"
#include "Wykresy.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

struct TPlikCli
{
    TTabeleHistorii Tabele;
    TPobieracz Pobieracz{nullptr, &Tabele};
    TDaneWykresow Wykresy{&Tabele};
    TPlikRejestracji Pliki{&Pobieracz, &Tabele, &Wykresy};
    TRodzajZbioru Rodzaj = TRodzajZbioru::Brak;
    TWynikPliku Wynik;

    void Wczytaj(const QString &APlik) { Wynik = Pliki.Wczytaj(APlik, &Rodzaj); }
    // The set's cells (header first), names and table.
    TZbiorRejestracji Zbior() const;
    const TTabelaRej *Tabela() const;
};

// --language N (1 Polish ... 15 Portuguese).
void DodajOpcjeJezyka(QCommandLineParser &AParser);
// Installs the chosen language; false with AKomunikat set when the number is wrong.
bool UstawJezyk(const QCommandLineParser &AParser, QString &AKomunikat);
