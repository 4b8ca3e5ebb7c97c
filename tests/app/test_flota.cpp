// The fleet overview against a simulated line with faults injected: one row per supply, the
// state and its reason, colours that read on their ground, sorting, the filters, "preview
// all" and the double-click, measured on the table rendered offscreen.
#include "CzekajAz.h"
#include "FormFlota.h"
#include "FormZasilacz.h"
#include "Jezyki.h"
#include "MbLaczeTcp.h"
#include "MbMaster.h"
#include "MbUrzadzenie.h"
#include "OknoModbusInfo.h"
#include "StanFloty.h"
#include "Symulator.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using TestWspolne::CzekajAz;

namespace {

// A fleet on one simulated line and the supplies the test puts in trouble: no mains, silent, a
// blown battery fuse, and one with its preview off.
struct TUklad
{
    int Ilosc = 50;
    quint32 Okres = 1000;
    int Siec = 4, Cichy = 8, Bezpiecznik = 13, Wylaczony = 20;
};

TSymKonfig Flota(int AIlosc)
{
    TSymLiniaKonfig l;
    l.Nazwa = QStringLiteral("A");
    l.TcpPort = 0;
    l.CzasOdpowiedziMs = 1;
    for (int a = 1; a <= AIlosc; ++a) {
        TSymZasilaczKonfig k;
        k.Adres = quint8(a);
        k.Rodzina = a % 3 == 0 ? TSymRodzina::EMBER : TSymRodzina::GARNET;
        k.WersjaPS = a % 3 == 0 ? 20 : 23;
        k.Panel = false;
        k.PradZnam = 500;
        l.Zasilacze.append(k);
    }
    TSymKonfig k;
    k.Linie = {l};
    return k;
}

// Relative luminance contrast, as WCAG defines it.
double Kontrast(QColor A, QColor B)
{
    const auto lum = [](QColor C) {
        const auto kanal = [](double V) { return V <= 0.03928 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4); };
        return 0.2126 * kanal(C.redF()) + 0.7152 * kanal(C.greenF()) + 0.0722 * kanal(C.blueF());
    };
    const double a = lum(A), b = lum(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

class Flota_ : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TJezyki::Instancja().UstawAktywny(jzPolski);
        Sim = std::make_unique<TSymulator>(Flota(U.Ilosc));
        Port = Sim->StartTcp(0, 0);
        ASSERT_NE(Port, 0);
        M.SetFabrykaOknaInfo([](TMbUrzadzenie *) { return new TMbOknoInfo(); });
        Lacze = M.UtworzLacze(QStringLiteral("127.0.0.1"), Port, 2023, 300, nullptr);
        ASSERT_NE(Lacze, nullptr);
        Lacze->SetPowtorz(0);
        for (int a = 1; a <= U.Ilosc; ++a) {
            Okna.push_back(std::make_unique<TFormZasilacz>(nullptr, &M, quint8(a)));
            TFormZasilacz *o = Okna.back().get();
            o->setWindowTitle(QStringLiteral("Zasilacz %1").arg(a, 2, 10, QLatin1Char('0')));
            o->Urzadzenie()->SetPodgladOkres(U.Okres);
            ASSERT_TRUE(M.PodlaczUrzadzenie(o->Urzadzenie(), QStringLiteral("127.0.0.1"), Port));
        }
        Forma.Zasilacze = [this] {
            QList<TFormZasilacz *> l;
            for (auto &o : Okna)
                l.append(o.get());
            return l;
        };
        Forma.Grupy = [this] {
            QHash<const TFormZasilacz *, QString> g;
            for (auto &o : Okna)
                g.insert(o.get(), o->Urzadzenie()->Adres() <= 10 ? QStringLiteral("Hala A") : QStringLiteral("Hala B"));
            return g;
        };
        Forma.PokazOkno = [this](TFormZasilacz *AO) { Pokazane.append(AO); };
        Forma.resize(1500, 1100);
        Forma.show();
    }
    void TearDown() override
    {
        Okna.clear();
        M.ZatrzymajWszystko(5000);
        Sim.reset();
    }
    // The source row of the supply at address AAdres.
    int Wiersz(int AAdres) const
    {
        for (int i = 0; i < Forma.Model->rowCount(); ++i)
            if (Forma.Model->Wiersz(i).Okno == Okna[std::size_t(AAdres - 1)].get())
                return i;
        return -1;
    }
    TStanFloty Stan(int AAdres) const { return Forma.Model->Wiersz(Wiersz(AAdres)).StanFloty; }
    QString Tekst(int AAdres, int AKol) const { return Forma.Model->index(Wiersz(AAdres), AKol).data().toString(); }
    void Przebieg();

    TUklad U;
    std::unique_ptr<TSymulator> Sim;
    quint16 Port = 0;
    TMbMaster M;
    TMbLaczeTcp *Lacze = nullptr;
    std::vector<std::unique_ptr<TFormZasilacz>> Okna;
    TFormFlota Forma;
    QList<TFormZasilacz *> Pokazane;
};

void Flota_::Przebieg()
{
    const int KIlosc = U.Ilosc;
    Forma.Odswiez();
    ASSERT_EQ(Forma.Model->rowCount(), KIlosc);
    EXPECT_EQ(Stan(1), TStanFloty::PodgladWyl);

    // Every preview on in one step; all of them come live.
    Forma.PodgladWszystkich();
    for (auto &o : Okna)
        EXPECT_TRUE(o->Podglad().PodgladWlaczony());
    // Each seen ok at least once (on a busy machine not necessarily all in the same look).
    QSet<int> zywe;
    ASSERT_TRUE(CzekajAz([&] {
        Forma.Odswiez();
        for (int a = 1; a <= KIlosc; ++a)
            if (Stan(a) == TStanFloty::Ok)
                zywe.insert(a);
        return zywe.size() == KIlosc;
    }, 120000)) << zywe.size();
    EXPECT_EQ(Tekst(3, TModelFloty::kRodzina), QStringLiteral("EMBER"));
    EXPECT_EQ(Tekst(4, TModelFloty::kRodzina), QStringLiteral("GARNET"));
    EXPECT_EQ(Tekst(4, TModelFloty::kGrupa), QStringLiteral("Hala A"));
    EXPECT_EQ(Tekst(4, TModelFloty::kSiec), QStringLiteral("jest"));
    EXPECT_TRUE(Tekst(4, TModelFloty::kUaku).endsWith(QLatin1Char('V')));
    EXPECT_TRUE(Tekst(4, TModelFloty::kJakosc).endsWith(QLatin1Char('%')));
    EXPECT_GT(Forma.Model->Wiersz(Wiersz(4)).JakoscProcent, 90);

    // Three in trouble: no mains, a silent one, a blown battery fuse; one with its preview off.
    Sim->Polecenie(QStringLiteral("mains A:%1 off").arg(U.Siec));
    Sim->Polecenie(QStringLiteral("fault A:%1 silent").arg(U.Cichy));
    Sim->Polecenie(QStringLiteral("fuse A:%1 bat blown").arg(U.Bezpiecznik));
    Okna[std::size_t(U.Wylaczony - 1)]->ActPodgladExecute();
    const auto iloscOk = [&] {
        int n = 0;
        for (int a = 1; a <= KIlosc; ++a)
            n += Stan(a) == TStanFloty::Ok;
        return n;
    };
    // The others each seen ok since the faults (on a loaded machine, under a sanitizer, one of
    // 46 may be a moment late in any single look).
    QSet<int> dalejOk;
    ASSERT_TRUE(CzekajAz([&] {
        Forma.Odswiez();
        const bool cztery = Stan(U.Siec) == TStanFloty::Problem && Stan(U.Cichy) == TStanFloty::Nieaktualne &&
                            Stan(U.Bezpiecznik) == TStanFloty::Problem && Stan(U.Wylaczony) == TStanFloty::PodgladWyl;
        if (!cztery) {
            dalejOk.clear(); // counted only once the faults show
            return false;
        }
        for (int a = 1; a <= KIlosc; ++a)
            if (Stan(a) == TStanFloty::Ok)
                dalejOk.insert(a);
        return dalejOk.size() == KIlosc - 4 || iloscOk() == KIlosc - 4;
    }, 120000)) << Tekst(U.Siec, TModelFloty::kStan).toStdString() << " / " << Tekst(U.Cichy, TModelFloty::kStan).toStdString()
               << " / " << Tekst(U.Bezpiecznik, TModelFloty::kStan).toStdString();
    EXPECT_TRUE(Tekst(U.Siec, TModelFloty::kStan).contains(QStringLiteral("brak zasilania sieciowego")))
        << Tekst(U.Siec, TModelFloty::kStan).toStdString();
    EXPECT_EQ(Tekst(U.Siec, TModelFloty::kSiec), QStringLiteral("brak"));
    EXPECT_TRUE(Tekst(U.Bezpiecznik, TModelFloty::kStan).startsWith(QStringLiteral("problem: ")))
        << Tekst(U.Bezpiecznik, TModelFloty::kStan).toStdString();
    EXPECT_EQ(Tekst(U.Cichy, TModelFloty::kStan), QStringLiteral("brak świeżych danych"));
    EXPECT_EQ(Tekst(U.Cichy, TModelFloty::kUaku), QStringLiteral("—"));
    EXPECT_EQ(Tekst(U.Wylaczony, TModelFloty::kStan), QStringLiteral("podgląd wyłączony"));

    // Sorted by state (the default, worst first): the troubled rows lead.
    QApplication::processEvents();
    const auto stanWidoku = [&](int AW) {
        return TStanFloty(Forma.Filtr->index(AW, 0).data(TModelFloty::KRolaStanu).toInt());
    };
    EXPECT_EQ(stanWidoku(0), TStanFloty::Problem);
    EXPECT_EQ(stanWidoku(1), TStanFloty::Problem);
    EXPECT_EQ(stanWidoku(2), TStanFloty::Nieaktualne);
    EXPECT_EQ(stanWidoku(3), TStanFloty::PodgladWyl);
    EXPECT_EQ(stanWidoku(4), TStanFloty::Ok);
    // By name, either way.
    Forma.Tabela->sortByColumn(TModelFloty::kNazwa, Qt::AscendingOrder);
    EXPECT_EQ(Forma.Filtr->index(0, TModelFloty::kNazwa).data().toString(), QStringLiteral("Zasilacz 01"));
    Forma.Tabela->sortByColumn(TModelFloty::kNazwa, Qt::DescendingOrder);
    EXPECT_EQ(Forma.Filtr->index(0, TModelFloty::kNazwa).data().toString(), QStringLiteral("Zasilacz %1").arg(KIlosc));
    // By battery voltage, numerically: rows without data go to one end.
    Forma.Tabela->sortByColumn(TModelFloty::kUaku, Qt::AscendingOrder);
    double poprzednie = -1e10;
    for (int i = 0; i < Forma.Filtr->rowCount(); ++i) {
        const double v = Forma.Filtr->index(i, TModelFloty::kUaku).data(TModelFloty::KRolaSortowania).toDouble();
        EXPECT_GE(v, poprzednie) << i;
        poprzednie = v;
    }

    // Filters: only trouble (stale included, preview off not), then by text.
    Forma.Tabela->sortByColumn(TModelFloty::kNazwa, Qt::AscendingOrder);
    Forma.CbProblemy->setChecked(true);
    ASSERT_EQ(Forma.Filtr->rowCount(), 3);
    const auto nazwa = [](int AAdres) { return QStringLiteral("Zasilacz %1").arg(AAdres, 2, 10, QLatin1Char('0')); };
    EXPECT_EQ(Forma.Filtr->index(0, TModelFloty::kNazwa).data().toString(), nazwa(U.Siec));
    EXPECT_EQ(Forma.Filtr->index(1, TModelFloty::kNazwa).data().toString(), nazwa(U.Cichy));
    EXPECT_EQ(Forma.Filtr->index(2, TModelFloty::kNazwa).data().toString(), nazwa(U.Bezpiecznik));
    Forma.EdFiltr->setText(QStringLiteral("hala b"));
    EXPECT_EQ(Forma.Filtr->rowCount(), 1);
    Forma.CbProblemy->setChecked(false);
    EXPECT_EQ(Forma.Filtr->rowCount(), KIlosc - 10);
    Forma.EdFiltr->setText(QStringLiteral("EMBER"));
    EXPECT_EQ(Forma.Filtr->rowCount(), KIlosc / 3);
    Forma.EdFiltr->clear();
    EXPECT_EQ(Forma.Filtr->rowCount(), KIlosc);

    // Rendered: each state's ground as the model says, its text dark enough to read on it in a
    // light palette and a dark one alike.
    Forma.Tabela->sortByColumn(TModelFloty::kNazwa, Qt::AscendingOrder);
    Forma.Tabela->clearSelection();
    Forma.Tabela->setCurrentIndex({});
    QApplication::processEvents();
    Forma.grab().save(qEnvironmentVariable("VANTREL_BINARY_DIR", QStringLiteral("/tmp")) +
                      QStringLiteral("/flota-%1.png").arg(KIlosc));
    const QImage obraz = Forma.Tabela->viewport()->grab().toImage();
    const int x = Forma.Tabela->columnViewportPosition(TModelFloty::kGrupa) + 3;
    for (const auto &[adres, stan] : {std::pair{U.Siec, TStanFloty::Problem}, std::pair{U.Cichy, TStanFloty::Nieaktualne},
                                      std::pair{U.Wylaczony, TStanFloty::PodgladWyl}}) {
        const int y = Forma.Tabela->rowViewportPosition(adres - 1) + 3;
        EXPECT_EQ(obraz.pixelColor(x, y), TModelFloty::Tlo(stan)) << adres;
        EXPECT_GE(Kontrast(TModelFloty::Tlo(stan), TModelFloty::Tekst(stan)), 7.0) << adres;
    }
    const QColor zwykle = obraz.pixelColor(x, Forma.Tabela->rowViewportPosition(0) + 3);
    EXPECT_NE(zwykle, TModelFloty::Tlo(TStanFloty::Problem));
    EXPECT_FALSE(Forma.Model->index(0, 0).data(Qt::ForegroundRole).isValid());

    // A double-click asks for the supply's window.
    const int klik = std::min(12, KIlosc - 1);
    const QModelIndex idx = Forma.Filtr->index(klik, TModelFloty::kNazwa);
    emit Forma.Tabela->doubleClicked(idx);
    ASSERT_EQ(Pokazane.size(), 1);
    EXPECT_EQ(Pokazane.first(), Okna[std::size_t(klik)].get());

    // "Preview all" once more: one was off, so every one goes on; then every one off.
    Forma.PodgladWszystkich();
    for (auto &o : Okna)
        EXPECT_TRUE(o->Podglad().PodgladWlaczony());
    Forma.PodgladWszystkich();
    for (auto &o : Okna)
        EXPECT_FALSE(o->Podglad().PodgladWlaczony());
}

TEST_F(Flota_, RowsStatesColoursSortingAndFilters)
{
#if defined(__SANITIZE_ADDRESS__)
    // Fifty supplies polled on one line at 1 s do not keep within the stale limit at the
    // sanitizer's speed (the whole line went stale); the fleet of twelve below runs there.
    GTEST_SKIP() << "too slow under AddressSanitizer for fifty supplies on one line";
#endif
    Przebieg();
}

// The same with twelve supplies at a 2 s period, three of them in trouble: light enough for one
// simulated line under a sanitizer on a loaded machine, so every build covers the overview.
class FlotaMala_ : public Flota_
{
protected:
    FlotaMala_() { U = TUklad{12, 2000, 4, 8, 11, 6}; }
};

TEST_F(FlotaMala_, TwelveSuppliesThreeInTrouble)
{
    Przebieg();
}

} // namespace
