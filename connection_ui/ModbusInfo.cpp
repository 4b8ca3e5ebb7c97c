/*
 * Keeps the state behind the connection window, with FIdxImg as the switch between trouble (0) and
 * no trouble (1). Pokaz opens a trouble, Postep follows its attempts and Zestawilem ends it, doing
 * nothing unless a trouble is open. The button and timer handlers hide the window and leave that
 * switch alone. State changes end in Odswiez, so the derived window redraws from a finished state.
 */
#include "ModbusInfo.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString Tekst(const char *AZrodlo)
{
    return QCoreApplication::translate("TOknoModbusInfo", AZrodlo);
}

} // namespace

void TModbusInfo::Pokaz(int ALeft, int ATop, const QString &ATytul, const QString &AOpis, const QString &APorada,
                        TTypInfo ATyp)
{
    FTyp = ATyp;
    if (!ATytul.isEmpty()) {
        FTytul = ATytul;
        FOpis = AOpis;
        FPorada = APorada;
        FTekstyUstawione = true;
    }
    if (FIdxImg == 1) {
        FIkonaOstrzezenia = true;
        FIdxImg = 0;
    }
    if (!FWidoczne) {
        FLewo = ALeft;
        FGora = ATop;
        FWidoczne = true;
    }
    if (FProba == 0)
        FProba = 1;
    FLinia = liProba;
    FProbaWypisana = static_cast<quint32>(FProba);
    // Stops a close still pending from an earlier recovery, which would otherwise hide the window
    // in the middle of the new trouble.
    FZegar = false;
    FAnulujWlaczone = true;
    Odswiez();
}

void TModbusInfo::Postep(int AProcent)
{
    // Nothing below 0 or above 100 reaches the bar.
    const int procent = std::clamp(AProcent, 0, 100);
    // A new cycle shows as the bar falling back to 0 from a higher value, so the calls 0, 40, 100,
    // 0, 0 add one attempt, not three.
    if (procent == 0 && FPasek > 0)
        ++FProba;
    if (FIdxImg == 0) {
        FLinia = liProba;
        FProbaWypisana = static_cast<quint32>(FProba);
    }
    FPasek = procent;
    FPostep = procent;
    Odswiez();
}

void TModbusInfo::Zestawilem()
{
    if (FIdxImg != 0)
        return;
    if (!FTekstyUstawione) {
        // Tytul() has to run before the flag is set, because it gives the design caption only
        // while the flag is false. Once set, the flag also makes Opis() and Porada() return the
        // emptied texts instead of the design ones.
        FTytul = Tytul();
        FTekstyUstawione = true;
    }
    // The trouble's description and advice are over: only the recovery line is left.
    FOpis.clear();
    FPorada.clear();
    FLinia = liPrzywrocone;
    FIkonaOstrzezenia = false;
    if (FWidoczne && !FZegar)
        FZegar = true;
    FIdxImg = 1;
    FAnulujWlaczone = false;
    Odswiez();
}

void TModbusInfo::BtnOKClick()
{
    ZmienWidocznosc(false);
}

void TModbusInfo::BtnPrzerwijClick()
{
    // Set before hiding, so that the redraw already sees the request.
    FRozlacz = true;
    ZmienWidocznosc(false);
}

void TModbusInfo::TmrCloseTimer()
{
    ZmienWidocznosc(false);
}

void TModbusInfo::Ukryto()
{
    ZmienWidocznosc(false);
}

void TModbusInfo::ZmienWidocznosc(bool AWidoczne)
{
    FWidoczne = AWidoczne;
    Odswiez();
}

QString TModbusInfo::Tytul() const
{
    return FTekstyUstawione ? FTytul : Tekst(QT_TRANSLATE_NOOP("TOknoModbusInfo", "Stan połączenia"));
}

QString TModbusInfo::Opis() const
{
    return FTekstyUstawione ? FOpis : Tekst(QT_TRANSLATE_NOOP("TOknoModbusInfo", "Połączenie zostało zresetowane."));
}

QString TModbusInfo::Porada() const
{
    if (FTekstyUstawione)
        return FPorada;
    return Tekst(QT_TRANSLATE_NOOP("TOknoModbusInfo", "Sprawdź połączenie komputera z routerem lub przełącznikiem"))
           + QLatin1Char('\n') + Tekst(QT_TRANSLATE_NOOP("TOknoModbusInfo", "oraz zasilanie sterownika."));
}

QString TModbusInfo::Info() const
{
    switch (FLinia) {
    case liProjekt:
        return Tekst(QT_TRANSLATE_NOOP("TOknoModbusInfo", "Próbuję ponownie zestawić połączenie (próba 12) ..."));
    case liProba:
        return Tekst(QT_TRANSLATE_NOOP("TOknoModbusInfo", "Próba przywrócenia połączenia ("))
               + QString::number(FProbaWypisana) + QStringLiteral(") ...");
    case liPrzywrocone:
        return Tekst(QT_TRANSLATE_NOOP("TOknoModbusInfo", "Połączenie zostało przywrócone."));
    }
    return QString();
}
