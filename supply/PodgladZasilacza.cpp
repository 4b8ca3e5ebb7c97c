/*
 * Runs the live preview of a power supply: Tick sends the periodic register reads, OdczytPodgladu
 * decodes the replies into FPodglad, and WartosciGARNET or WartosciEMBER turn them into texts,
 * captions and button states in FWidok, which Zmiana announces when it differs from what was last
 * shown. When values grow stale or the preview is off, Nieaktualne puts placeholders in FWidok and
 * disables the buttons. Commands send a request and bring the next read forward, so their effect
 * comes back through the same decoding path. The counters advance in Tick, so it has to be called
 * at a steady rate.
 */
#include "PodgladZasilacza.h"

#include "OpisZdarzenia.h"

#include <QPointer>
#include <QRegularExpression>

namespace {

inline bool Bit(quint32 AWartosc, int ABit) { return (AWartosc >> ABit) & 1u; }

// Replaces the character at APoz (0-based) when the text is long enough.
QString Zastap(QString AText, int APoz, QChar AZnak)
{
    // Callers pass the constant positions 0, 2 and 3; a shorter translated text comes back
    // unchanged. The text is a copy, so the caller's string is not touched.
    if (APoz < AText.size())
        AText[APoz] = AZnak;
    return AText;
}

} // namespace

TPodgladZasilacza::TPodgladZasilacza(TUrzadzeniePodgladu *AUrzadzenie, QObject *AParent)
    : QObject(AParent), FUrzadzenie(AUrzadzenie)
{
}

// ---------------------------------------------------------------- texts

// A translated format holds one "%.Nf"; it is filled without printf, so that a bad
// translation can never read arguments that are not there.
QString TPodgladZasilacza::Formatuj(const QString &AFormat, double AWartosc)
{
    // The dot and the digits are optional: "%.1f" gives one decimal place, "%f" none. Only the
    // first match is replaced, and a format without one is returned as it is, without the value.
    static const QRegularExpression wzor(QStringLiteral("%\\.?(\\d*)f"));
    const QRegularExpressionMatch m = wzor.match(AFormat);
    if (!m.hasMatch())
        return AFormat;
    // The limit of 9 keeps a mistyped translation from asking for an absurd number of decimals.
    const int miejsca = m.captured(1).isEmpty() ? 0 : qBound(0, m.captured(1).toInt(), 9);
    QString s = AFormat;
    s.replace(m.capturedStart(), m.capturedLength(), QString::number(AWartosc, 'f', miejsca));
    return s;
}

QString TPodgladZasilacza::TekstNapiecia(float AU) { return Formatuj(tr("%.1fV"), AU); }
QString TPodgladZasilacza::TekstPradu(float AI) { return Formatuj(tr("%.1fA"), AI); }

QString TPodgladZasilacza::TekstTemperatury(float AT)
{
    // Both limits are still shown as numbers: 80 and -20 print, 80.5 gives the "max" text. NaN
    // fails both comparisons and ends up as "min".
    if (AT > 80)
        return tr("max°C");
    if (AT >= -20)
        return Formatuj(tr("%.0f°C"), AT);
    return tr("min°C");
}

QString TPodgladZasilacza::TekstRezystancji(float AR)
{
    // Above 3 ohms no number is shown: "0.00Ω" is formatted and its digits at 0, 2 and 3
    // overwritten, giving "-.--Ω". This relies on the translation starting with the number.
    if (AR <= 3)
        return Formatuj(tr("%.2fΩ"), AR);
    QString s = Formatuj(tr("%.2fΩ"), 0);
    s = Zastap(s, 0, u'-');
    s = Zastap(s, 2, u'-');
    return Zastap(s, 3, u'-');
}

QString TPodgladZasilacza::TabliczkaGARNET(const TPodglad &AP)
{
    // The low 12 bits of Prad are the current in 10 mA, and the integer division drops the
    // fraction: 550 gives "5A".
    const float u = AP.WersjaU == 0 ? 13.8f : 27.6f;
    return Formatuj(tr("%.1fV"), u) + QStringLiteral(" / ") + QString::number((AP.Prad & 4095) / 100)
           + QStringLiteral("A");
}

QString TPodgladZasilacza::TabliczkaEMBER(const TPodglad &AP)
{
    QString u;
    if (AP.Mutacja == mz48V)
        u = Formatuj(tr("%.0fV"), 48);
    else
        u = Formatuj(tr("%.1fV"), AP.WersjaU == 2 ? 54.0f : 27.6f);
    // The current has only 10 bits here, the class bits start above them: 1524 & 1023 = 500, so
    // "5A", where the 12-bit mask of TabliczkaGARNET would give "15A".
    return u + QStringLiteral(" / ") + QString::number((AP.Prad & 1023) / 100) + QStringLiteral("A");
}

QString TPodgladZasilacza::TekstWersji(const TPodglad &AP, bool AZLCD)
{
    // The low byte holds the version times ten, so 23 prints as "v2.3"; the high byte is masked
    // off.
    const int ps = AP.WersjaPS & 0xFF;
    QString s = tr("Zasilacz") + QStringLiteral(" v%1.%2").arg(ps / 10).arg(ps % 10);
    if (AZLCD) {
        s += QStringLiteral(", ") + tr("Pulpit");
        // Covers 0, the value of an unknown panel version, as well as anything below 1.0.
        if (AP.WersjaLCD < 10)
            s += QStringLiteral(" v?.?");
        else
            s += QStringLiteral(" v%1.%2").arg(AP.WersjaLCD / 10).arg(AP.WersjaLCD % 10);
    }
    return s;
}

QString TPodgladZasilacza::StaleNapiecie()
{
    // "0.0V" becomes "-.-V". StalePrad and StalaRezystancja build on this text and replace the
    // unit at index 3, so a change of its length or layout affects them too.
    return Zastap(Zastap(Formatuj(tr("%.1fV"), 0), 0, u'-'), 2, u'-');
}

QString TPodgladZasilacza::StalePrad() { return Zastap(StaleNapiecie(), 3, u'A'); }

QString TPodgladZasilacza::StalaRezystancja()
{
    return Zastap(StaleNapiecie(), 3, u'-') + QString(QChar(0x03A9));
}

QString TPodgladZasilacza::StalaTemperatura() { return tr("-°C"); }
QString TPodgladZasilacza::StalaTabliczka() { return tr("?V / ?A"); }
QString TPodgladZasilacza::BrakNapiecia() { return tr("---V"); }
QString TPodgladZasilacza::TekstWylaczony() { return tr("wył."); }
QString TPodgladZasilacza::TekstZalaczony() { return tr("zał."); }
QString TPodgladZasilacza::TekstWylacz() { return tr("Wyłącz"); }
QString TPodgladZasilacza::TekstZalacz() { return tr("Załącz"); }

// ---------------------------------------------------------------- plumbing

void TPodgladZasilacza::Zmiana()
{
    // Makes Zmiana cheap enough to call after every step, even on each tick. The shown copy is
    // updated before the callback, so a nested call from the handler finds no difference and
    // stops.
    if (FWidok == FWidokPokazany)
        return;
    FWidokPokazany = FWidok;
    if (OnZmiana)
        OnZmiana();
}

void TPodgladZasilacza::Informacja(const QString &AText, bool AModalny)
{
    if (OnInformacja)
        OnInformacja(AText, AModalny);
}

void TPodgladZasilacza::Ostrzezenie(const QString &AText, bool AModalny)
{
    if (OnOstrzezenie)
        OnOstrzezenie(AText, AModalny);
}

// A reply that comes after the window's live side is gone is dropped.
TMbOdpowiedz TPodgladZasilacza::Odbior(void (TPodgladZasilacza::*AMetoda)(const TIdBytes &))
{
    // QPointer becomes null when the object is destroyed; a plain captured this would dangle while
    // the request still waits for its reply.
    QPointer<TPodgladZasilacza> ja(this);
    return [ja, AMetoda](const TIdBytes &AOdp) {
        if (ja)
            (ja.data()->*AMetoda)(AOdp);
    };
}

void TPodgladZasilacza::UstawStatus(int ANowy)
{
    // Only bits 0x10 and 0x20 count: when neither differs, the new value is not stored and nobody
    // is notified.
    if ((ANowy & 0x30) == (FStatus & 0x30))
        return;
    FStatus = ANowy;
    if (OnStatus)
        OnStatus();
}

// ---------------------------------------------------------------- decoding

bool TPodgladZasilacza::RozpoznajZasilacz(quint16 ASlowo0)
{
    const quint16 stara = FPodglad.WersjaPS;
    const TIdentyfikacja id = DekodujIdentyfikacje(ASlowo0);
    FPodglad.TypZasilacza = id.Typ;
    FPodglad.Mutacja = id.Mutacja;
    FPodglad.WersjaPS = id.WersjaPS;
    // Compares the whole identification word, not just the type. A fresh preview holds 0 and the
    // word is at least 10, so the first reply always counts as a change.
    if (FPodglad.WersjaPS == stara)
        return false;
    if (OnRekonfiguracja)
        OnRekonfiguracja();
    return true;
}

bool TPodgladZasilacza::DekodujPodglad(const TIdBytes &AOdp)
{
    // RozpoznajZasilacz must stay first, as it refreshes the type tested next. After a change of
    // identity the reply is not decoded, because its length was requested for the previous type.
    // Two bytes of data are a bare identification with no values behind it.
    if (RozpoznajZasilacz(Rejestr(0, 0, AOdp)) || FPodglad.TypZasilacza == tzNieznany || IloscDanych(AOdp) <= 2)
        return false;
    DekodujBlokPS(AOdp, FJestLCD, FPodglad);
    return true;
}

void TPodgladZasilacza::OdczytPodgladu(const TIdBytes &AOdp)
{
    // Byte 1 is the function code, 4 for Modbus Read Input Registers. An exception reply carries
    // it with the top bit set (0x84), so it lands here together with replies too short to have a
    // code.
    if (AOdp.size() < 2 || quint8(AOdp.at(1)) != 4) {
        // Rejected (most often the read with the panel block): identify again with one register
        // at the cycle's next step; when that is rejected too, at the cycle's next read only, so
        // that a supply that rejects everything cannot flood its line.
        FPodglad.TypZasilacza = tzNieznany;
        FRozpoznajPonownie = true;
        FRozpoznajPilnie = !FWyslanoRozpoznanie;
        FJestLCD = false;
        FWidok.Wykresy = false;
        FCzyJestLCD = 0;
        Zmiana();
        return;
    }
    const int dane = IloscDanych(AOdp);
    QString wersja;
    FZBlokiemLCD = false;
    // Registers are two bytes each, hence the factor. The expected length comes from the type
    // known before this reply is decoded.
    if (dane >= 2 * IloscRejPS(FPodglad)) {
        if (!DekodujPodglad(AOdp)) {
            // Identified again after a rejection: the supply block follows at the next step.
            if (FWyslanoRozpoznanie && FPodglad.TypZasilacza != tzNieznany && FUrzadzenie)
                FOdWyslania = std::max(FOdWyslania, FUrzadzenie->PodgladOkres() / 100);
            Zmiana();
            return;
        }
        // Fresh only from values that decoded: an empty or short reply shows nothing new.
        FOdOdczytu = 0;
        // With FCykl at 1 the next Tick reaches step 2 and draws the state at once, instead of
        // waiting for the cycle to come round.
        if (FStart)
            FCykl = 1;
        FStart = false;
        // For tzQUILL no labels or buttons are filled in; its values reach the window through
        // FPodglad and OnPodglad.
        if (FPodglad.TypZasilacza == tzGARNET)
            WartosciGARNET();
        else if (FPodglad.TypZasilacza != tzQUILL)
            WartosciEMBER();
        wersja = TekstWersji(FPodglad, false);
    }

    // Only the exact length of both blocks together proves that the panel answered. From then on
    // Tick asks for both blocks in every regular read, until a rejection clears FJestLCD.
    if (dane == 2 * (IloscRejPS(FPodglad) + IloscRejLCD(FPodglad))) {
        FJestLCD = true;
        FZBlokiemLCD = true;
        FWidok.Wykresy = true;
        FBlokLCD = DekodujBlokLCD(AOdp, FPodglad);
        FPodglad.WersjaLCD = WersjaLCDzBloku(FBlokLCD, FPodglad);
        const quint16 f = FBlokLCD.Formatowanie;
        // The end of formatting is seen as the step from 1..1023 to any other value, so the result
        // is reported once and only if this object saw it running. FFormatuje is cleared before
        // the message, so a reply handled while a modal message is open does not report it again.
        if (f > 0 && f < 1024) {
            FFormatuje = true;
        } else if (FFormatuje) {
            FFormatuje = false;
            Zmiana();
            if (FBlokLCD.WynikFormatowania != 0)
                Ostrzezenie(tr("Formatowanie nie powiodło się!!!") + QLatin1Char('\n')
                                + tr("Zapis do niektórych komórek pamięci był niemożliwy.") + QLatin1Char('\n')
                                + tr("Prawdopodobnie pamięć FLASH jest uszkodzona."),
                            true);
            else
                Informacja(tr("Pamięć FLASH została prawidłowo sformatowana."), true);
        }
        wersja = TekstWersji(FPodglad, true);
    }

    FWidok.PlWersja = wersja + QStringLiteral("  ");
    Zmiana();
    // An empty version means that neither block was decoded, so listeners are not told of new
    // values.
    if (!wersja.isEmpty() && OnPodglad)
        OnPodglad();
}

void TPodgladZasilacza::WartosciGARNET()
{
    const TPodglad &p = FPodglad;
    FWidok.BtnEPS = FWidok.BtnPSU = FWidok.BtnAPS = true;
    // A set bit in the switch word means the output is off. These captions name the present state.
    FWidok.CapEPS = Bit(p.WySprzet, 0) ? TekstWylaczony() : TekstZalaczony();
    FWidok.CapPSU = Bit(p.WySprzet, 1) ? TekstWylaczony() : TekstZalaczony();
    FWidok.CapAPS = Bit(p.WySprzet, 2) ? TekstWylaczony() : TekstZalaczony();
    FWidok.Etykiety = true;
    // Marks the labels as holding real values, so that the next Nieaktualne overwrites them with
    // placeholders.
    FTekstyZOdczytu = true;
    FWidok.LbUaku = TekstNapiecia(p.Uaku);
    FWidok.LBUaux = TekstNapiecia(p.Uaux1);
    FWidok.LbIaux = TekstPradu(p.Iaux);
    FWidok.LbTyp = TabliczkaGARNET(p);
    KoniecTestuGARNET();
    FWidok.PanelAku = p.AkuJest;
    FWidok.BtnTestAku = p.TestJest && p.WejAC && !p.WejTST && !p.ZakazTestu && !Bit(p.BladAlarm, 3);
}

void TPodgladZasilacza::WartosciEMBER()
{
    const TPodglad &p = FPodglad;
    FWidok.BtnEPSPP = FWidok.BtnPSUPP = FWidok.BtnAPSPP = true;
    FWidok.BtnEXToPP = p.DostepDoNastaw || p.Mutacja == mzSterWy;
    // Unlike the three captions below, this one names the action a click performs: "Wyłącz" while
    // the output is on.
    FWidok.CapEXToPP = p.WyjEXTO ? TekstWylacz() : TekstZalacz();
    FWidok.KolorEXToPP = p.WyjEXTO ? KolorEXToWlaczone : KolorEXToWylaczone;
    FWidok.CapEPSPP = Bit(p.WySprzet, 0) ? TekstWylaczony() : TekstZalaczony();
    FWidok.CapPSUPP = Bit(p.WySprzet, 1) ? TekstWylaczony() : TekstZalaczony();
    FWidok.CapAPSPP = Bit(p.WySprzet, 2) ? TekstWylaczony() : TekstZalaczony();
    FWidok.Etykiety = true;
    FTekstyZOdczytu = true;
    // In tzEMBERa this label shows the temperature Tpsu instead of a voltage.
    FWidok.LbUcnvPP = p.TypZasilacza == tzEMBERa ? TekstTemperatury(p.Tpsu) : TekstNapiecia(p.Ucnv);
    FWidok.LbUakuPP = TekstNapiecia(p.Uaku);
    FWidok.LbTakuPP = TekstTemperatury(p.Taku);
    FWidok.LbRakuPP = TekstRezystancji(p.Raku1);
    FWidok.LbUaux1PP = TekstNapiecia(p.Uaux1);
    FWidok.LbUaux2PP = TekstNapiecia(p.Uaux2);
    FWidok.LbIauxPP = TekstPradu(p.Iaux);
    FWidok.LbTypPP = TabliczkaEMBER(p);
    KoniecTestuEMBER();
    const quint32 blokada = (1u << 3) | (1u << 18) | (1u << 23);
    FWidok.BtnTestAkuPP = p.TestJest && p.WejAC && p.WejAkuON && !p.WejTST && !p.ZakazTestu
                          && (p.BladAlarm & blokada) == 0;
}

void TPodgladZasilacza::KoniecTestuGARNET()
{
    // FTestStan is 0 with no test pending, 1 once the supply accepted the request and 2 or more
    // once WejTST was seen. The verdict needs the flag to have been seen, so a reading taken
    // before the test begins cannot end it.
    if (FTestStan == 0)
        return;
    if (FPodglad.WejTST) {
        FTestStan = 2;
    } else if (FTestStan >= 2) {
        FTestStan = 0;
        Zmiana();
        if (Bit(FPodglad.BladAlarm, 0))
            Ostrzezenie(tr("Akumulator niesprawny!"), false);
        else
            Informacja(tr("Akumulator sprawny."), false);
    }
}

void TPodgladZasilacza::KoniecTestuEMBER()
{
    if (FTestStan == 0)
        return;
    if (FPodglad.WejTST) {
        FTestStan = 2;
        return;
    }
    // Unlike GARNET, the verdict waits until Tick has counted from 2 to 30, that is 28 ticks after
    // WejTST cleared; if the flag returns meanwhile, the count starts again from 2.
    if (FTestStan < 30)
        return;
    // Alarm bit and event code, in order of priority, as only the first match is reported: with
    // bits 1 and 18 both set, the text is that of event 3, not 16.
    static const struct { int Bit; quint8 Kod; } kody[] = {
        {0, 5}, {16, 18}, {7, 53}, {1, 3}, {18, 16}, {23, 17}, {27, 52},
    };
    FTestStan = 0;
    for (const auto &k : kody) {
        if (Bit(FPodglad.BladAlarm, k.Bit)) {
            const QString opis = OpisZdarzenia ? OpisZdarzenia(tzEMBER, k.Kod) : ::OpisZdarzenia(tzEMBER, k.Kod);
            Ostrzezenie(opis + QStringLiteral("!"), false);
            return;
        }
    }
    Informacja(tr("Akumulator sprawny."), false);
}

// ---------------------------------------------------------------- cycle

quint32 TPodgladZasilacza::LimitOdpowiedzi() const
{
    if (!FUrzadzenie)
        return 10;
    // The result is in ticks: the worst wait for a reply plus one read period, divided by 100,
    // with 10 spare. Time-out 500, 3 repeats and period 1000 give 2500 / 100 + 10 = 35.
    return (FUrzadzenie->TimeOut() * FUrzadzenie->Powtorz() + FUrzadzenie->PodgladOkres()) / 100 + 10;
}

void TPodgladZasilacza::ActPodgladExecute()
{
    FPodgladWl = !FPodgladWl;
    // FStart holds back drawing until the first decoded reply, so that old values are not drawn as
    // current after switching on.
    FStart = FPodgladWl;
    FOdOdczytu = 0;
}

void TPodgladZasilacza::PrzyspieszOdczyt()
{
    const quint32 q = FUrzadzenie ? FUrzadzenie->PodgladOkres() / 100 : 0;
    // Leaves three ticks before the next read: a period of 1000 gives q = 10 and a counter of 7,
    // which reaches 10 on the third Tick. For q of 2 or less the read is due on the next one.
    FOdWyslania = q > 2 ? q - 3 : q;
    // Three more cycles bring the counter above 5, so the panel is looked for sooner than when
    // counting from 0.
    FCzyJestLCD = 3;
}

void TPodgladZasilacza::Tick()
{
    if (!FPodglad.WejTST && FTestStan >= 2 && FTestStan < 30)
        ++FTestStan;
    ++FCykl;
    ++FOdOdczytu;
    ++FOdWyslania;

    // Read once, so both send conditions below use the queue length from before
    // OnHistoriaPSDostepna ran.
    const int kolejka = FUrzadzenie ? FUrzadzenie->Kolejka() : 0;
    if (FUrzadzenie && kolejka == 0 && OnHistoriaPSDostepna)
        OnHistoriaPSDostepna();

    // The urgent identification leaves FOdWyslania alone, so the regular schedule goes on; a
    // successful reply then makes the full read due at once.
    if (FUrzadzenie && FPodgladWl && FRozpoznajPonownie && FRozpoznajPilnie && kolejka < 2) {
        FRozpoznajPonownie = FRozpoznajPilnie = false;
        FWyslanoRozpoznanie = true;
        // With two or more requests queued nothing is sent, but FOdWyslania keeps growing, so the
        // read goes out on the first tick with room.
        FUrzadzenie->ReadInputRegisters(0, 1, Odbior(&TPodgladZasilacza::OdczytPodgladu));
    } else if (FUrzadzenie && FPodgladWl && FOdWyslania >= FUrzadzenie->PodgladOkres() / 100 && kolejka < 2) {
        FWyslanoRozpoznanie = FRozpoznajPonownie;
        if (FRozpoznajPonownie) {
            FRozpoznajPonownie = false;
            FUrzadzenie->ReadInputRegisters(0, 1, Odbior(&TPodgladZasilacza::OdczytPodgladu));
        } else if (FJestLCD || FCzyJestLCD > 5) {
            FUrzadzenie->ReadInputRegisters(0, IloscRejPS(FPodglad) + IloscRejLCD(FPodglad),
                                            Odbior(&TPodgladZasilacza::OdczytPodgladu));
            FCzyJestLCD = 0;
        } else {
            FUrzadzenie->ReadInputRegisters(0, IloscRejPS(FPodglad), Odbior(&TPodgladZasilacza::OdczytPodgladu));
        }
        FOdWyslania = 0;
    }

    const bool aktualne = Aktualne();
    if (FCykl > 10) {
        FCykl = 1;
        ++FCzyJestLCD;
    }

    // 0xCF clears both status bits before one is set; 0xDF clears only 0x20, so 0x10 stays as it
    // was until step 2 below works out the status from BladAlarm.
    if (!FPodgladWl)
        UstawStatus((FStatus & 0xCF) | stPodgladWylaczony);
    else if (aktualne)
        UstawStatus(FStatus & 0xDF);
    else
        UstawStatus((FStatus & 0xCF) | stProblem);

    if (FPodgladWl && !FStart && aktualne) {
        // Drawing and blinking fall on different steps of the ten-tick cycle, 2 and 6, so the
        // blink comes four ticks after the state was drawn.
        if (FCykl == 2) {
            UstawStatus((FStatus & 0xCF) | (FPodglad.BladAlarm != 0 ? stProblem : 0));
            if (OnRenderujStan)
                OnRenderujStan();
        } else if (FCykl == 6 && OnMiganie) {
            OnMiganie();
        }
    }

    if (!FPodgladWl || !aktualne)
        Nieaktualne();
}

void TPodgladZasilacza::Nieaktualne()
{
    // Runs on every tick while the preview is off or stale, so the placeholders are written only
    // the first time; OnNieaktualne is called each time and learns from its argument which case it
    // is.
    const bool pierwszy = FTekstyZOdczytu;
    if (pierwszy) {
        FTekstyZOdczytu = false;
        FWidok.Etykiety = false;
        const QString u = StaleNapiecie();
        FWidok.LbUcnv = FWidok.LbUaku = FWidok.LBUaux = u;
        FWidok.LbUcnvPP = FWidok.LbUoutPP = FWidok.LbUakuPP = FWidok.LbUaux1PP = FWidok.LbUaux2PP = u;
        FWidok.LbIaux = FWidok.LbIauxPP = StalePrad();
        FWidok.LbRakuPP = StalaRezystancja();
        FWidok.LbTakuPP = StalaTemperatura();
        FWidok.LbTyp = FWidok.LbTypPP = StalaTabliczka();
        FWidok.PlWersja.clear();
    }
    FWidok.BtnTestAku = FWidok.BtnTestAkuPP = false;
    FWidok.BtnEPS = FWidok.BtnPSU = FWidok.BtnAPS = false;
    FWidok.BtnEPSPP = FWidok.BtnPSUPP = FWidok.BtnAPSPP = FWidok.BtnEXToPP = false;
    // Empty captions also tell ZmianaJezyka that there is nothing to translate.
    FWidok.CapEPS.clear();
    FWidok.CapPSU.clear();
    FWidok.CapAPS.clear();
    FWidok.CapEPSPP.clear();
    FWidok.CapPSUPP.clear();
    FWidok.CapAPSPP.clear();
    FWidok.CapEXToPP.clear();
    Zmiana();
    if (OnNieaktualne)
        OnNieaktualne(pierwszy);
}

// ---------------------------------------------------------------- commands

void TPodgladZasilacza::BtnWyjPPClick(int ATag)
{
    // The modulo keeps the shift within 0..31. The whole word is written with one bit flipped:
    // 0101 with tag 1 gives 0111.
    const quint32 m = 1u << (unsigned(ATag) % 32);
    const quint16 v = quint16(FPodglad.WySprzet ^ m);
    if (FUrzadzenie)
        FUrzadzenie->WriteHoldingRegisters(132, 1, [ja = QPointer<TPodgladZasilacza>(this)](const TIdBytes &) {
            if (ja)
                ja->PrzyspieszOdczyt();
        }, {v});
    // The flip starts from the last decoded word, so the buttons stay disabled until a new reading
    // enables them; a second click before that would start from the old word and undo the first.
    FWidok.BtnEPS = FWidok.BtnPSU = FWidok.BtnAPS = false;
    FWidok.BtnEPSPP = FWidok.BtnPSUPP = FWidok.BtnAPSPP = FWidok.BtnEXToPP = false;
    Zmiana();
}

void TPodgladZasilacza::BtnEXToPPClick()
{
    quint16 rejestr;
    quint16 v;
    if (FPodglad.Mutacja == mzSterWy) {
        rejestr = 132;
        v = FPodglad.WySprzet ^ (1u << 3);
    } else {
        rejestr = 128;
        // This register is written whole, so the buzzer bit has to be sent again or it would be
        // cleared: with the buzzer present, switching on writes 24 and switching off 8.
        v = FPodglad.BuzzerJest ? 8 : 0;
        if (!FPodglad.WyjEXTO)
            v |= 16;
    }
    if (FUrzadzenie)
        FUrzadzenie->WriteHoldingRegisters(rejestr, 1, [ja = QPointer<TPodgladZasilacza>(this)](const TIdBytes &) {
            if (ja)
                ja->PrzyspieszOdczyt();
        }, {v});
    FWidok.BtnEXToPP = false;
    Zmiana();
}

void TPodgladZasilacza::BtnTestAkuClick(bool APP)
{
    if (APP)
        FWidok.BtnTestAkuPP = false;
    else
        FWidok.BtnTestAku = false;
    Zmiana();
    if (FUrzadzenie)
        FUrzadzenie->EkstraFunkcja(128, Odbior(&TPodgladZasilacza::PoTescie));
    PrzyspieszOdczyt();
}

void TPodgladZasilacza::PoTescie(const TIdBytes &AOdp)
{
    // The request counts as accepted only when the reply repeats both 0x42 and 128; anything else,
    // a short reply included, gives the warning and leaves FTestStan unchanged.
    if (AOdp.size() >= 3 && quint8(AOdp.at(1)) == 0x42 && quint8(AOdp.at(2)) == 128)
        FTestStan = 1;
    else
        Ostrzezenie(tr("Funkcja niedostępna."), true);
}

// ---------------------------------------------------------------- language

void TPodgladZasilacza::ZmianaJezyka()
{
    // An empty caption belongs to a stale view or to a button this family does not use, and must
    // stay empty.
    auto przetlumacz = [](QString &ACap, bool AWlaczone, const QString &AWyl, const QString &AZal) {
        if (!ACap.isEmpty())
            ACap = AWlaczone ? AWyl : AZal;
    };
    const TPodglad &p = FPodglad;
    przetlumacz(FWidok.CapEPS, Bit(p.WySprzet, 0), TekstWylaczony(), TekstZalaczony());
    przetlumacz(FWidok.CapPSU, Bit(p.WySprzet, 1), TekstWylaczony(), TekstZalaczony());
    przetlumacz(FWidok.CapAPS, Bit(p.WySprzet, 2), TekstWylaczony(), TekstZalaczony());
    przetlumacz(FWidok.CapEPSPP, Bit(p.WySprzet, 0), TekstWylaczony(), TekstZalaczony());
    przetlumacz(FWidok.CapPSUPP, Bit(p.WySprzet, 1), TekstWylaczony(), TekstZalaczony());
    przetlumacz(FWidok.CapAPSPP, Bit(p.WySprzet, 2), TekstWylaczony(), TekstZalaczony());
    przetlumacz(FWidok.CapEXToPP, p.WyjEXTO, TekstWylacz(), TekstZalacz());
    if (!FTekstyZOdczytu) {
        // stale: write the stale texts again in the new language
        FTekstyZOdczytu = true;
        Nieaktualne();
        return;
    }
    // Labels with measured values are not rewritten here; they take the new language with the next
    // decoded reading.
    Zmiana();
}
