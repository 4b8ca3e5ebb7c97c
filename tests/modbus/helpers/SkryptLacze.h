#pragma once
// A link whose wire is a script: each transmission asks the script what the "device" does.
// Stands in for the serial and TCP transports, which have real peers of their own.
#include "CzekajAz.h"
#include "Modbus.h"

#include <QStringList>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

struct TKrokSkryptu
{
    enum TRodzaj { ksOdpowiedz, ksNiegotowy, ksWyjatek };
    TRodzaj Rodzaj = ksOdpowiedz;
    QByteArray Odpowiedz;  // bytes the device sends back (may be short or empty)
    QString Komunikat;     // for ksWyjatek
};

// A well-formed normal reply to a request frame; registers read back as their own index.
QByteArray PoprawnaOdpowiedz(const QByteArray &ARamka);
// Exception reply: address, function | 0x80, code, CRC.
QByteArray OdpowiedzWyjatku(const QByteArray &ARamka, quint8 AKod);
QByteArray ZCrc(QByteArray ABajty);

struct TNadanie
{
    QByteArray Ramka;
    quint16 Oczekiwane = 0;
    quint16 DoWyslania = 0;
};

class TSkryptLacze : public TMbLacze
{
public:
    // ANumer counts calls of Wyslij from 0, passes that were not ready included.
    using TSkrypt = std::function<TKrokSkryptu(const QByteArray &ARamka, int ANumer)>;

    explicit TSkryptLacze(TMbMaster *AMaster, quint32 APrzerwaNiePytaj = 20);
    ~TSkryptLacze() override;

    // Set before requests are queued; runs on the link thread.
    void UstawSkrypt(TSkrypt ASkrypt);
    static TKrokSkryptu Poprawnie(const QByteArray &ARamka) { return {TKrokSkryptu::ksOdpowiedz, PoprawnaOdpowiedz(ARamka), {}}; }
    static TKrokSkryptu Cisza() { return {TKrokSkryptu::ksOdpowiedz, {}, {}}; }

    // Gate: while closed, the thread stops at the start of Wyslij.
    void Wstrzymaj();
    void Pusc();
    int WejscDoWyslij() const;

    std::vector<TNadanie> Nadania() const;
    int IloscNadan() const;
    // One timeline for the wire (link thread) and the events (main thread).
    void Zapisz(const QString &AWpis);
    QStringList Dziennik() const;

    int Otwarcia() const;
    int Bezczynnosci() const;
    int PoBledach() const;
    int Kandydaci() const;
    void UstawCzasBezOdpowiedzi(quint32 AMs) { FCzasBezOdpowiedzi = AMs; } // before requests
    bool Otwarty() const;

protected:
    bool Wyslij() override;
    void Czytaj(quint32 AIlosc, quint32 AOffset, bool ADopisz, quint32 &AOdebrano) override;
    void PoBledzie() override;
    void Bezczynnosc() override;
    void NastepnyKandydat() override;

private:
    mutable std::mutex FMutex;
    std::condition_variable FBramka;
    bool FWstrzymane = false;
    int FWejscia = 0;
    TSkrypt FSkrypt;
    std::vector<TNadanie> FNadania;
    QStringList FDziennik;
    QByteArray FOczekujace; // what the device sent and the link has not read yet
    bool FOtwarty = false;
    int FOtwarcia = 0;
    int FBezczynnosci = 0;
    int FPoBledach = 0;
    int FKandydaci = 0;
};

// Runs main-thread events until AWarunek holds or AMs pass.
using TestWspolne::CzekajAz;
// Runs main-thread events for AMs (to show that something does NOT happen).
void Przetwarzaj(int AMs);

// Status window that remembers what the link told it.
class TOknoTestowe : public TMbOknoInfo
{
public:
    void Postep(int AProcent) override
    {
        TMbOknoInfo::Postep(AProcent);
        Postepy.push_back(AProcent);
    }
    void Zestawilem() override
    {
        TMbOknoInfo::Zestawilem();
        ++Zestawienia;
    }
    bool Widoczne() const override { return Widac; }
    std::vector<int> Postepy;
    int Zestawienia = 0;
    bool Widac = false;
};
