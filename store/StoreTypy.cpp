/*
 * Gives the store's measured values and rings fixed text keys, and turns a ring key back into its
 * enum.
 */
#include "StoreTypy.h"

const char *NazwaWielkosci(TWielkosc AW)
{
    // Indexed by TWielkosc, so the order must follow that enum.
    static const char *const Nazwy[IloscWielkosci] = {"Uaux1", "Uaux2", "Iaux", "Ucnv",  "Uout", "Uaku", "Iaku",
                                                      "Raku1", "Raku2", "Taku", "Tpsu", "Uac",  "I1",   "I2"};
    return AW >= 0 && AW < IloscWielkosci ? Nazwy[AW] : "";
}

const char *NazwaPierscienia(TPierscienStore AP)
{
    switch (AP) {
    case TPierscienStore::Rejestracja:
        return "registration";
    case TPierscienStore::Zdarzenia:
        return "events";
    case TPierscienStore::HistoriaPs:
        return "supply-history";
    }
    return "";
}

std::optional<TPierscienStore> PierscienZNazwy(const QString &ANazwa)
{
    // Searches through NazwaPierscienia, so a new ring needs its case there and an entry here; the
    // match is case-sensitive.
    for (TPierscienStore P : {TPierscienStore::Rejestracja, TPierscienStore::Zdarzenia, TPierscienStore::HistoriaPs})
        if (ANazwa == QLatin1String(NazwaPierscienia(P)))
            return P;
    return std::nullopt;
}
