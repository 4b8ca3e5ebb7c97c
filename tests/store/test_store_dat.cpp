// A download's records taken through the store (in syncs, with repeats) and written back as a
// registration file give the very bytes the program writes for that download; a period of it
// is a file the program reads.
#include "Bajty.h"
#include "CzekajAz.h"
#include "MbLacze.h"
#include "MbMaster.h"
#include "MbUrzadzenie.h"
#include "FormatRejestracji.h"
#include "PobieranieSamodzielne.h"
#include "Store.h"
#include "StoreCzytnik.h"
#include "SymZasilacz.h"
#include "Wartosci.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <memory>
#include <mutex>

namespace {

// The simulator's supplies behind a real link thread: only the wire is replaced.
class TSymLacze : public TMbLacze
{
public:
    // The link's thread starts on the last line, once the timeout and the number of repeats are
    // set.
    explicit TSymLacze(TMbMaster *AMaster) : TMbLacze(AMaster, tlMbRtuTcp)
    {
        SetTimeOut(500);
        SetPowtorz(1);
        Uruchom();
    }
    // The thread has to stop here: it calls the overrides below and uses the members, which are
    // gone by the time the base destructor runs.
    ~TSymLacze() override { ZatrzymajWatek(); }
    // The map owns the simulator and the caller gets a plain pointer, valid while the link lives.
    // Adding the same address again destroys the earlier simulator.
    TSymZasilacz *Dodaj(const TSymZasilaczKonfig &AK)
    {
        std::lock_guard<std::mutex> l(FMutex);
        auto &z = FZasilacze[AK.Adres];
        z = std::make_unique<TSymZasilacz>(AK, 500000000.0, 7);
        return z.get();
    }

protected:
    // Stands for the wire: the first byte of the request picks the supply, and its whole answer is
    // kept for Czytaj. An address nobody has still counts as sent, and the empty answer then looks
    // like a supply that stays silent.
    bool Wyslij() override
    {
        std::lock_guard<std::mutex> l(FMutex);
        const QByteArray ramka = FZadanie.ZadDane.left(FZadanie.ZadDoWyslania);
        // Whatever was left unread of the previous answer must not run into the next one.
        FOdpowiedz.clear();
        auto it = FZasilacze.find(quint8(ramka.at(0)));
        if (it != FZasilacze.end())
            FOdpowiedz = it->second->Obsluz(ramka);
        return true;
    }
    // Gives at most what is left of the answer and reports how much that was, zero for silence.
    // The bytes given are removed, so an answer can be read in several pieces.
    void Czytaj(quint32 AIlosc, quint32 AOffset, bool, quint32 &AOdebrano) override
    {
        std::lock_guard<std::mutex> l(FMutex);
        const auto n = std::min<qsizetype>(AIlosc, FOdpowiedz.size());
        // The buffer is only made larger here, so bytes already received before the offset stay.
        if (FBufRX.size() < qsizetype(AOffset + n))
            FBufRX.resize(AOffset + n);
        std::copy_n(FOdpowiedz.constData(), n, FBufRX.data() + AOffset);
        FOdpowiedz.remove(0, n);
        AOdebrano = quint32(n);
    }
    void PoBledzie() override {}

private:
    // Guards the supplies and the answer, which the test's thread and the link's thread both
    // reach.
    mutable std::mutex FMutex;
    std::map<quint8, std::unique_ptr<TSymZasilacz>> FZasilacze;
    QByteArray FOdpowiedz;
};

QByteArray Czytaj(const QString &APlik)
{
    QFile F(APlik);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

struct TPrzypadek
{
    const char *Nazwa;
    TSymRodzina Rodzina;
    TZbiorPobierania Zbior;
    int Zapisane; // records the device wrote (above the ring's size: wrapped)
};

// The case's name in test names: the raw bytes would carry a pointer, different in every build.
[[maybe_unused]] void PrintTo(const TPrzypadek &AP, std::ostream *AOut)
{
    *AOut << AP.Nazwa;
}

class StoreDat : public ::testing::TestWithParam<TPrzypadek>
{
};

// There is no default branch, so a compiler can warn when the enumeration gains a value. The
// supply's own history leaves the switch and takes the return at the end.
TPierscienStore Pierscien(TZbiorPobierania AZ)
{
    switch (AZ) {
    case TZbiorPobierania::Zdarzenia:
        return TPierscienStore::Zdarzenia;
    case TZbiorPobierania::Rejestracja:
        return TPierscienStore::Rejestracja;
    case TZbiorPobierania::HistoriaPS:
        break;
    }
    return TPierscienStore::HistoriaPs;
}

} // namespace

TEST_P(StoreDat, DownloadThroughTheStoreGivesTheProgramsFileByteForByte)
{
    const TPrzypadek C = GetParam();
    TSymZasilaczKonfig K;
    K.Adres = 4;
    K.Rodzina = C.Rodzina;
    K.WersjaPS = 23;
    K.WersjaLCD = 14;
    // A correction other than zero, two hours back, so that leaving it out of a time would show.
    K.KorektaSek = -7200;
    K.ZdarzZapisane = C.Zapisane;
    K.RejZapisane = C.Zapisane;
    TMbMaster Master;
    TSymLacze Lacze(&Master);
    TSymZasilacz *Sym = Lacze.Dodaj(K);
    TMbUrzadzenie Urz(&Master, K.Adres);
    Lacze.PodlaczUrzadzenie(&Urz);
    const TWynikPobierania W = PobierzSamodzielnie(&Urz, C.Zbior, {}, 20000, QStringLiteral("ZAS-1"), QStringLiteral("Budynek A"));
    // The device is detached once the download is done. The link and its simulators live on, since
    // Sym is still asked for the newest index further down.
    Lacze.OdlaczWszystkie();
    ASSERT_TRUE(W.Ok) << W.Blad.toStdString();
    // Cell 0 is the header, so more than one cell means at least one record.
    ASSERT_GT(W.Komorki.size(), 1);

    QTemporaryDir Dir;
    const QString Program = Dir.filePath(QStringLiteral("program.dat"));
    ASSERT_TRUE(ZapiszRejestracje(Program, {W.Komorki, W.Grupa, W.Zasilacz, W.AdresTcp}).Ok());

    // The records as a sync hands them over: newest first, each with its ring index.
    const TPierscienStore P = Pierscien(C.Zbior);
    const bool Ps = P == TPierscienStore::HistoriaPs;
    const TRejNaglowek N = TRejNaglowek::Czytaj(W.Komorki[0]);
    // The size of the ring in records. The wrapped cases write more than this, 2600 against 2048
    // and 8000 against 6144, so the oldest have been overwritten.
    const int Rozmiar = P == TPierscienStore::Zdarzenia ? 2048 : 6144;
    const int Najnowszy = P == TPierscienStore::Zdarzenia ? Sym->NajnowszyZdarz() : Sym->NajnowszyRej();
    const QDateTime Pobrano = QDateTime::currentDateTimeUtc();
    QVector<TRekordPierscienia> R;
    for (int i = 1; i < W.Komorki.size(); ++i) {
        TRekordPierscienia X;
        X.Komorka = W.Komorki[i];
        X.Crc = X.Komorka.Crc();
        if (Ps) {
            // The history has no ring index of its own, so the place in the list serves. All its
            // records get the time of the download, which is why no period of it is tried below.
            X.Indeks = quint16(i - 1);
            X.Sekundy = TRejPs::Czytaj(X.Komorka).CzasOd;
            X.Czas = Pobrano;
        } else {
            // Counts back from the newest and wraps below zero: with the newest at 5 in a ring of
            // 2048, the seventh record gets (5 - 6 + 2048) % 2048 = 2047.
            X.Indeks = quint16((Najnowszy - (i - 1) + Rozmiar) % Rozmiar);
            X.Sekundy = *Bajty::LE32(X.Komorka.DoBajtow(), 2);
            X.Czas = SekundyNaCzas(X.Sekundy, N.SekKorekta);
        }
        R.append(X);
    }
    const QString Baza = Dir.filePath(QStringLiteral("store.sqlite"));
    {
        TStore S;
        TOpcjeStore O;
        O.OkresZapisuMs = 20;
        ASSERT_TRUE(S.Otworz(Baza, O));
        const qint64 Z = S.Zasilacz({W.Grupa, W.Zasilacz, K.Adres, QStringLiteral("sim"), W.AdresTcp});
        // Two syncs, the older half first; the second repeats part of the first. (The supply's
        // own history is read whole each time: one sync, then the same again.)
        const qsizetype Pol = Ps ? 0 : R.size() / 2;
        // The position is that of the newest record handed over, which is the first of the part
        // because the list runs from the newest.
        S.DodajRekordy(Z, P, W.Komorki[0], R.mid(Pol), TPozycjaSynchronizacji{R[Pol].Indeks, R[Pol].Sekundy, Pobrano});
        S.DodajRekordy(Z, P, W.Komorki[0], R.mid(0, Pol + 5), TPozycjaSynchronizacji{R[0].Indeks, R[0].Sekundy, Pobrano});
        ASSERT_TRUE(S.Flush());
    }
    TStoreCzytnik Cz;
    ASSERT_TRUE(Cz.Otworz(Baza));
    const QString Ze = Dir.filePath(QStringLiteral("store.dat"));
    QString Blad;
    ASSERT_TRUE(Cz.ZapiszDat(Ze, {QStringLiteral("ZAS-1"), {}, {}}, P, {}, &Blad)) << Blad.toStdString();
    const QByteArray A = Czytaj(Program), B = Czytaj(Ze);
    // Sizes first, since they say more in a failure. The contents are compared as a bool so that a
    // failure doesn't print both files.
    ASSERT_EQ(A.size(), B.size());
    EXPECT_TRUE(A == B);

    // A period of it: a file the program reads, with just those records, newest first.
    if (!Ps) {
        // The list runs backwards in time, so the start of the period has the larger index: with
        // 300 records it is R[225] to R[75].
        const QDateTime Od = R[R.size() * 3 / 4].Czas, Do = R[R.size() / 4].Czas;
        const QString Okres = Dir.filePath(QStringLiteral("okres.dat"));
        ASSERT_TRUE(Cz.ZapiszDat(Okres, {QStringLiteral("ZAS-1"), QStringLiteral("Budynek A"), {}}, P, {Od, Do}, &Blad)) << Blad.toStdString();
        const TZawartoscPliku Z = CzytajRejestracje(Okres);
        ASSERT_TRUE(Z.Wynik.Ok()) << Z.Wynik.Komunikat.toStdString();
        EXPECT_EQ(Z.Zbior.Grupa, QStringLiteral("Budynek A"));
        EXPECT_EQ(Z.Zbior.Zasilacz, QStringLiteral("ZAS-1"));
        // The header is not a copy of the downloaded one: it names the newest record of the
        // period, so its check word has to match the changed bytes. The clock correction stays as
        // it was.
        EXPECT_TRUE(Z.Zbior.Komorki[0].CrcPoprawne());
        QVector<TRej> Oczekiwane;
        for (const TRekordPierscienia &X : R)
            if (X.Czas >= Od && X.Czas <= Do)
                Oczekiwane.append(X.Komorka);
        // One more cell than records, for the header.
        ASSERT_EQ(Z.Zbior.Komorki.size(), Oczekiwane.size() + 1);
        EXPECT_TRUE(Z.Zbior.Komorki.mid(1) == Oczekiwane);
        EXPECT_EQ(Z.Naglowek.SekOstatni, *Bajty::LE32(Oczekiwane.first().DoBajtow(), 2));
        EXPECT_EQ(Z.Naglowek.SekKorekta, N.SekKorekta);
    }
    // Nothing to write: a message, no file.
    const QString Puste = Dir.filePath(QStringLiteral("puste.dat"));
    // No record lies five years after the download. The second attempt below fails on an unknown
    // supply; neither may leave a file behind.
    EXPECT_FALSE(Cz.ZapiszDat(Puste, {QStringLiteral("ZAS-1"), {}, {}}, P, {Pobrano.addYears(5), {}}, &Blad));
    EXPECT_FALSE(Blad.isEmpty());
    EXPECT_FALSE(QFile::exists(Puste));
    EXPECT_FALSE(Cz.ZapiszDat(Puste, {QStringLiteral("ZAS-9"), {}, {}}, P, {}, &Blad));
    EXPECT_FALSE(QFile::exists(Puste));
}

INSTANTIATE_TEST_SUITE_P(Zbiory, StoreDat,
                         ::testing::Values(TPrzypadek{"events_wrapped_ember", TSymRodzina::EMBER, TZbiorPobierania::Zdarzenia, 2600},
                                           TPrzypadek{"events_garnet", TSymRodzina::GARNET, TZbiorPobierania::Zdarzenia, 300},
                                           TPrzypadek{"registration_wrapped_ember", TSymRodzina::EMBER, TZbiorPobierania::Rejestracja, 8000},
                                           TPrzypadek{"registration_garnet", TSymRodzina::GARNET, TZbiorPobierania::Rejestracja, 500},
                                           TPrzypadek{"supply_history_garnet", TSymRodzina::GARNET, TZbiorPobierania::HistoriaPS, 300},
                                           TPrzypadek{"supply_history_ember", TSymRodzina::EMBER, TZbiorPobierania::HistoriaPS, 300}),
                         [](const auto &AI) { return std::string(AI.param.Nazwa); });
