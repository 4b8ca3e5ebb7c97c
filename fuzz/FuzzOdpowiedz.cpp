// Replies from a device or a noisy line, through the link thread's acceptance and into the
// callbacks it feeds: the live preview of every family, the battery test, the two ring
// downloads of the panel and the supply-side history.
//
// Input: one mode byte, then chunks [flags][length][bytes]. Each chunk is what the wire
// gives back to the next request. Flags: bit 0 puts the request's address and function in
// front of the bytes, bit 1 appends a correct CRC, bit 2 adds 256 to the length. Without
// the fix-ups random bytes would nearly never pass the address and CRC checks, and the
// decoders behind them would stay out of reach.
#include "Modbus.h"
#include "Pobieranie.h"
#include "PodgladZasilacza.h"
#include "TabeleHistorii.h"
#include "Zasilacz.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace {

class TLaczeFuzz : public TMbLacze
{
public:
    explicit TLaczeFuzz(TMbMaster *AMaster) : TMbLacze(AMaster, tlMbRtuTcp)
    {
        FPrzerwaNiePytaj = 0;
        SetTimeOut(1);
        Uruchom();
    }
    ~TLaczeFuzz() override { ZatrzymajWatek(); }

    void Dodaj(QByteArray AOdcinek)
    {
        std::lock_guard<std::mutex> l(FMutex);
        FOdcinki.push_back({std::move(AOdcinek)});
    }
    // A read found nothing left: every chunk has been answered to a request.
    bool Wyczerpane() const
    {
        std::lock_guard<std::mutex> l(FMutex);
        return FPuste > 0;
    }

protected:
    bool Wyslij() override { return true; }
    void Czytaj(quint32 AIlosc, quint32 AOffset, bool, quint32 &AOdebrano) override
    {
        std::lock_guard<std::mutex> l(FMutex);
        if (AOffset == 0) {
            FBiezacy.clear();
            if (FOdcinki.empty()) {
                ++FPuste;
            } else {
                const QByteArray o = FOdcinki.front();
                FOdcinki.pop_front();
                const quint8 flagi = o.isEmpty() ? 0 : quint8(o.at(0));
                if (flagi & 1)
                    FBiezacy = FZadanie.ZadDane.left(2);
                FBiezacy += o.mid(1);
                if (flagi & 2) {
                    FBiezacy.append(2, '\0');
                    Modbus::ZapiszCrc(FBiezacy);
                }
            }
        }
        const auto n = std::min<qsizetype>(AIlosc, FBiezacy.size());
        if (FBufRX.size() < static_cast<qsizetype>(AOffset) + n)
            FBufRX.resize(static_cast<qsizetype>(AOffset) + n);
        std::copy_n(FBiezacy.constData(), n, FBufRX.data() + AOffset);
        FBiezacy.remove(0, n);
        AOdebrano = static_cast<quint32>(n);
    }
    void PoBledzie() override {}

private:
    mutable std::mutex FMutex;
    std::deque<QByteArray> FOdcinki;
    QByteArray FBiezacy;
    int FPuste = 0;
};

QCoreApplication *Aplikacja()
{
    static int argc = 1;
    static char nazwa[] = "fuzz_odpowiedz";
    static char *argv[] = {nazwa, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    return app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *AData, size_t ASize)
{
    Aplikacja();
    if (ASize < 1)
        return 0;
    const quint8 tryb = AData[0];

    TMbMaster master;
    auto lacze = std::make_unique<TLaczeFuzz>(&master);
    size_t i = 1;
    int odcinki = 0;
    while (i + 2 <= ASize && odcinki < 64) {
        const quint8 flagi = AData[i];
        const size_t dl = std::min<size_t>(AData[i + 1] + ((flagi & 4) ? 256u : 0u), ASize - i - 2);
        QByteArray o(1, char(flagi));
        o.append(reinterpret_cast<const char *>(AData + i + 2), static_cast<qsizetype>(dl));
        lacze->Dodaj(o);
        i += 2 + dl;
        ++odcinki;
    }

    auto urz = std::make_unique<TZasilacz>(&master, 1);
    urz->SetPodgladOkres(100);
    lacze->PodlaczUrzadzenie(urz.get());
    TDostepZasilacza dostep(urz.get());
    TPodgladZasilacza podglad(&dostep);
    TTabeleHistorii tabele;
    TUrzadzenieMb urzPob(urz.get());
    TPobieracz pobieracz(&urzPob, &tabele);
    pobieracz.Rozpoznaj = [&podglad](quint16 s) {
        podglad.RozpoznajZasilacz(s);
        const TPodglad &p = podglad.Podglad();
        return TStanUrzadzenia{quint8(p.TypZasilacza), p.WersjaPS, 0, 0};
    };
    podglad.OpisZdarzenia = [](TTypZasilacza, quint8) { return QString(); };

    switch (tryb & 3) {
    case 0:
        podglad.ActPodgladExecute();
        if (tryb & 4)
            podglad.BtnTestAkuClick((tryb & 8) != 0);
        break;
    case 1:
        pobieracz.BtnPobierzHistorieClick();
        break;
    case 2:
        pobieracz.BtnPobierzWykresyClick();
        break;
    case 3:
        pobieracz.BtnPobierzHistoriePSClick();
        break;
    }

    // Until the wire has said everything or nobody asks any more; every step bounded.
    QElapsedTimer zegar;
    zegar.start();
    int cykle = 0;
    while (!lacze->Wyczerpane() && zegar.elapsed() < 2000) {
        QCoreApplication::processEvents();
        if (urz->Kolejka() == 0) {
            if ((tryb & 3) != 0 || ++cykle > 200)
                break; // a download that ended queues nothing more
            podglad.Tick();
        }
        std::this_thread::yield();
    }
    // The device goes first (as a window's does), then its link.
    urz.reset();
    lacze->Zakoncz();
    while (lacze->isRunning()) {
        QCoreApplication::processEvents(); // the thread's last hand-over
        std::this_thread::yield();
    }
    lacze.reset();
    return 0;
}
