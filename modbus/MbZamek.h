#pragma once
// Locking primitives of the links: the multi-reader lock that guards device lists and queues,
// and the auto-reset wake-up event.
#include <QReadWriteLock>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#if defined(__SANITIZE_THREAD__)
#define VANTREL_TSAN_AKTYWNY 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VANTREL_TSAN_AKTYWNY 1
#endif
#endif

#ifdef VANTREL_TSAN_AKTYWNY
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
#endif

namespace Modbus {

// Qt's own locks and queued calls live in an uninstrumented library; these tell
// ThreadSanitizer about the ordering they give. No-ops in normal builds.
inline void TsanAcquire([[maybe_unused]] const void *AAdres)
{
#ifdef VANTREL_TSAN_AKTYWNY
    __tsan_acquire(const_cast<void *>(AAdres));
#endif
}
inline void TsanRelease([[maybe_unused]] const void *AAdres)
{
#ifdef VANTREL_TSAN_AKTYWNY
    __tsan_release(const_cast<void *>(AAdres));
#endif
}

} // namespace Modbus

// Multi-reader single-writer lock, re-entrant for a writer of the same thread.
class TMbZamek
{
public:
    void ZablokujOdczyt() const
    {
        FLock.lockForRead();
        Modbus::TsanAcquire(this);
    }
    void ZablokujZapis() const
    {
        FLock.lockForWrite();
        Modbus::TsanAcquire(this);
    }
    void Odblokuj() const
    {
        Modbus::TsanRelease(this);
        FLock.unlock();
    }

private:
    mutable QReadWriteLock FLock{QReadWriteLock::Recursive};
};

class TMbOdczyt
{
public:
    explicit TMbOdczyt(const TMbZamek &AZamek) : FZamek(AZamek) { FZamek.ZablokujOdczyt(); }
    ~TMbOdczyt() { FZamek.Odblokuj(); }
    TMbOdczyt(const TMbOdczyt &) = delete;
    TMbOdczyt &operator=(const TMbOdczyt &) = delete;

private:
    const TMbZamek &FZamek;
};

class TMbZapis
{
public:
    explicit TMbZapis(const TMbZamek &AZamek) : FZamek(AZamek) { FZamek.ZablokujZapis(); }
    ~TMbZapis() { FZamek.Odblokuj(); }
    TMbZapis(const TMbZapis &) = delete;
    TMbZapis &operator=(const TMbZapis &) = delete;

private:
    const TMbZamek &FZamek;
};

// Auto-reset event with a timed wait: one Czekaj consumes one Ustaw.
class TMbZdarzenie
{
public:
    void Ustaw()
    {
        std::lock_guard<std::mutex> l(FMutex);
        FUstawione = true;
        FWarunek.notify_one();
    }
    // True when the event was set (and is now reset), false after AMs without it.
    bool Czekaj(std::uint32_t AMs)
    {
        std::unique_lock<std::mutex> l(FMutex);
        const bool jest = FWarunek.wait_for(l, std::chrono::milliseconds(AMs), [this] { return FUstawione; });
        FUstawione = false;
        return jest;
    }

private:
    std::mutex FMutex;
    std::condition_variable FWarunek;
    bool FUstawione = false;
};
