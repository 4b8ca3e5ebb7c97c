#include "Rej.h"

#include "Bajty.h"
#include "LiczCrc.h"

using namespace Bajty;

bool KodZbioru(quint16 AKod)
{
    switch (AKod) {
    case krHistLcdGARNET:
    case krWykresyGARNET:
    case krHistLcdPP:
    case krWykresyPP:
    case krHistPsGARNET:
    case krHistPsPP:
        return true;
    default:
        return false;
    }
}

bool KodNazwy(quint16 AKod)
{
    return AKod == krNazwaGrupy || AKod == krNazwaZasilacza || AKod == krNazwaAdresu;
}

quint16 TRej::TypPola() const { return LE16(Bajty, 0); }
void TRej::SetTypPola(quint16 AKod) { ZapiszLE16(Bajty, 0, AKod); }
quint16 TRej::Crc() const { return LE16(Bajty, 32); }
quint16 TRej::LiczCrcCiala() const { return LiczCrc(Bajty.data() + 2, 30); }
void TRej::UstawCrc() { ZapiszLE16(Bajty, 32, LiczCrcCiala()); }
bool TRej::CrcPoprawne() const { return Crc() == LiczCrcCiala(); }

bool TRej::Pusta() const
{
    for (quint8 b : Bajty)
        if (b)
            return false;
    return true;
}

QByteArray TRej::DoBajtow() const
{
    return QByteArray(reinterpret_cast<const char *>(Bajty.data()), RozmiarRej);
}

std::optional<TRej> TRej::Z(const QByteArray &AZrodlo, qsizetype AOff)
{
    if (AOff < 0 || AOff + RozmiarRej > AZrodlo.size())
        return std::nullopt;
    TRej R;
    for (int i = 0; i < RozmiarRej; ++i)
        R.Bajty[std::size_t(i)] = quint8(AZrodlo[AOff + i]);
    return R;
}

// Body offsets below; the cell offset is 2 more.

TRejNaglowek TRejNaglowek::Czytaj(TCialoC C)
{
    TRejNaglowek N;
    N.TypRej = LE16(C, 0);
    N.SekKorekta = qint32(LE32(C, 2));
    N.SekOstatni = LE32(C, 6);
    N.Prad = LE16(C, 10);
    N.WersjaPS = LE16(C, 12);
    N.WersjaLCD = LE16(C, 14);
    N.TcpPort = LE16(C, 16);
    N.AdresRS = C[18];
    for (std::size_t i = 0; i < N.Rezerwa.size(); ++i)
        N.Rezerwa[i] = C[19 + i];
    N.Crc = LE16(C, 30);
    return N;
}

void TRejNaglowek::Zapisz(TCialo C) const
{
    ZapiszLE16(C, 0, TypRej);
    ZapiszLE32(C, 2, quint32(SekKorekta));
    ZapiszLE32(C, 6, SekOstatni);
    ZapiszLE16(C, 10, Prad);
    ZapiszLE16(C, 12, WersjaPS);
    ZapiszLE16(C, 14, WersjaLCD);
    ZapiszLE16(C, 16, TcpPort);
    C[18] = AdresRS;
    for (std::size_t i = 0; i < Rezerwa.size(); ++i)
        C[19 + i] = Rezerwa[i];
    ZapiszLE16(C, 30, Crc);
}

TRejestracja TRejestracja::Czytaj(TCialoC C)
{
    TRejestracja R;
    R.Sekunda = LE32(C, 0);
    R.TypWpisu = C[4];
    R.WeWy = C[5];
    R.Rezerwa1 = LE16(C, 6);
    R.Rezerwa2 = LE16(C, 8);
    R.BladAlarm = LE16(C, 10);
    R.UauxSr = qint16(LE16(C, 12));
    R.UauxMin = qint16(LE16(C, 14));
    R.UauxMax = qint16(LE16(C, 16));
    R.IauxSr = qint16(LE16(C, 18));
    R.IauxMin = qint16(LE16(C, 20));
    R.IauxMax = qint16(LE16(C, 22));
    R.Ucnv = qint16(LE16(C, 24));
    R.Uaku = qint16(LE16(C, 26));
    R.Unc = qint16(LE16(C, 28));
    R.Crc = LE16(C, 30);
    return R;
}

void TRejestracja::Zapisz(TCialo C) const
{
    ZapiszLE32(C, 0, Sekunda);
    C[4] = TypWpisu;
    C[5] = WeWy;
    ZapiszLE16(C, 6, Rezerwa1);
    ZapiszLE16(C, 8, Rezerwa2);
    ZapiszLE16(C, 10, BladAlarm);
    ZapiszLE16(C, 12, quint16(UauxSr));
    ZapiszLE16(C, 14, quint16(UauxMin));
    ZapiszLE16(C, 16, quint16(UauxMax));
    ZapiszLE16(C, 18, quint16(IauxSr));
    ZapiszLE16(C, 20, quint16(IauxMin));
    ZapiszLE16(C, 22, quint16(IauxMax));
    ZapiszLE16(C, 24, quint16(Ucnv));
    ZapiszLE16(C, 26, quint16(Uaku));
    ZapiszLE16(C, 28, quint16(Unc));
    ZapiszLE16(C, 30, Crc);
}

TRejestracjaPP TRejestracjaPP::Czytaj(TCialoC C)
{
    TRejestracjaPP R;
    R.Sekunda = LE32(C, 0);
    R.TypWpisu = C[4];
    R.WeWy = C[5];
    R.BladAlarm = LE32(C, 6);
    R.UacSr = C[10];
    R.UacMin = C[11];
    R.UacMax = C[12];
    R.Uaux1Sr = C[13];
    R.Uaux1Min = C[14];
    R.Uaux1Max = C[15];
    R.Uaux2Sr = C[16];
    R.Uaux2Min = C[17];
    R.Uaux2Max = C[18];
    R.IauxSr = C[19];
    R.IauxMin = C[20];
    R.IauxMax = C[21];
    R.UakuSr = C[22];
    R.UakuMin = C[23];
    R.UakuMax = C[24];
    R.TakuSr = C[25];
    R.TakuMin = C[26];
    R.TakuMax = C[27];
    R.Raku = C[28];
    R.Ucnv = C[29];
    R.Crc = LE16(C, 30);
    return R;
}

void TRejestracjaPP::Zapisz(TCialo C) const
{
    ZapiszLE32(C, 0, Sekunda);
    C[4] = TypWpisu;
    C[5] = WeWy;
    ZapiszLE32(C, 6, BladAlarm);
    C[10] = UacSr;
    C[11] = UacMin;
    C[12] = UacMax;
    C[13] = Uaux1Sr;
    C[14] = Uaux1Min;
    C[15] = Uaux1Max;
    C[16] = Uaux2Sr;
    C[17] = Uaux2Min;
    C[18] = Uaux2Max;
    C[19] = IauxSr;
    C[20] = IauxMin;
    C[21] = IauxMax;
    C[22] = UakuSr;
    C[23] = UakuMin;
    C[24] = UakuMax;
    C[25] = TakuSr;
    C[26] = TakuMin;
    C[27] = TakuMax;
    C[28] = Raku;
    C[29] = Ucnv;
    ZapiszLE16(C, 30, Crc);
}

namespace {
void ZerujRezerwe(TCialo C)
{
    for (std::size_t i = 8; i < 30; ++i)
        C[i] = 0;
}
} // namespace

TRejPs TRejPs::Czytaj(TCialoC C)
{
    TRejPs R;
    R.CzasOd = LE16(C, 0);
    R.BladAlarm = LE16(C, 2);
    R.Uaux = qint16(LE16(C, 4));
    R.Iaux = C[6];
    R.Kod = C[7];
    R.Crc = LE16(C, 30);
    return R;
}

void TRejPs::Zapisz(TCialo C) const
{
    ZapiszLE16(C, 0, CzasOd);
    ZapiszLE16(C, 2, BladAlarm);
    ZapiszLE16(C, 4, quint16(Uaux));
    C[6] = Iaux;
    C[7] = Kod;
    ZerujRezerwe(C);
    ZapiszLE16(C, 30, Crc);
}

TRejPsPP TRejPsPP::Czytaj(TCialoC C)
{
    TRejPsPP R;
    R.CzasOd = LE16(C, 0);
    R.BladAlarm = LE16(C, 2);
    R.Uaux1 = C[4];
    R.Uaux2 = C[5];
    R.Iaux = C[6];
    R.Kod = C[7];
    R.Crc = LE16(C, 30);
    return R;
}

void TRejPsPP::Zapisz(TCialo C) const
{
    ZapiszLE16(C, 0, CzasOd);
    ZapiszLE16(C, 2, BladAlarm);
    C[4] = Uaux1;
    C[5] = Uaux2;
    C[6] = Iaux;
    C[7] = Kod;
    ZerujRezerwe(C);
    ZapiszLE16(C, 30, Crc);
}

QString TRejNazwa::Tekst() const
{
    QString S;
    for (char16_t u : Nazwa) {
        if (!u)
            break;
        S.append(QChar(u));
    }
    return S;
}

TRejNazwa TRejNazwa::Czytaj(TCialoC C)
{
    TRejNazwa N;
    for (std::size_t i = 0; i < N.Nazwa.size(); ++i)
        N.Nazwa[i] = char16_t(LE16(C, 2 * i));
    N.Crc = LE16(C, 30);
    return N;
}

void TRejNazwa::Zapisz(TCialo C) const
{
    for (std::size_t i = 0; i < Nazwa.size(); ++i)
        ZapiszLE16(C, 2 * i, quint16(Nazwa[i]));
    ZapiszLE16(C, 30, Crc);
}

TRej ZbudujNaglowek(const TRejNaglowek &ANaglowek)
{
    TRej R;
    R.SetTypPola(krNaglowek);
    ANaglowek.Zapisz(R.Cialo());
    R.UstawCrc();
    return R;
}

std::optional<TRej> ZbudujRejPs(quint16 AKod, const QByteArray &AOdpowiedz, qsizetype AOff)
{
    if (AOff < 0 || AOff + RozmiarRejPsWire > AOdpowiedz.size())
        return std::nullopt;
    TRej R;
    R.SetTypPola(AKod);
    TCialo C = R.Cialo();
    for (int i = 0; i < RozmiarRejPsWire; ++i)
        C[std::size_t(i)] = quint8(AOdpowiedz[AOff + i]);
    // Words arrive high byte first; GARNET also sends Uaux as a word.
    const int Slow = AKod == krHistPsGARNET ? 3 : 2;
    for (int w = 0; w < Slow; ++w)
        std::swap(C[std::size_t(2 * w)], C[std::size_t(2 * w + 1)]);
    R.UstawCrc();
    return R;
}

TRej ZbudujRejLcd(quint16 AKod, TCialoC ARekord)
{
    TRej R;
    R.SetTypPola(AKod);
    std::copy(ARekord.begin(), ARekord.end(), R.Cialo().begin());
    return R;
}

std::optional<TRej> ZbudujRejLcd(quint16 AKod, const QByteArray &AOdpowiedz, qsizetype AOff)
{
    if (AOff < 0 || AOff + RozmiarCiala > AOdpowiedz.size())
        return std::nullopt;
    return ZbudujRejLcd(AKod, TCialoC(reinterpret_cast<const quint8 *>(AOdpowiedz.constData()) + AOff,
                                      RozmiarCiala));
}

TTablicaRej ZbudujNazwe(quint16 AKod, const QString &ATekst)
{
    TTablicaRej Wynik;
    for (qsizetype i = 0; i < ATekst.size(); i += 15) {
        TRejNazwa N;
        for (qsizetype j = 0; j < 15 && i + j < ATekst.size(); ++j)
            N.Nazwa[std::size_t(j)] = ATekst[i + j].unicode();
        TRej R;
        R.SetTypPola(AKod);
        N.Zapisz(R.Cialo());
        R.UstawCrc();
        Wynik.append(R);
    }
    return Wynik;
}
