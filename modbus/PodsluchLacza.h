#pragma once
// A listener on a link's frames: every frame sent, every reply with its verdict, every
// time-out and transport failure, for frame logs and traces. Called on the link thread, so it
// must be quick and thread-safe; while none is set the link pays one relaxed load a request.
#include <QByteArray>
#include <QString>

struct TRamkaLacza
{
    enum TRodzaj : quint8 { rWyslana, rOdebrana, rTimeOut, rBladLacza };
    enum TWerdykt : quint8 { wDobra, wWyjatek, wZlyCrc, wZlyAdres, wZlaDlugosc, wBrak };

    TRodzaj Rodzaj = rWyslana;
    TWerdykt Werdykt = wDobra;   // replies and time-outs
    quint64 CzasUs = 0;          // steady clock, microseconds
    quint8 Powtorka = 0;         // 0 for the first transmission of a request
    QByteArray Dane;             // the frame, or what arrived of a reply
    QString Opis;                // the transport's message (rBladLacza)
};

class TPodsluchLacza
{
public:
    virtual ~TPodsluchLacza() = default;
    virtual void Ramka(const TRamkaLacza &ARamka) = 0;
};

namespace Modbus {
// The words of a frame's summary and verdict. English as the command line prints them (scripts
// read them); a window fills in its own language. Parts are joined by single spaces.
struct TTekstyRamek
{
    QString Nic = QStringLiteral("nothing");
    QString Bajty = QStringLiteral("%1 byte");
    QString Rozgloszenie = QStringLiteral("broadcast");
    QString Adres = QStringLiteral("addr %1");
    QString Wyjatek = QStringLiteral("fn 0x%1 exception");
    QString Czytaj = QStringLiteral("read %1 %2+%3");
    QString Holding = QStringLiteral("holding");
    QString Input = QStringLiteral("input");
    QString Zapisz = QStringLiteral("write holding %1+%2");
    QString Odpowiedz = QStringLiteral("reply fn %1, %2 data bytes");
    QString Zapisano = QStringLiteral("written %1+%2");
    QString RekordyPamieci = QStringLiteral("memory records, %1 bytes");
    QString CzytajRekordy = QStringLiteral("read memory records");
    QString OdpowiedzTestu = QStringLiteral("battery test reply");
    QString TestAkumulatora = QStringLiteral("battery test");
    QString HistoriaZasilacza = QStringLiteral("supply history, %1 bytes");
    QString CzytajHistorie = QStringLiteral("read supply history");
    QString Funkcja = QStringLiteral("fn 0x%1");
    QString ZlyCrc = QStringLiteral(", CRC bad");
    // Exception codes 1, 2, 3, 4, 6, and any other.
    QString Wyjatki[5] = {QStringLiteral("illegal function"), QStringLiteral("illegal data address"),
                          QStringLiteral("illegal data value"), QStringLiteral("device failure"),
                          QStringLiteral("device busy")};
    QString KodWyjatku = QStringLiteral("code %1");
    // By TRamkaLacza::TWerdykt.
    QString Werdykty[6] = {QStringLiteral("ok"),          QStringLiteral("exception"),
                           QStringLiteral("CRC error"),   QStringLiteral("wrong address"),
                           QStringLiteral("wrong length"), QStringLiteral("time-out")};
};

// "addr 1 read input 0+38", "addr 1 reply 76 bytes", "addr 2 exception 2 (illegal data address)";
// ends with "CRC bad" when the check word does not match.
QString OpisRamki(const QByteArray &ARamka, bool AOdpowiedz, const TTekstyRamek &ATeksty = {});
QString NazwaWerdyktu(TRamkaLacza::TWerdykt AWerdykt, const TTekstyRamek &ATeksty = {});
} // namespace Modbus
