/*
 * Holds each read request with its callback in a queue and answers the oldest one, when the test
 * calls Odpowiedz, with a Modbus frame. The four read methods just record the request through
 * Kolejkuj, so nothing is answered until the test steps the queue or lets DoKonca drain it. Buduj
 * makes the reply, taking registers from Rejestr and records from Rekord, unless a replacement
 * waits in FPodmiana. As the reply is built at answer time, a public field changed after the
 * request still shows in it.
 */
#include "PanelTestowy.h"

#include "Crc16.h"
#include "LiczCrc.h"
#include "Rej.h"

QByteArray Ramka(quint8 AAdres, quint8 AFunkcja, const QByteArray &ADane)
{
    QByteArray R;
    R.append(char(AAdres));
    R.append(char(AFunkcja));
    R.append(ADane);
    R.append(2, '\0');
    Modbus::ZapiszCrc(R);
    return R;
}

TPanelTestowy::TPanelTestowy(quint16 ASlowo0) : Slowo0(ASlowo0) {}

void TPanelTestowy::Zapisz(std::array<quint8, 32> &ARek, quint32 ASek, quint8 AKod, bool AGarnet)
{
    TRej R;
    if (AGarnet) {
        TRejestracja G;
        G.Sekunda = ASek;
        G.TypWpisu = AKod;
        G.UauxSr = 1380;
        G.Zapisz(R.Cialo());
    } else {
        TRejestracjaPP P;
        P.Sekunda = ASek;
        P.TypWpisu = AKod;
        P.UacSr = 230;
        P.Uaux1Sr = 196;
        P.Zapisz(R.Cialo());
    }
    R.UstawCrc();
    // The checksum is set on the whole cell before its first two bytes are dropped; a ring record
    // is the 32 bytes after them.
    std::copy(R.Bajty.begin() + 2, R.Bajty.end(), ARek.begin());
}

void TPanelTestowy::Kolejkuj(const TZapytanie &AZ, TMbOdpowiedz AF)
{
    Zapytania.push_back(AZ);
    FOczekujace.push_back({AZ, std::move(AF)});
    NajwiecejOczekujacych = std::max(NajwiecejOczekujacych, int(FOczekujace.size()));
}

void TPanelTestowy::ReadInputRegisters(quint16 AStart, quint16 AIlosc, TMbOdpowiedz APoOdbiorze)
{
    Kolejkuj({TZapytanie::Rejestry, AStart, AIlosc}, std::move(APoOdbiorze));
}
void TPanelTestowy::OdczytPamieci(quint16 AIdxWpisu, TMbOdpowiedz APoOdbiorze)
{
    Kolejkuj({TZapytanie::Pamiec, AIdxWpisu, 0}, std::move(APoOdbiorze));
}
void TPanelTestowy::OdczytPamieci3x(quint16 AIdxWpisu, TMbOdpowiedz APoOdbiorze)
{
    Kolejkuj({TZapytanie::Pamiec3x, AIdxWpisu, 0}, std::move(APoOdbiorze));
}
void TPanelTestowy::OdczytHistorii(TMbOdpowiedz APoOdbiorze)
{
    Kolejkuj({TZapytanie::Historia, 0, 0}, std::move(APoOdbiorze));
}

bool TPanelTestowy::Odpowiedz()
{
    if (FOczekujace.empty())
        return false;
    // The request leaves the queue before its callback runs, so the callback may queue another
    // one, which then waits behind those already pending.
    TOczekujace O = std::move(FOczekujace.front());
    FOczekujace.pop_front();
    QByteArray Odp;
    // A replacement goes to whichever request is answered next, whatever its kind.
    if (!FPodmiana.empty()) {
        Odp = FPodmiana.front();
        FPodmiana.pop_front();
    } else {
        Odp = Buduj(O.Z);
    }
    if (O.F)
        O.F(Odp);
    return true;
}

int TPanelTestowy::DoKonca(int AMax)
{
    int n = 0;
    // The limit ends the loop even if callbacks keep queuing new requests.
    while (n < AMax && Odpowiedz())
        ++n;
    return n;
}

quint16 TPanelTestowy::Rejestr(int ANr) const
{
    // Bits 8 to 11 pick the register layout. With Slowo0 = 0x0117 Rodz is 1 and L is 32, so Prad
    // is register 28, Korekta takes 32 (high word) and 33, and OstatniBlad is 41.
    const int Rodz = (Slowo0 >> 8) & 0x0F;
    const int L = Rodz == 0 ? 19 : 32;
    if (ANr == 0)
        return Slowo0;
    if (ANr == (Rodz == 0 ? 16 : 28))
        return Prad;
    if (ANr == L)
        return quint16(quint32(Korekta) >> 16);
    if (ANr == L + 1)
        return quint16(Korekta);
    if (ANr == L + 8)
        return OstatniCykl;
    if (ANr == L + 9)
        return OstatniBlad;
    if (ANr == L + 18)
        return WersjaLCD;
    // Other registers read as three times their number, e.g. 5 gives 15, so a reply with shifted
    // registers shows.
    return quint16(ANr * 3);
}

const std::array<quint8, 32> &TPanelTestowy::Rekord(int AStart, int AI) const
{
    // A six-record read that runs past a ring's end continues at that ring's start.
    if (AStart >= 3072)
        return Zdarzenia[std::size_t(((AStart - 3072) * 2 + AI) % 2048)];
    // One block number covers two records: block 3071 with AI = 2 gives 6144 % 6144 = 0.
    return Rejestracja[std::size_t((AStart * 2 + AI) % 6144)];
}

QByteArray TPanelTestowy::Buduj(const TZapytanie &AZ) const
{
    const int Rodz = (Slowo0 >> 8) & 0x0F;
    const int L = Rodz == 0 ? 19 : 32;
    // An exception reply sets the top bit of the function, so 0x41 goes out as 0xC1, followed by a
    // single code byte.
    auto Wyjatek = [](quint8 AF, quint8 AKod) { return Ramka(7, quint8(AF | 0x80), QByteArray(1, char(AKod))); };
    switch (AZ.Rodzaj) {
    case TZapytanie::Rejestry: {
        // Without a panel a read must end below register L: with L = 19, start 10 and count 9
        // passes, count 10 gets exception 2.
        if (!JestLCD && AZ.A + AZ.B > L)
            return Wyjatek(4, 2);
        QByteArray D(1, char(2 * AZ.B));
        for (int i = 0; i < AZ.B; ++i) {
            const quint16 v = Rejestr(AZ.A + i);
            D.append(char(v >> 8));
            D.append(char(v));
        }
        return Ramka(7, 4, D);
    }
    case TZapytanie::Pamiec:
    case TZapytanie::Pamiec3x: {
        if (!JestLCD)
            return Wyjatek(0x41, 2);
        if (AZ.Rodzaj == TZapytanie::Pamiec3x && Odmawia3x)
            return Wyjatek(0x41, 2);
        const int Ile = AZ.Rodzaj == TZapytanie::Pamiec3x ? 6 : 2;
        // Two zero bytes stand before the records, so the payload is 66 bytes for two records and
        // 194 for six.
        QByteArray D(2, '\0');
        for (int i = 0; i < Ile; ++i) {
            const auto &R = Rekord(AZ.A, i);
            D.append(reinterpret_cast<const char *>(R.data()), 32);
        }
        return Ramka(7, 0x41, D);
    }
    case TZapytanie::Historia:
        return Ramka(7, 0x43, QByteArray(reinterpret_cast<const char *>(HistoriaPS.data()), 240));
    }
    return {};
}
