#include "PobieranieSamodzielne.h"

#include "Bajty.h"
#include "Pobieranie.h"
#include "Rodzina.h"
#include "TabeleHistorii.h"

#include "MbUrzadzenie.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <memory>
#include <tuple>

TWynikPobierania PobierzSamodzielnie(TMbUrzadzenie *AUrzadzenie, TZbiorPobierania AZbior,
                                     const std::function<void(int)> &AOdPostep, int ACzasMs,
                                     const QString &AZasilacz, const QString &AGrupa,
                                     const std::function<bool()> &ACzyOstateczny,
                                     const std::function<bool()> &ACzyPrzerwac)
{
    TWynikPobierania W;
    W.Zbior = AZbior;
    TUrzadzenieMb Most(AUrzadzenie);
    TTabeleHistorii Tabele;
    TPobieracz P(&Most, &Tabele);
    P.NazwaGrupy = [AGrupa] { return AGrupa; };
    P.NazwaZasilacza = [AZasilacz] { return AZasilacz; };
    P.PageControlChange(AZbior == TZbiorPobierania::Rejestracja ? zkWykresy : zkHistoria);

    QEventLoop Petla;
    QTimer Straz;
    Straz.setSingleShot(true);
    bool Koniec = false;
    auto Zakoncz = [&](const QString &ABlad, TBladPobierania ARodzaj = TBladPobierania::Brak) {
        if (Koniec)
            return;
        Koniec = true;
        W.Blad = ABlad;
        W.Rodzaj = ARodzaj;
        Petla.quit();
    };
    QObject::connect(&Straz, &QTimer::timeout, [&] {
        W.BezPostepu = !Koniec;
        Zakoncz(QCoreApplication::translate("TPobieracz", "Urządzenie nie odpowiada."), TBladPobierania::Cisza);
    });
    const auto Poprzednie = std::make_tuple(AUrzadzenie->OnErrTimeout, AUrzadzenie->OnErrDane, AUrzadzenie->OnRozlacz,
                                            AUrzadzenie->OnErrException);
    // Set by the device's first answer: from then on a failed exchange is ridden out.
    bool Odpowiada = false;
    auto Blad = [&](const QString &ATekst, TBladPobierania ARodzaj, bool AOstateczny) {
        if (!Odpowiada) {
            if (AOstateczny)
                Zakoncz(ATekst, ARodzaj);
            return;
        }
        if (W.PierwszaPrzyczyna == TBladPobierania::Brak) {
            W.PierwszaPrzyczyna = ARodzaj;
            W.PierwszyBlad = ATekst;
        }
    };
    AUrzadzenie->OnErrTimeout = [&](TMbUrzadzenie *) {
        Blad(QCoreApplication::translate("TPobieracz", "Urządzenie nie odpowiada."), TBladPobierania::Cisza,
             !ACzyOstateczny || ACzyOstateczny());
    };
    AUrzadzenie->OnErrDane = [&](TMbUrzadzenie *) {
        Blad(QCoreApplication::translate("TPobieracz", "Błędne odpowiedzi urządzenia."), TBladPobierania::ZleDane,
             !ACzyOstateczny || ACzyOstateczny());
    };
    AUrzadzenie->OnErrException = [&](TMbLacze *, const QString &AMessage) {
        Blad(AMessage, TBladPobierania::Transport, true);
    };
    AUrzadzenie->OnRozlacz = [&](TMbUrzadzenie *) {
        // The running download is stopped below as the window's Stop does, keeping what came.
        Zakoncz(QCoreApplication::translate("TPobieracz", "Połączenie przerwane."), TBladPobierania::Rozlaczenie);
    };
    QTimer Przerwanie;
    if (ACzyPrzerwac) {
        QObject::connect(&Przerwanie, &QTimer::timeout, [&] {
            if (ACzyPrzerwac())
                Zakoncz(QCoreApplication::translate("TPobieracz", "Połączenie przerwane."), TBladPobierania::Przerwane);
        });
        Przerwanie.start(100);
    }
    auto Postep = [&](const QString &ATekst) {
        Straz.start(ACzasMs);
        W.PierwszaPrzyczyna = TBladPobierania::Brak;
        W.PierwszyBlad.clear();
        if (AOdPostep)
            AOdPostep(ATekst.chopped(1).toInt());
    };
    QObject::connect(&P, &TPobieracz::LbHistoriaPostep, Postep);
    QObject::connect(&P, &TPobieracz::LbWykresyPostep, Postep);
    QObject::connect(&P, &TPobieracz::Ostrzezenie, [&](const QString &ATekst) {
        Zakoncz(ATekst, TBladPobierania::Niedostepna);
    });
    bool Nieznany = false;
    P.Rozpoznaj = [&](quint16 ASlowo0) {
        TStanUrzadzenia S = P.Podglad();
        S.Typ = Rodzina::ZWersji(ASlowo0);
        S.WersjaPS = ASlowo0 < 10 ? 10 : ASlowo0;
        if (S.Typ == Rodzina::Nieznany) {
            Nieznany = true;
            QTimer::singleShot(0, &Petla, [&] {
                Zakoncz(QCoreApplication::translate("TPobieracz", "Nieznany typ urządzenia (słowo identyfikacji 0x%1).")
                            .arg(ASlowo0, 4, 16, QLatin1Char('0')),
                        TBladPobierania::NieznanyTyp);
            });
        }
        return S;
    };
    bool PoPrzelaczeniu = false;
    QObject::connect(&P, &TPobieracz::KoniecPobierania, [&] { Zakoncz({}); });
    QObject::connect(&Tabele, &TTabeleHistorii::WidokZmieniony, [&](bool ALCD) {
        if (!ALCD && AZbior == TZbiorPobierania::Zdarzenia)
            PoPrzelaczeniu = true;
    });

    // The supply block first: the header's rating word comes from it. A reply that arrives
    // after this function has returned finds Zyje false and touches nothing.
    auto Zyje = std::make_shared<bool>(true);
    AUrzadzenie->ReadInputRegisters(0, 1, [&, Zyje](const TIdBytes &AOdp) {
        if (!*Zyje || Koniec)
            return;
        Odpowiada = true;
        const auto Slowo = Bajty::BE16(AOdp, 3);
        if (AOdp.size() < 2 || quint8(AOdp[1]) != 4 || !Slowo) {
            Zakoncz(QCoreApplication::translate("TPobieracz", "Funkcja niedostępna."), TBladPobierania::Niedostepna);
            return;
        }
        const quint8 Typ = Rodzina::ZWersji(*Slowo);
        const quint8 Dl = DlugoscBlokuPS(Typ);
        AUrzadzenie->ReadInputRegisters(0, Dl, [&, Typ, Zyje](const TIdBytes &AOdp2) {
            if (!*Zyje || Koniec)
                return;
            const qsizetype Nr = Typ == Rodzina::GARNET ? 16 : 28;
            if (Bajty::Bajt(AOdp2, 1).value_or(0) == 4) {
                TStanUrzadzenia S = P.Podglad();
                S.Prad = Bajty::BE16(AOdp2, 3 + 2 * Nr).value_or(0);
                P.UstawPodglad(S);
            }
            switch (AZbior) {
            case TZbiorPobierania::Zdarzenia:
                P.BtnPobierzHistorieClick();
                break;
            case TZbiorPobierania::Rejestracja:
                P.BtnPobierzWykresyClick();
                break;
            case TZbiorPobierania::HistoriaPS:
                P.BtnPobierzHistoriePSClick();
                break;
            }
        });
    });
    Straz.start(ACzasMs);
    Petla.exec();
    Straz.stop();
    Przerwanie.stop();
    *Zyje = false;

    std::tie(AUrzadzenie->OnErrTimeout, AUrzadzenie->OnErrDane, AUrzadzenie->OnRozlacz, AUrzadzenie->OnErrException) =
        Poprzednie;
    // A still running download is stopped so that its replies are dropped.
    if (P.Pobiera() == pHistoria)
        P.BtnPobierzHistorieClick();
    else if (P.Pobiera() == pWykresy)
        P.BtnPobierzWykresyClick();

    if (PoPrzelaczeniu)
        W.Zbior = TZbiorPobierania::HistoriaPS;
    const TRodzajZbioru Rodzaj = W.Zbior == TZbiorPobierania::Zdarzenia   ? TRodzajZbioru::HistoriaLCD
                                 : W.Zbior == TZbiorPobierania::Rejestracja ? TRodzajZbioru::Wykresy
                                                                            : TRodzajZbioru::HistoriaPS;
    const TZbiorRejestracji Z = P.Zbior(Rodzaj);
    W.Komorki = Z.Komorki;
    W.Grupa = Z.Grupa;
    W.Zasilacz = Z.Zasilacz;
    W.AdresTcp = Z.AdresTcp;
    const TTabelaRej *T = Rodzaj == TRodzajZbioru::HistoriaLCD ? Tabele.MtHistoriaLCD()
                          : Rodzaj == TRodzajZbioru::Wykresy   ? Tabele.MtWykresy()
                                                               : Tabele.MtHistoriaPS();
    W.Wierszy = T->IloscWierszy();
    if (W.Blad.isEmpty() && W.Komorki.isEmpty() && !Nieznany) {
        W.Blad = QCoreApplication::translate("TPobieracz", "Urządzenie nie przekazało danych.");
        W.Rodzaj = TBladPobierania::BrakDanych;
    }
    W.Ok = W.Blad.isEmpty() && !W.Komorki.isEmpty();
    return W;
}
