/*
 * Keeps the requests of the preview logic in a queue and turns register values into reply frames
 * for them. The three request methods append to Oczekujace and to the log Wszystkie, and nothing
 * is answered until the test calls Odpowiedz or OdpowiedzZ. Both take the oldest request first.
 */
#include "UrzadzenieTestowe.h"

#include "Crc16.h"

void TUrzadzenieTestowe::ReadInputRegisters(quint16 AStart, quint16 AIlosc, TMbOdpowiedz AOdp)
{
    TZadanieTestowe z;
    z.Rodzaj = TZadanieTestowe::zrOdczyt;
    z.Start = AStart;
    z.Ilosc = AIlosc;
    z.Odp = std::move(AOdp);
    Oczekujace.push_back(z);
    Wszystkie.push_back(z);
}

void TUrzadzenieTestowe::WriteHoldingRegisters(quint16 AStart, quint16 AIlosc, TMbOdpowiedz AOdp,
                                               const QVector<quint16> &AWartosci)
{
    TZadanieTestowe z;
    z.Rodzaj = TZadanieTestowe::zrZapis;
    z.Start = AStart;
    z.Ilosc = AIlosc;
    z.Wartosci = AWartosci;
    z.Odp = std::move(AOdp);
    Oczekujace.push_back(z);
    Wszystkie.push_back(z);
}

void TUrzadzenieTestowe::EkstraFunkcja(quint8 AKod, TMbOdpowiedz AOdp)
{
    TZadanieTestowe z;
    z.Rodzaj = TZadanieTestowe::zrEkstra;
    z.Kod = AKod;
    z.Odp = std::move(AOdp);
    Oczekujace.push_back(z);
    Wszystkie.push_back(z);
}

bool TUrzadzenieTestowe::Odpowiedz(const QByteArray &AOdp)
{
    if (Oczekujace.empty())
        return false;
    // The request is copied and removed before its handler runs, so the handler may queue new
    // requests and the front is already the next one.
    TZadanieTestowe z = Oczekujace.front();
    Oczekujace.pop_front();
    if (z.Odp)
        z.Odp(AOdp);
    return true;
}

bool TUrzadzenieTestowe::OdpowiedzZ(const QVector<quint16> &ARejestry)
{
    if (Oczekujace.empty())
        return false;
    const TZadanieTestowe &z = Oczekujace.front();
    // The sum is computed as int and cannot wrap. Start 19 with 19 registers gives 38, which still
    // fits a 38-register image; one more gets the exception frame.
    if (z.Start + z.Ilosc > ARejestry.size())
        return Odpowiedz(RamkaWyjatku(4, 2));
    return Odpowiedz(RamkaRejestrow(ARejestry.mid(z.Start, z.Ilosc)));
}

QByteArray ZCrc(QByteArray ABajty)
{
    ABajty.append(2, '\0');
    Modbus::ZapiszCrc(ABajty);
    return ABajty;
}

QByteArray RamkaRejestrow(const QVector<quint16> &ARejestry, quint8 AFunkcja, quint8 AAdres)
{
    QByteArray b;
    b.append(char(AAdres));
    b.append(char(AFunkcja));
    // The count is a single byte, so 127 registers (254 bytes) are the most it can hold.
    b.append(char(quint8(ARejestry.size() * 2)));
    for (quint16 r : ARejestry) {
        b.append(char(r >> 8));
        b.append(char(r & 0xFF));
    }
    return ZCrc(b);
}

QByteArray RamkaWyjatku(quint8 AFunkcja, quint8 AKod, quint8 AAdres)
{
    QByteArray b;
    b.append(char(AAdres));
    b.append(char(AFunkcja | 0x80));
    b.append(char(AKod));
    return ZCrc(b);
}
