#pragma once
// Counters of one link: written by its thread, read from anywhere. Relaxed atomics: these are
// figures for people and exporters, never used to order anything.
#include <QtGlobal>

#include <array>
#include <atomic>
#include <chrono>

struct TStatystykaLacza
{
    // Upper bounds of the reply-time buckets, microseconds; the last bucket is everything above.
    static constexpr std::array<quint64, 11> KGraniceUs{
        2'000, 5'000, 10'000, 25'000, 50'000, 100'000, 250'000, 500'000, 1'000'000, 2'500'000, 5'000'000};

    // A plain copy, taken field by field (not one consistent instant, which nobody needs).
    struct TKopia
    {
        quint64 Zapytania = 0;     // frames sent, retransmissions included
        quint64 Powtorzenia = 0;   // of them, retransmissions
        quint64 Odpowiedzi = 0;    // good replies (exception replies included)
        quint64 Wyjatki = 0;       // exception replies
        quint64 TimeOuty = 0;      // no reply, or one of the wrong length
        quint64 BledyCrc = 0;
        quint64 BledyAdresu = 0;
        quint64 BledyLacza = 0;    // transport failures (port gone, socket error)
        quint64 Polaczenia = 0;    // TCP connections made
        std::array<quint64, KGraniceUs.size() + 1> Kubelki{}; // not cumulative
        quint64 SumaUs = 0;
        quint64 MinUs = 0;         // 0 until the first reply
        quint64 MaxUs = 0;
    };

    std::atomic<quint64> Zapytania{0}, Powtorzenia{0}, Odpowiedzi{0}, Wyjatki{0}, TimeOuty{0},
        BledyCrc{0}, BledyAdresu{0}, BledyLacza{0}, Polaczenia{0};
    std::array<std::atomic<quint64>, KGraniceUs.size() + 1> Kubelki{};
    std::atomic<quint64> SumaUs{0}, MinUs{0}, MaxUs{0};

    static void Dodaj(std::atomic<quint64> &A) { A.fetch_add(1, std::memory_order_relaxed); }

    void CzasOdpowiedzi(quint64 AUs)
    {
        std::size_t i = 0;
        while (i < KGraniceUs.size() && AUs > KGraniceUs[i])
            ++i;
        Dodaj(Kubelki[i]);
        SumaUs.fetch_add(AUs, std::memory_order_relaxed);
        // Only the link thread writes, so a load and a store are enough.
        const quint64 mn = MinUs.load(std::memory_order_relaxed);
        if (mn == 0 || AUs < mn)
            MinUs.store(AUs == 0 ? 1 : AUs, std::memory_order_relaxed);
        if (AUs > MaxUs.load(std::memory_order_relaxed))
            MaxUs.store(AUs, std::memory_order_relaxed);
    }

    TKopia Kopia() const
    {
        const auto r = [](const std::atomic<quint64> &A) { return A.load(std::memory_order_relaxed); };
        TKopia k;
        k.Zapytania = r(Zapytania);
        k.Powtorzenia = r(Powtorzenia);
        k.Odpowiedzi = r(Odpowiedzi);
        k.Wyjatki = r(Wyjatki);
        k.TimeOuty = r(TimeOuty);
        k.BledyCrc = r(BledyCrc);
        k.BledyAdresu = r(BledyAdresu);
        k.BledyLacza = r(BledyLacza);
        k.Polaczenia = r(Polaczenia);
        for (std::size_t i = 0; i < Kubelki.size(); ++i)
            k.Kubelki[i] = r(Kubelki[i]);
        k.SumaUs = r(SumaUs);
        k.MinUs = r(MinUs);
        k.MaxUs = r(MaxUs);
        return k;
    }

    static quint64 TerazUs()
    {
        return static_cast<quint64>(std::chrono::duration_cast<std::chrono::microseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
    }
};
