// The decoders and the download steps fed directly through the device interfaces, in process:
// no link thread, no event loop, no timer per input. The same input layout as `odpowiedz`
// (one mode byte, then chunks [flags][length][bytes], one per request) and the same seeds.
//
// Checked for every input:
//  - ring indexes within the ring (no memory read past the panel's 6144 records);
//  - no preview request outside a cycle step (a reply must not send the next request itself);
//  - fresh only after a decode (a preview that decoded nothing for longer than the stale limit
//    is not shown as fresh).
// VANTREL_FUZZ_BEZ=krok,swiezosc leaves the named checks out (for a run that measures speed
// while such a fault is still open).
#include "Pobieranie.h"
#include "PodgladZasilacza.h"
#include "TabeleHistorii.h"

#include "Crc16.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>

namespace {

constexpr int KPierscien = 6144;

struct TZadanieFuzz
{
    quint8 Funkcja;
    TMbOdpowiedz Odbior;
};

class TUrzadzenieFuzz : public TUrzadzeniePodgladu, public TUrzadzeniePobierania
{
public:
    std::deque<TZadanieFuzz> Kolejka_;
    bool WKroku = false;     // inside a cycle step or a user's action
    int PozaKrokiem = 0;     // preview requests sent from anywhere else

    int Kolejka() const override { return int(Kolejka_.size()); }
    quint32 PodgladOkres() const override { return 100; }
    quint32 TimeOut() const override { return 1; }
    quint32 Powtorz() const override { return 0; }
    void ReadInputRegisters(quint16, quint16, TMbOdpowiedz A) override { Podgladu(4, std::move(A)); }
    void WriteHoldingRegisters(quint16, quint16, TMbOdpowiedz A, const QVector<quint16> &) override
    {
        Podgladu(16, std::move(A));
    }
    void EkstraFunkcja(quint8 AKod, TMbOdpowiedz A) override { Podgladu(AKod, std::move(A)); }
    void OdczytPamieci(quint16 AIdx, TMbOdpowiedz A) override { Pamiec(AIdx, 0x41, std::move(A)); }
    void OdczytPamieci3x(quint16 AIdx, TMbOdpowiedz A) override { Pamiec(AIdx, 0x42, std::move(A)); }
    void OdczytHistorii(TMbOdpowiedz A) override { Kolejka_.push_back({0x43, std::move(A)}); }
    quint8 Adres() const override { return 1; }
    quint16 TcpPort() const override { return 0; }
    QString TcpAdres() const override { return {}; }

    bool Podgladowe = false; // requests come from the preview (else from a download)

private:
    void Podgladu(quint8 AFunkcja, TMbOdpowiedz A)
    {
        if (Podgladowe && !WKroku)
            ++PozaKrokiem;
        Kolejka_.push_back({AFunkcja, std::move(A)});
    }
    void Pamiec(quint16 AIdx, quint8 AFunkcja, TMbOdpowiedz A)
    {
        if (AIdx >= KPierscien) {
            std::fprintf(stderr, "memory read of record %u: outside the ring\n", unsigned(AIdx));
            std::abort();
        }
        Kolejka_.push_back({AFunkcja, std::move(A)});
    }
};

bool Sprawdzaj(const char *ANazwa)
{
    static const QByteArray Bez = qgetenv("VANTREL_FUZZ_BEZ");
    return !Bez.split(',').contains(QByteArray(ANazwa));
}

void Aplikacja()
{
    static int argc = 1;
    static char nazwa[] = "fuzz-kroki";
    static char *argv[] = {nazwa, nullptr};
    static QCoreApplication app(argc, argv);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *AData, size_t ASize)
{
    Aplikacja();
    if (ASize < 1)
        return 0;
    const quint8 tryb = AData[0];
    std::deque<QByteArray> odcinki;
    for (size_t i = 1; i + 2 <= ASize && odcinki.size() < 256;) {
        const quint8 flagi = AData[i];
        const size_t dl = std::min<size_t>(AData[i + 1] + ((flagi & 4) ? 256u : 0u), ASize - i - 2);
        QByteArray o(1, char(flagi));
        o.append(reinterpret_cast<const char *>(AData + i + 2), qsizetype(dl));
        odcinki.push_back(o);
        i += 2 + dl;
    }

    TUrzadzenieFuzz urz;
    urz.Podgladowe = (tryb & 3) == 0;
    TPodgladZasilacza podglad(&urz);
    podglad.OpisZdarzenia = [](TTypZasilacza, quint8) { return QString(); };
    int dekodowane = 0;
    podglad.OnPodglad = [&] { ++dekodowane; };
    // The tables only where a download fills them: building them is most of an input's time.
    std::optional<TTabeleHistorii> tabele;
    std::optional<TPobieracz> pobieracz;
    if ((tryb & 3) != 0) {
        tabele.emplace();
        pobieracz.emplace(&urz, &*tabele);
        pobieracz->Rozpoznaj = [&podglad](quint16 s) {
            podglad.RozpoznajZasilacz(s);
            const TPodglad &p = podglad.Podglad();
            return TStanUrzadzenia{quint8(p.TypZasilacza), p.WersjaPS, 0, 0};
        };
    }

    urz.WKroku = true;
    switch (tryb & 3) {
    case 0:
        podglad.ActPodgladExecute();
        if (tryb & 4)
            podglad.BtnTestAkuClick((tryb & 8) != 0);
        break;
    case 1: pobieracz->BtnPobierzHistorieClick(); break;
    case 2: pobieracz->BtnPobierzWykresyClick(); break;
    case 3: pobieracz->BtnPobierzHistoriePSClick(); break;
    }
    urz.WKroku = false;

    // The stale limit of this device: retransmissions 0, time-out 1 ms, period 100 ms.
    const int limit = (1 * 0 + 100) / 100 + 10;
    int odDekodu = 0;
    for (int krok = 0; krok < 4096 && !odcinki.empty(); ++krok) {
        if (urz.Kolejka_.empty()) {
            if ((tryb & 3) != 0)
                break; // a download that asks nothing more has ended
            const int przed = dekodowane;
            urz.WKroku = true;
            podglad.Tick();
            urz.WKroku = false;
            odDekodu = dekodowane != przed ? 0 : odDekodu + 1;
            if (Sprawdzaj("swiezosc") && odDekodu > limit + 1 && podglad.Aktualne()) {
                std::fprintf(stderr, "fresh after %d steps without a decoded preview\n", odDekodu);
                std::abort();
            }
            continue;
        }
        TZadanieFuzz z = std::move(urz.Kolejka_.front());
        urz.Kolejka_.pop_front();
        QByteArray o = std::move(odcinki.front());
        odcinki.pop_front();
        const quint8 flagi = quint8(o.at(0));
        QByteArray odp = o.mid(1);
        if (flagi & 1)
            odp.prepend(char(z.Funkcja)).prepend(char(1));
        if (flagi & 2)
            Modbus::ZapiszCrc(odp);
        const int przed = dekodowane;
        z.Odbior(odp);
        if (dekodowane != przed)
            odDekodu = 0;
        if (Sprawdzaj("krok") && urz.PozaKrokiem > 0) {
            std::fprintf(stderr, "a reply sent the next preview request itself, outside a cycle step\n");
            std::abort();
        }
    }
    return 0;
}
