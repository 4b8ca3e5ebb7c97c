// Downloads against the simulator's supplies and panels, through the real device queue and
// link thread: only the wire is replaced by handing each frame to the simulated device.
#include "CzekajAz.h"
#include "LiniaSym.h"
#include "MbLacze.h"
#include "MbMaster.h"
#include "MbUrzadzenie.h"
#include "Pobieranie.h"
#include "PobieranieSamodzielne.h"
#include "Bajty.h"
#include "Rodzina.h"
#include "SymZasilacz.h"
#include "TabeleHistorii.h"
#include "Wartosci.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>

namespace {

using TestWspolne::CzekajAz;
using TestWspolne::TLiniaSym;

// The default counts exceed the rings of 2048 events and 6144 registrations, so both have wrapped
// unless a test passes less. The non-zero correction shows whether a value is raw device time or
// corrected time.
TSymZasilaczKonfig Konfig(TSymRodzina AR, int AZdarzenia = 2600, int ARejestracje = 8000)
{
    TSymZasilaczKonfig k;
    k.Adres = 4;
    k.Rodzina = AR;
    k.WersjaPS = 23;
    k.WersjaLCD = 14;
    k.ZdarzZapisane = AZdarzenia;
    k.RejZapisane = ARejestracje;
    k.KorektaSek = -7200;
    return k;
}

// Takes the first four bytes as little-endian seconds. The result is dereferenced unchecked, so
// ARek must hold a record of at least four bytes.
quint32 Sek(const QByteArray &ARek) { return *Bajty::LE32(ARek, 0); }

// Holds one simulated supply and the chain that downloads from it. A test calls Podlacz first,
// starts a download through P, waits with Czekaj and then compares the cells with the records Sym
// reports.
class SimPobieranie : public ::testing::Test
{
protected:
    // Builds the chain from the wire upwards, since each object takes a pointer to the one made
    // before it. The device must be attached to the line before a download starts, or nothing
    // would answer its requests.
    void Podlacz(const TSymZasilaczKonfig &AK)
    {
        Lacze = std::make_unique<TLiniaSym>(&Master);
        Sym = Lacze->Dodaj(AK);
        Urz = std::make_unique<TMbUrzadzenie>(&Master, AK.Adres);
        Lacze->PodlaczUrzadzenie(Urz.get());
        Most = std::make_unique<TUrzadzenieMb>(Urz.get());
        P = std::make_unique<TPobieracz>(Most.get(), &Tabele);
        // Collects warnings as they are emitted, so a test can demand that a download ended
        // without one.
        QObject::connect(P.get(), &TPobieracz::Ostrzezenie, [this](const QString &t) { Ostrzezenia << t; });
        // The preview as the polling cycle would run it: supply block and panel block.
        TStanUrzadzenia Stan = P->Podglad();
        // Puts the supply's Prad into the preview the downloader already holds, leaving the other
        // fields alone. The registration test later finds this value in the header cell.
        Stan.Prad = Sym->Prad();
        P->UstawPodglad(Stan);
    }
    // Detaches the devices first, then destroys the chain in the reverse order of Podlacz, so no
    // object outlives one it points to. The check covers a test that ended before Podlacz made the
    // line.
    void TearDown() override
    {
        if (Lacze)
            Lacze->OdlaczWszystkie();
        P.reset();
        Most.reset();
        Urz.reset();
        Lacze.reset();
    }
    // Both conditions are needed: after a stop the downloader is already idle while its last
    // request can still be in the queue. Gives false if the limit runs out.
    bool Czekaj() { return CzekajAz([this] { return P->Pobiera() == pNic && Urz->Kolejka() == 0; }, 20000); }
    // Counts the 0x41 requests whose third byte is 0x20 or more; Odczyty2x takes those below. The
    // casts matter because char can be signed, and a byte from 0x80 up would then compare as
    // negative.
    int Odczyty3x() const
    {
        int n = 0;
        for (const QByteArray &r : Lacze->Ramki())
            if (quint8(r[1]) == 0x41 && quint8(r[2]) >= 0x20)
                ++n;
        return n;
    }
    int Odczyty2x() const
    {
        int n = 0;
        for (const QByteArray &r : Lacze->Ramki())
            if (quint8(r[1]) == 0x41 && quint8(r[2]) < 0x20)
                ++n;
        return n;
    }

    // Declared first and so destroyed last, because the line and the device both keep its address.
    TMbMaster Master;
    TTabeleHistorii Tabele;
    std::unique_ptr<TLiniaSym> Lacze;
    // Returned by Lacze->Dodaj and not freed here; it is used only while the line exists.
    TSymZasilacz *Sym = nullptr;
    std::unique_ptr<TMbUrzadzenie> Urz;
    std::unique_ptr<TUrzadzenieMb> Most;
    std::unique_ptr<TPobieracz> P;
    QStringList Ostrzezenia;
};

} // namespace

TEST_F(SimPobieranie, WrappedEventRingBesidePreviewReads)
{
    Podlacz(Konfig(TSymRodzina::EMBER));
    // Preview reads alternate with the download on the link; the cycle's bound holds.
    // (Ticked at every download step rather than by a timer, so the test is deterministic.)
    int NajwiecejWKolejce = 0;
    // Records the queue length before adding to it, then adds a preview read only if fewer than
    // two requests wait. It refers to locals of this test, so the download has to end before the
    // test returns.
    auto Cykl = [&] {
        NajwiecejWKolejce = std::max(NajwiecejWKolejce, Urz->Kolejka());
        if (Urz->Kolejka() < 2)
            Urz->ReadInputRegisters(0, 51, [](const TIdBytes &) {});
    };
    QObject::connect(P.get(), &TPobieracz::LbHistoriaPostep, Cykl);
    P->BtnPobierzHistorieClick();
    ASSERT_TRUE(Czekaj());
    ASSERT_TRUE(CzekajAz([this] { return Urz->Kolejka() == 0; }, 20000));
    EXPECT_TRUE(Ostrzezenia.isEmpty());
    // At most two preview reads and the download's one; the request whose reply is being
    // handled is still counted while its callback queues the next.
    EXPECT_LE(NajwiecejWKolejce, 3);
    int Podglady = 0;
    // Picks out the preview reads: function 4, start register 0, count 0x0033, which is the 51
    // registers asked for above.
    for (const QByteArray &r : Lacze->Ramki())
        Podglady += quint8(r[1]) == 4 && r.mid(2, 4) == QByteArray::fromHex("00000033");
    EXPECT_GT(Podglady, 50);

    const int Najnowszy = Sym->NajnowszyZdarz();
    // One header cell and the 2048 records of a full ring, although 2600 events were written.
    ASSERT_EQ(P->Komorki(TRodzajZbioru::HistoriaLCD).size(), 2049);
    const TRejNaglowek N = TRejNaglowek::Czytaj(P->Komorki(TRodzajZbioru::HistoriaLCD)[0]);
    EXPECT_TRUE(P->Komorki(TRodzajZbioru::HistoriaLCD)[0].CrcPoprawne());
    EXPECT_EQ(N.TypRej, krHistLcdPP);
    EXPECT_EQ(N.SekKorekta, -7200);
    // The header takes the newest record's seconds as they are; the correction is kept beside them
    // in SekKorekta and not added in.
    EXPECT_EQ(N.SekOstatni, Sek(Sym->RekordZdarz(Najnowszy)));
    EXPECT_EQ(N.AdresRS, 4);
    EXPECT_EQ(N.WersjaLCD, 14);
    EXPECT_EQ(N.WersjaPS, Sym->SlowoId());
    for (int j = 1; j <= 2048; ++j) {
        // Cell 1 is the newest record and each following cell is one older. Adding 2048 keeps the
        // remainder from going negative: with the newest in slot 551, j = 552 gives slot 0 and j =
        // 553 gives 2047.
        const QByteArray Oczekiwany = Sym->RekordZdarz((Najnowszy - j + 1 + 2048) % 2048);
        ASSERT_EQ(P->Komorki(TRodzajZbioru::HistoriaLCD)[j].DoBajtow().mid(2), Oczekiwany) << j;
        ASSERT_TRUE(P->Komorki(TRodzajZbioru::HistoriaLCD)[j].CrcPoprawne()) << j; // the panel's own checksum
    }
    EXPECT_EQ(Tabele.MtHistoriaLCD()->IloscWierszy(), 2048);
    EXPECT_GT(Odczyty3x(), 300);
    EXPECT_EQ(Odczyty2x(), 0);
}

TEST_F(SimPobieranie, UnwrappedGarnetRingAndTwoRecordPanel)
{
    auto K = Konfig(TSymRodzina::GARNET, 300);
    // The simulated panel now refuses the longer read, which forces the two-record form.
    K.Odczyt3x = false;
    Podlacz(K);
    P->BtnPobierzHistorieClick();
    ASSERT_TRUE(Czekaj());
    EXPECT_TRUE(Ostrzezenia.isEmpty());
    const int Najnowszy = Sym->NajnowszyZdarz();
    EXPECT_EQ(Najnowszy, 299);
    // Records 0 to 299 plus the header make 301 cells. The ring has not wrapped, so the indexes
    // below need no remainder and the last one, j = 300, reaches record 0.
    ASSERT_EQ(P->Komorki(TRodzajZbioru::HistoriaLCD).size(), Najnowszy + 2);
    for (int j = 1; j <= Najnowszy + 1; ++j)
        ASSERT_EQ(P->Komorki(TRodzajZbioru::HistoriaLCD)[j].DoBajtow().mid(2), Sym->RekordZdarz(Najnowszy - j + 1)) << j;
    EXPECT_EQ(P->Komorki(TRodzajZbioru::HistoriaLCD)[1].TypPola(), krHistLcdGARNET);
    EXPECT_EQ(Tabele.MtHistoriaLCD()->IloscWierszy(), 300);
    EXPECT_EQ(Odczyty3x(), 1); // refused once, then two-record reads throughout
    // Two records a request need at least 150 requests for 300 records.
    EXPECT_GE(Odczyty2x(), 150);
}

TEST_F(SimPobieranie, SupplyWithoutPanelGetsTheSupplyHistory)
{
    auto K = Konfig(TSymRodzina::EMBERa);
    K.Panel = false;
    K.HistoriaPs = 17;
    Podlacz(K);
    P->BtnPobierzHistorieClick();
    ASSERT_TRUE(Czekaj());
    EXPECT_TRUE(Ostrzezenia.isEmpty());
    EXPECT_FALSE(Tabele.WidokLCD());
    // The header and 30 entries are kept as cells, but the table shows the 17 that are filled in,
    // as entries with code 0 give no row.
    ASSERT_EQ(P->Komorki(TRodzajZbioru::HistoriaPS).size(), 31);
    EXPECT_EQ(TRejNaglowek::Czytaj(P->Komorki(TRodzajZbioru::HistoriaPS)[0]).TypRej, krHistPsPP);
    EXPECT_EQ(Tabele.MtHistoriaPS()->IloscWierszy(), 17);
    const QByteArray Wire = Sym->HistoriaPs();
    const TRejPsPP E = TRejPsPP::Czytaj(P->Komorki(TRodzajZbioru::HistoriaPS)[1]);
    // The first entry starts at wire byte 0 with its high byte first; the code is its eighth byte.
    EXPECT_EQ(E.CzasOd, quint16((quint8(Wire[0]) << 8) | quint8(Wire[1])));
    EXPECT_EQ(E.Kod, quint8(Wire[7]));
}

TEST_F(SimPobieranie, RegistrationAndStopDuringReadBack)
{
    Podlacz(Konfig(TSymRodzina::EMBER, 2600, 8000));
    P->BtnPobierzWykresyClick();
    ASSERT_TRUE(Czekaj());
    EXPECT_TRUE(Ostrzezenia.isEmpty());
    const int Najnowszy = Sym->NajnowszyRej();
    ASSERT_EQ(P->Komorki(TRodzajZbioru::Wykresy).size(), 6145);
    for (int j = 1; j <= 6144; ++j)
        ASSERT_EQ(P->Komorki(TRodzajZbioru::Wykresy)[j].DoBajtow().mid(2), Sym->RekordRej((Najnowszy - j + 1 + 6144) % 6144)) << j;
    const TRejNaglowek N = TRejNaglowek::Czytaj(P->Komorki(TRodzajZbioru::Wykresy)[0]);
    EXPECT_EQ(N.TypRej, krWykresyPP);
    EXPECT_EQ(N.Prad, Sym->Prad());
    // The downloader reports corrected time, while the header holds raw seconds and needs the
    // correction applied first.
    EXPECT_EQ(P->CzasOstatni(), SekundyNaCzas(N.SekOstatni, -7200));
    EXPECT_GT(Tabele.MtWykresy()->IloscWierszy(), 6000);

    // Stop after some read-back replies: header and fetched records stay, nothing more.
    P->BtnPobierzWykresyClick();
    // Waits until at least 100 records are in, so that the second click below finds a running
    // download and stops it instead of starting one.
    ASSERT_TRUE(CzekajAz([this] { return P->PierscienRejestracji().FRejPostep >= 100; }, 20000));
    P->BtnPobierzWykresyClick();
    // Read straight after the stop. The request still under way is answered later, and the size
    // check below proves that its reply adds no cells.
    const int Pobrane = P->PierscienRejestracji().FRejPostep;
    ASSERT_TRUE(CzekajAz([this] { return Urz->Kolejka() == 0; }, 20000));
    EXPECT_EQ(P->Pobiera(), pNic);
    ASSERT_EQ(P->Komorki(TRodzajZbioru::Wykresy).size(), Pobrane + 1);
    EXPECT_TRUE(P->Komorki(TRodzajZbioru::Wykresy)[0].CrcPoprawne());
    // The last kept cell is number Pobrane, which must be the record Pobrane - 1 places before the
    // newest; the stop leaves no gap or shift.
    EXPECT_EQ(P->Komorki(TRodzajZbioru::Wykresy)[Pobrane].DoBajtow().mid(2), Sym->RekordRej((Najnowszy - Pobrane + 1 + 6144) % 6144));
}

TEST_F(SimPobieranie, RegistrationOfQuillEndsAtOnce)
{
    Podlacz(Konfig(TSymRodzina::QUILL));
    P->BtnPobierzWykresyClick();
    ASSERT_TRUE(Czekaj());
    EXPECT_TRUE(Ostrzezenia.isEmpty());
    // Two requests and no cells: the run ends before any record is read, and without a warning.
    EXPECT_EQ(Lacze->Ramki().size(), 2);
    EXPECT_TRUE(P->Komorki(TRodzajZbioru::Wykresy).isEmpty());
}

TEST_F(SimPobieranie, HeadlessRunnerForTheCommandLine)
{
    Podlacz(Konfig(TSymRodzina::EMBER));
    QList<int> Postepy;
    // The runner gets the bare device and not the fixture's downloader or tables, so what it
    // returns comes from its own run.
    const TWynikPobierania W = PobierzSamodzielnie(Urz.get(), TZbiorPobierania::Zdarzenia,
                                                   [&](int p) { Postepy << p; }, 5000, "Zasilacz 4", "Hala");
    ASSERT_TRUE(W.Ok) << W.Blad.toStdString();
    EXPECT_EQ(W.Zbior, TZbiorPobierania::Zdarzenia);
    ASSERT_EQ(W.Komorki.size(), 2049);
    EXPECT_EQ(TRejNaglowek::Czytaj(W.Komorki[0]).Prad, Sym->Prad()); // read from the supply block
    EXPECT_EQ(W.Zasilacz, "Zasilacz 4");
    EXPECT_EQ(W.Grupa, "Hala");
    EXPECT_EQ(W.Wierszy, 2048);
    ASSERT_FALSE(Postepy.isEmpty());
    EXPECT_EQ(Postepy.first(), 0);
    EXPECT_EQ(Postepy.last(), 100);

    // Further runs on the same device show that a finished one leaves nothing behind that blocks
    // the next.
    const TWynikPobierania R = PobierzSamodzielnie(Urz.get(), TZbiorPobierania::Rejestracja);
    ASSERT_TRUE(R.Ok) << R.Blad.toStdString();
    EXPECT_EQ(R.Komorki.size(), 6145);
    const TWynikPobierania H = PobierzSamodzielnie(Urz.get(), TZbiorPobierania::HistoriaPS);
    ASSERT_TRUE(H.Ok) << H.Blad.toStdString();
    EXPECT_EQ(H.Komorki.size(), 31);
    ASSERT_TRUE(CzekajAz([this] { return Urz->Kolejka() == 0; }, 20000));
}

TEST_F(SimPobieranie, HeadlessRunnerReportsSwitchesAndSilence)
{
    auto K = Konfig(TSymRodzina::GARNET);
    K.Panel = false;
    Podlacz(K);
    const TWynikPobierania W = PobierzSamodzielnie(Urz.get(), TZbiorPobierania::Zdarzenia);
    ASSERT_TRUE(W.Ok) << W.Blad.toStdString();
    // The events were asked for, but without a panel the supply's own history is delivered. A
    // caller must look at W.Zbior, not at what it requested, to know what the cells hold.
    EXPECT_EQ(W.Zbior, TZbiorPobierania::HistoriaPS);
    EXPECT_EQ(TRejNaglowek::Czytaj(W.Komorki[0]).TypRej, krHistPsGARNET);

    const TWynikPobierania R = PobierzSamodzielnie(Urz.get(), TZbiorPobierania::Rejestracja);
    EXPECT_FALSE(R.Ok);
    EXPECT_EQ(R.Blad, "Funkcja niedostępna.");

    // Nobody at this address: the link's time-out ends the run with a reason.
    Lacze->SetTimeOut(30);
    TMbUrzadzenie Nikt(&Master, 99);
    Lacze->PodlaczUrzadzenie(&Nikt);
    const TWynikPobierania C = PobierzSamodzielnie(&Nikt, TZbiorPobierania::Zdarzenia, {}, 3000);
    // EXPECT lets the test go on after a failure, so Nikt is still detached below before it goes
    // out of scope.
    EXPECT_FALSE(C.Ok);
    EXPECT_EQ(C.Blad, "Urządzenie nie odpowiada.");
    Lacze->OdlaczUrzadzenie(&Nikt);
}
