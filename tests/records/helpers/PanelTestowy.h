#pragma once
// A device for the download tests: answers each request with the frame a supply with an
// LCD panel would send, one request at a time, and keeps the list of requests made.
#include "Pobieranie.h"

#include <QByteArray>
#include <QVector>

#include <array>
#include <deque>
#include <vector>

struct TZapytanie
{
    enum TRodzaj { Rejestry, Pamiec, Pamiec3x, Historia } Rodzaj;
    quint16 A = 0; // start register or block
    quint16 B = 0; // register count
    bool operator==(const TZapytanie &) const = default;
};

class TPanelTestowy : public TUrzadzeniePobierania
{
public:
    explicit TPanelTestowy(quint16 ASlowo0);

    // Device facts.
    quint16 Slowo0;
    quint16 Prad = 0x0100;
    bool JestLCD = true;
    bool Odmawia3x = false;      // exception 2 for six-record reads
    quint16 OstatniBlad = 0;     // reported newest event index (L + 9)
    quint16 OstatniCykl = 0;     // reported newest registration index (L + 8)
    qint32 Korekta = 0;
    quint16 WersjaLCD = 21;
    quint16 Port = 0;
    std::vector<std::array<quint8, 32>> Zdarzenia = std::vector<std::array<quint8, 32>>(2048);
    std::vector<std::array<quint8, 32>> Rejestracja = std::vector<std::array<quint8, 32>>(6144);
    std::array<quint8, 240> HistoriaPS{};

    // Fills a record of a ring with a time and an event code (valid panel checksum).
    static void Zapisz(std::array<quint8, 32> &ARek, quint32 ASek, quint8 AKod, bool AGarnet = false);

    // Runs the oldest pending request's callback with its reply; false when none pending.
    bool Odpowiedz();
    // Answers until nothing is pending (at most AMax replies); the number answered.
    int DoKonca(int AMax = 100000);
    // Replaces the next reply with AOdp (for fault paths).
    void Podmien(const QByteArray &AOdp) { FPodmiana.push_back(AOdp); }
    int Oczekujace() const { return int(FOczekujace.size()); }
    int NajwiecejOczekujacych = 0;
    std::vector<TZapytanie> Zapytania;

    // TUrzadzeniePobierania
    void ReadInputRegisters(quint16 AStart, quint16 AIlosc, TMbOdpowiedz APoOdbiorze) override;
    void OdczytPamieci(quint16 AIdxWpisu, TMbOdpowiedz APoOdbiorze) override;
    void OdczytPamieci3x(quint16 AIdxWpisu, TMbOdpowiedz APoOdbiorze) override;
    void OdczytHistorii(TMbOdpowiedz APoOdbiorze) override;
    quint8 Adres() const override { return 7; }
    quint16 TcpPort() const override { return Port; }
    QString TcpAdres() const override { return Port ? QStringLiteral("10.0.0.5") : QString(); }

private:
    struct TOczekujace { TZapytanie Z; TMbOdpowiedz F; };
    void Kolejkuj(const TZapytanie &AZ, TMbOdpowiedz AF);
    QByteArray Buduj(const TZapytanie &AZ) const;
    quint16 Rejestr(int ANr) const;
    const std::array<quint8, 32> &Rekord(int AStart, int AI) const;
    std::deque<TOczekujace> FOczekujace;
    std::deque<QByteArray> FPodmiana;
};

// A complete frame: address, function, payload, CRC-16/MODBUS.
QByteArray Ramka(quint8 AAdres, quint8 AFunkcja, const QByteArray &ADane);
