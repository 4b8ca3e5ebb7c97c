/*
 * Encodes, decodes, writes and reads the settings file, a run of fixed-size records. Saving
 * flattens the tree with RekordyZDrzewa, encodes a header and one record per supply, each closed
 * by a check word, and hands all the bytes to ZapiszPlik. Loading goes through Wczytaj for files
 * and memory alike: it picks the format from the first record, checks each record and stops at the
 * first bad one, keeping those before it. DrzewoZRekordow then rebuilds the groups from the order
 * of the records, and KrokiLaczy works out which links to create and attach.
 */
#include "PlikUstawien.h"

#include "ZapisPliku.h"

#include "LiczCrc.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <span>

namespace Ustawienia {

namespace {

// Field access at fixed offsets. The offsets are constants of the layout, so a field that does
// not fit its record is a programming error caught here, not a read past the buffer.
template <std::size_t N>
void Zapisz8(std::array<quint8, N> &R, int AOff, quint8 AV)
{
    R.at(std::size_t(AOff)) = AV;
}

template <std::size_t N>
void Zapisz16(std::array<quint8, N> &R, int AOff, quint16 AV)
{
    // Low byte first whatever the host's byte order: 0x1234 is stored as 34 12.
    R.at(std::size_t(AOff)) = quint8(AV);
    R.at(std::size_t(AOff) + 1) = quint8(AV >> 8);
}

template <std::size_t N>
void Zapisz32(std::array<quint8, N> &R, int AOff, quint32 AV)
{
    for (std::size_t i = 0; i < 4; ++i)
        R.at(std::size_t(AOff) + i) = quint8(AV >> (8 * i));
}

template <std::size_t N>
quint8 Czytaj8(const std::array<quint8, N> &R, int AOff)
{
    return R.at(std::size_t(AOff));
}

template <std::size_t N>
quint16 Czytaj16(const std::array<quint8, N> &R, int AOff)
{
    return quint16(R.at(std::size_t(AOff)) | (R.at(std::size_t(AOff) + 1) << 8));
}

template <std::size_t N>
quint32 Czytaj32(const std::array<quint8, N> &R, int AOff)
{
    quint32 v = 0;
    // Byte i lands at bit 8 * i. The cast before the shift keeps the top byte out of the sign bit
    // of an int.
    for (std::size_t i = 0; i < 4; ++i)
        v |= quint32(R.at(std::size_t(AOff) + i)) << (8 * i);
    return v;
}

// A length byte, then ACapacity character bytes; the bytes past the length are written as 0.
template <std::size_t N>
void ZapiszTekst(std::array<quint8, N> &R, int AOff, int ACapacity, const QString &ATekst,
                 TStronaKodowa AStrona)
{
    // Cut after encoding, because the capacity counts encoded bytes and not QString characters.
    const QByteArray b = KodujAnsi(ATekst, AStrona).left(ACapacity);
    Zapisz8(R, AOff, quint8(b.size()));
    for (int i = 0; i < ACapacity; ++i)
        Zapisz8(R, AOff + 1 + i, i < b.size() ? quint8(b[i]) : 0);
}

// A length byte above the capacity (a foreign or damaged file) is held to the capacity.
template <std::size_t N>
QString CzytajTekst(const std::array<quint8, N> &R, int AOff, int ACapacity, TStronaKodowa AStrona)
{
    const int dl = std::min<int>(Czytaj8(R, AOff), ACapacity);
    QByteArray b(dl, Qt::Uninitialized);
    for (int i = 0; i < dl; ++i)
        b[i] = char(Czytaj8(R, AOff + 1 + i));
    return DekodujAnsi(b, AStrona);
}

// Has to be the last write to a record: the check word covers the bytes before Poz::Crc, and a
// field changed later would make CrcPoprawne fail.
void ZapiszCrc(TRekord &R)
{
    Zapisz16(R, Poz::Crc, CrcRekordu(R));
}

// Reads exactly N bytes; a short read or a read error is "no record".
template <std::size_t N>
bool CzytajRekord(QIODevice &AUrz, std::array<quint8, N> &ARekord)
{
    // A device may return fewer bytes than asked for, so reading goes on until the record is full.
    // An incomplete record at the end of the file gives false like a plain end, and the load
    // finishes without reporting damage.
    qint64 mam = 0;
    while (mam < qint64(N)) {
        const qint64 n = AUrz.read(reinterpret_cast<char *>(ARekord.data()) + mam, qint64(N) - mam);
        if (n <= 0)
            return false;
        mam += n;
    }
    return true;
}

} // namespace

// Tests the fields in turn and returns the first value out of bounds in words, or an empty string
// for an acceptable record. Wczytaj relies on that emptiness and passes the words on as Powod.
QString NiemozliwaWartosc(const TZasilaczUstawien &Z)
{
    // In Modbus, address 0 is the broadcast to all devices, so it cannot name a single supply.
    if (Z.Adres == 0 || Z.Adres > KNajwiekszyAdres)
        return QStringLiteral("address %1").arg(Z.Adres);
    if (Z.TypLacza != KLaczeCom && Z.TypLacza != KLaczeTcp)
        return QStringLiteral("link type %1").arg(Z.TypLacza);
    if (Z.Timeout > KNajwiekszyTimeout)
        return QStringLiteral("time-out %1 ms").arg(Z.Timeout);
    if (Z.Pauza > KNajwiekszaPauza)
        return QStringLiteral("pause %1 ms").arg(Z.Pauza);
    if (Z.Powtorzenia > KNajwiecejPowtorzen)
        return QStringLiteral("%1 retransmissions").arg(Z.Powtorzenia);
    if (Z.PodgladOkres > KNajdluzszyOkresPodgladu)
        return QStringLiteral("preview period %1 ms").arg(Z.PodgladOkres);
    // Positions may be negative, so both sides are compared. Taking the absolute value instead
    // would overflow for the lowest qint32.
    const auto daleko = [](qint32 AV) { return AV > KNajdalszePolozenie || AV < -KNajdalszePolozenie; };
    if (daleko(Z.Left) || daleko(Z.Top) || Z.Width > KNajwiekszyRozmiarOkna || Z.Height > KNajwiekszyRozmiarOkna)
        return QStringLiteral("window %1,%2 %3x%4").arg(Z.Left).arg(Z.Top).arg(Z.Width).arg(Z.Height);
    return QString();
}

quint16 CrcRekordu(const TRekord &ARekord)
{
    return LiczCrc(ARekord.data(), std::size_t(Poz::Crc));
}

bool CrcPoprawne(const TRekord &ARekord)
{
    return Czytaj16(ARekord, Poz::Crc) == CrcRekordu(ARekord);
}

TRekord ZakodujZasilacz(const TZasilaczUstawien &Z, TStronaKodowa AStrona)
{
    // Starts from zeros, so that bytes outside the written fields have a fixed value; the check
    // word covers them too.
    TRekord r{};
    // For a link type of neither kind both flags are false, and the fields of both kinds are
    // written as they stand.
    const bool com = Z.TypLacza == KLaczeCom;
    const bool tcp = Z.TypLacza == KLaczeTcp;
    const bool wGrupie = !Z.Grupa.isEmpty();
    Zapisz8(r, Poz::Typ, Z.Typ);
    ZapiszTekst(r, Poz::Nazwa, KDlugoscNazwy, Z.Nazwa, AStrona);
    Zapisz8(r, Poz::Adres, Z.Adres);
    Zapisz32(r, Poz::PodgladOkres, Z.PodgladOkres);
    Zapisz8(r, Poz::TypLacza, Z.TypLacza);
    Zapisz32(r, Poz::Timeout, Z.Timeout);
    Zapisz32(r, Poz::Pauza, Z.Pauza);
    Zapisz8(r, Poz::Powtorzenia, Z.Powtorzenia);
    // A TCP supply gets fixed values in the serial fields, and a serial one gets them in the TCP
    // fields below, so settings left over from the other kind do not reach the file.
    Zapisz8(r, Poz::Port, tcp ? 0 : Z.Port);
    Zapisz8(r, Poz::Parity, tcp ? 0 : Z.Parity);
    Zapisz32(r, Poz::BaudRate, tcp ? KBaudRateTcp : Z.BaudRate);
    ZapiszTekst(r, Poz::TcpAdres, KDlugoscTcpAdresu, com ? QString() : Z.TcpAdres, AStrona);
    Zapisz16(r, Poz::TcpPort, com ? KTcpPortSzeregowy : Z.TcpPort);
    Zapisz16(r, Poz::PortDiag, com ? KPortDiagSzeregowy : Z.PortDiag);
    // The cast keeps the bit pattern of a negative position: -1 is stored as FF FF FF FF, and the
    // qint32 cast in the decoder makes it -1 again.
    Zapisz32(r, Poz::Left, quint32(Z.Left));
    Zapisz32(r, Poz::Top, quint32(Z.Top));
    Zapisz32(r, Poz::Height, quint32(Z.Height));
    Zapisz32(r, Poz::Width, quint32(Z.Width));
    Zapisz8(r, Poz::Stan, Z.Stan);
    // The expanded flag is dropped for a supply without a group.
    Zapisz8(r, Poz::Rozwinieta, wGrupie && Z.GrupaRozwinieta ? 1 : 0);
    ZapiszTekst(r, Poz::Grupa, KDlugoscGrupy, Z.Grupa, AStrona);
    ZapiszCrc(r);
    return r;
}

TRekord ZakodujNaglowek(const TNaglowekUstawien &N)
{
    TRekord r{};
    Zapisz8(r, Poz::Typ, N.Typ);
    // The header has no diagnostic port and keeps the tree width in that field's place;
    // DekodujNaglowek reads it from there.
    Zapisz16(r, Poz::PortDiag, N.SzerokoscDrzewa);
    Zapisz32(r, Poz::Left, quint32(N.Left));
    Zapisz32(r, Poz::Top, quint32(N.Top));
    Zapisz32(r, Poz::Height, quint32(N.Height));
    Zapisz32(r, Poz::Width, quint32(N.Width));
    ZapiszCrc(r);
    return r;
}

// Decodes without judging: Wczytaj checks the check word before this call and the value ranges
// after it.
TZasilaczUstawien DekodujZasilacz(const TRekord &r, TStronaKodowa AStrona)
{
    TZasilaczUstawien z;
    z.Typ = Czytaj8(r, Poz::Typ);
    z.Nazwa = CzytajTekst(r, Poz::Nazwa, KDlugoscNazwy, AStrona);
    z.Adres = Czytaj8(r, Poz::Adres);
    z.PodgladOkres = Czytaj32(r, Poz::PodgladOkres);
    z.TypLacza = Czytaj8(r, Poz::TypLacza);
    z.Timeout = Czytaj32(r, Poz::Timeout);
    z.Pauza = Czytaj32(r, Poz::Pauza);
    z.Powtorzenia = Czytaj8(r, Poz::Powtorzenia);
    z.Port = Czytaj8(r, Poz::Port);
    z.Parity = Czytaj8(r, Poz::Parity);
    z.BaudRate = Czytaj32(r, Poz::BaudRate);
    z.TcpAdres = CzytajTekst(r, Poz::TcpAdres, KDlugoscTcpAdresu, AStrona);
    z.TcpPort = Czytaj16(r, Poz::TcpPort);
    z.PortDiag = Czytaj16(r, Poz::PortDiag);
    z.Left = qint32(Czytaj32(r, Poz::Left));
    z.Top = qint32(Czytaj32(r, Poz::Top));
    z.Height = qint32(Czytaj32(r, Poz::Height));
    z.Width = qint32(Czytaj32(r, Poz::Width));
    z.Stan = Czytaj8(r, Poz::Stan);
    z.GrupaRozwinieta = Czytaj8(r, Poz::Rozwinieta) != 0;
    z.Grupa = CzytajTekst(r, Poz::Grupa, KDlugoscGrupy, AStrona);
    return z;
}

TNaglowekUstawien DekodujNaglowek(const TRekord &r)
{
    TNaglowekUstawien n;
    n.Typ = Czytaj8(r, Poz::Typ);
    n.SzerokoscDrzewa = Czytaj16(r, Poz::PortDiag);
    n.Left = qint32(Czytaj32(r, Poz::Left));
    n.Top = qint32(Czytaj32(r, Poz::Top));
    n.Height = qint32(Czytaj32(r, Poz::Height));
    n.Width = qint32(Czytaj32(r, Poz::Width));
    return n;
}

// Old records have their own size and offsets (PozStara) and are not tested for a check word, so
// the range test in Wczytaj is what stops a load of foreign data here.
TZasilaczUstawien DekodujStaryZasilacz(const std::array<quint8, KRozmiarStaregoRekordu> &r,
                                       TStronaKodowa AStrona)
{
    TZasilaczUstawien z;
    z.Typ = Czytaj8(r, PozStara::Typ);
    z.Nazwa = CzytajTekst(r, PozStara::Nazwa, KDlugoscNazwy, AStrona);
    z.Adres = Czytaj8(r, PozStara::Adres);
    z.PodgladOkres = Czytaj32(r, PozStara::PodgladOkres);
    z.TypLacza = Czytaj8(r, PozStara::TypLacza);
    z.Timeout = Czytaj32(r, PozStara::Timeout);
    z.Pauza = Czytaj32(r, PozStara::Pauza);
    z.Powtorzenia = Czytaj8(r, PozStara::Powtorzenia);
    z.Port = Czytaj8(r, PozStara::Port);
    z.Parity = Czytaj8(r, PozStara::Parity);
    z.BaudRate = Czytaj32(r, PozStara::BaudRate);
    z.TcpAdres = CzytajTekst(r, PozStara::TcpAdres, KDlugoscTcpAdresu, AStrona);
    z.TcpPort = Czytaj16(r, PozStara::TcpPort);
    z.PortDiag = Czytaj16(r, PozStara::PortDiag);
    z.Left = qint32(Czytaj32(r, PozStara::Left));
    z.Top = qint32(Czytaj32(r, PozStara::Top));
    z.Height = qint32(Czytaj32(r, PozStara::Height));
    z.Width = qint32(Czytaj32(r, PozStara::Width));
    // The old records place every supply at the top level and keep no window state.
    z.Typ = 0;
    z.Stan = soNormalny;
    z.GrupaRozwinieta = false;
    z.Grupa.clear();
    return z;
}

QVector<TZasilaczUstawien> RekordyZDrzewa(const QVector<TWezelDrzewa> &ADrzewo)
{
    QVector<TZasilaczUstawien> wynik;
    const auto dodaj = [&](const TWezelDrzewa &w, const QString &grupa, bool rozwinieta) {
        // Groups are one level deep: a group found among a group's children is skipped, as are
        // hidden supplies.
        if (w.Grupa || !w.Widoczny)
            return;
        TZasilaczUstawien z = w.Zasilacz;
        // Set whatever type the record was loaded with, because DrzewoZRekordow ignores the group
        // name of a lower type.
        z.Typ = KTypZasilacza;
        z.Grupa = grupa;
        z.GrupaRozwinieta = !grupa.isEmpty() && rozwinieta;
        wynik.append(z);
    };
    for (const TWezelDrzewa &w : ADrzewo) {
        if (w.Grupa) {
            // Each child carries the group's name, so a group with no visible child leaves no
            // trace. Children of a group with an empty name come back as top-level supplies.
            const QString grupa = w.Nazwa.left(KDlugoscGrupy);
            for (const TWezelDrzewa &d : w.Dzieci)
                dodaj(d, grupa, w.Rozwiniety);
        } else {
            dodaj(w, QString(), false);
        }
    }
    return wynik;
}

QByteArray ZakodujUstawienia(const TNaglowekUstawien &ANaglowek, const QVector<TZasilaczUstawien> &AZasilacze,
                             TStronaKodowa AStrona)
{
    QByteArray bajty;
    // One record more than the supplies, for the header.
    bajty.reserve(qsizetype(KRozmiarRekordu) * (AZasilacze.size() + 1));
    const auto dodaj = [&](const TRekord &r) { bajty.append(reinterpret_cast<const char *>(r.data()), qsizetype(r.size())); };
    dodaj(ZakodujNaglowek(ANaglowek));
    for (const TZasilaczUstawien &z : AZasilacze)
        dodaj(ZakodujZasilacz(z, AStrona));
    return bajty;
}

TWynikZapisu ZapiszUstawienia(const QString &APlik, const TNaglowekUstawien &ANaglowek,
                              const QVector<TZasilaczUstawien> &AZasilacze, TStronaKodowa AStrona)
{
    const QByteArray bajty = ZakodujUstawienia(ANaglowek, AZasilacze, AStrona);
    // The program's one writer: beside the target, every byte checked, renamed only at the end.
    const TWynikPliku w = ZapiszPlik(APlik, bajty);
    TWynikZapisu wynik;
    wynik.Ok = w.Ok();
    if (!wynik.Ok)
        wynik.Blad = w.Przyczyna.isEmpty() ? w.Komunikat : w.Przyczyna;
    return wynik;
}

namespace {

// The type byte of the first record decides the format: 0 means the old one, a set top bit means a
// header, and anything else is a supply in a file without a header. An empty file counts as
// opened, with no header and no supplies.
TWczytaneUstawienia Wczytaj(QIODevice &AUrz, TStronaKodowa AStrona)
{
    TWczytaneUstawienia w;
    w.Otwarty = true;
    const auto uszkodzony = [&](int AIndeks, const QString &APowod) {
        w.Uszkodzony = true;
        w.UszkodzonyRekord = AIndeks;
        w.Powod = APowod;
    };
    // A record that no real file holds ends the load as a damaged one does; so does one record
    // too many (a large foreign file would otherwise become thousands of windows).
    const auto dodaj = [&](const TZasilaczUstawien &z, int AIndeks) {
        // Tested before appending, so exactly KNajwiecejZasilaczy supplies can load; the next one
        // ends the load and those already read stay.
        if (w.Zasilacze.size() >= KNajwiecejZasilaczy) {
            uszkodzony(AIndeks, QStringLiteral("more than %1 supplies").arg(KNajwiecejZasilaczy));
            return false;
        }
        if (const QString p = NiemozliwaWartosc(z); !p.isEmpty()) {
            uszkodzony(AIndeks, p);
            return false;
        }
        w.Zasilacze.append(z);
        return true;
    };
    TRekord r{};
    int indeks = 0;
    while (CzytajRekord(AUrz, r)) {
        if (indeks == 0) {
            if (Czytaj8(r, Poz::Typ) == 0) {
                w.StaryFormat = true;
                // Leaves the loop because old records differ in size; the bytes read so far are
                // read again from the start below.
                break;
            }
            // Looked at for the first record only. Later records are treated as supplies whatever
            // their type byte.
            if (Czytaj8(r, Poz::Typ) & 0x80) {
                if (!CrcPoprawne(r)) {
                    uszkodzony(0, QString());
                    return w;
                }
                w.Naglowek = DekodujNaglowek(r);
                // The header takes index 0, which makes the index reported for a damaged record
                // its place in the file.
                ++indeks;
                continue;
            }
        }
        // Checked before decoding, so a record with a wrong check word is reported as that and not
        // by some value it happens to hold.
        if (!CrcPoprawne(r)) {
            uszkodzony(indeks, QString());
            return w;
        }
        if (!dodaj(DekodujZasilacz(r, AStrona), indeks))
            return w;
        ++indeks;
    }
    if (w.StaryFormat) {
        // Needs a device that can seek, as both callers' devices do. On failure the result has
        // StaryFormat set and no supplies.
        if (!AUrz.seek(0))
            return w;
        std::array<quint8, KRozmiarStaregoRekordu> s{};
        for (int i = 0; CzytajRekord(AUrz, s); ++i)
            if (!dodaj(DekodujStaryZasilacz(s, AStrona), i))
                return w;
    }
    return w;
}

} // namespace

TWczytaneUstawienia WczytajUstawienia(const QString &APlik, TStronaKodowa AStrona)
{
    QFile plik(APlik);
    if (!plik.open(QIODevice::ReadOnly)) {
        TWczytaneUstawienia w;
        w.Blad = plik.errorString();
        return w;
    }
    return Wczytaj(plik, AStrona);
}

TWczytaneUstawienia WczytajUstawienia(const QByteArray &ADane, TStronaKodowa AStrona)
{
    // QBuffer takes a non-const array, hence the copy, which shares its data with ADane. It is
    // declared before the buffer and so outlives it.
    QByteArray kopia = ADane;
    QBuffer bufor(&kopia);
    bufor.open(QIODevice::ReadOnly);
    return Wczytaj(bufor, AStrona);
}

// A group is a run of records with the same name, not all records with that name. Names A, A,
// empty, A give group A with supplies 0 and 1, supply 2 alone, then a second group A with supply
// 3.
QVector<TWezelWczytany> DrzewoZRekordow(const QVector<TZasilaczUstawien> &AZasilacze)
{
    QVector<TWezelWczytany> drzewo;
    QString biezacaNazwa;
    int biezacaGrupa = -1;   // index into drzewo
    for (int i = 0; i < AZasilacze.size(); ++i) {
        const TZasilaczUstawien &z = AZasilacze[i];
        if (z.Typ < KTypZasilacza) {
            TWezelWczytany w;
            w.Zasilacz = i;
            drzewo.append(w);
            // Skips the update of the current group, so the run continues past this record: A, a
            // lower type, A puts both A supplies into one group.
            continue;
        }
        const QString &g = z.Grupa;
        if (g != biezacaNazwa && !g.isEmpty()) {
            TWezelWczytany w;
            w.Grupa = true;
            w.Nazwa = g;
            drzewo.append(w);
            biezacaGrupa = int(drzewo.size()) - 1;
        }
        // Updated after the comparison above, which needs the previous record's name.
        biezacaNazwa = g;
        if (g.isEmpty())
            biezacaGrupa = -1;
        if (biezacaGrupa >= 0) {
            drzewo[biezacaGrupa].Zasilacze.append(i);
            // One expanded record is enough to expand the whole group; a later one without the
            // flag does not collapse it.
            if (z.GrupaRozwinieta)
                drzewo[biezacaGrupa].Rozwiniety = true;
        } else {
            TWezelWczytany w;
            w.Zasilacz = i;
            drzewo.append(w);
        }
    }
    return drzewo;
}

// Lists, per supply with a link, the steps create (if the link is new), set and attach, in that
// order. Two supplies on the same new port give five steps: create, set, attach, set, attach.
QVector<TKrokLacza> KrokiLaczy(const QVector<TZasilaczUstawien> &AZasilacze,
                               const std::function<bool(const TKluczLacza &)> &ALaczeIstnieje)
{
    QVector<TKrokLacza> kroki;
    QVector<TKluczLacza> utworzone;
    for (int i = 0; i < AZasilacze.size(); ++i) {
        const TZasilaczUstawien &z = AZasilacze[i];
        if (z.TypLacza != KLaczeCom && z.TypLacza != KLaczeTcp)
            continue;
        TKrokLacza k;
        k.Zasilacz = i;
        // Only the fields of the link's own kind go into the key, so leftovers of the other kind
        // in a record cannot split one link into two.
        k.Klucz.Tcp = z.TypLacza == KLaczeTcp;
        if (k.Klucz.Tcp) {
            k.Klucz.TcpAdres = z.TcpAdres;
            k.Klucz.TcpPort = z.TcpPort;
        } else {
            k.Klucz.Port = z.Port;
        }
        // Links created earlier in this list count as existing too. The callback may be empty, and
        // then only those count.
        const bool jest = utworzone.contains(k.Klucz) || (ALaczeIstnieje && ALaczeIstnieje(k.Klucz));
        if (!jest) {
            TKrokLacza u = k;
            u.Rodzaj = k.Klucz.Tcp ? TKrokLacza::krUtworzTcp : TKrokLacza::krUtworzCom;
            // The creation step takes these from the first supply that names the link; a later
            // supply on the same link does not bring its own parity, speed or time-out.
            u.Parity = z.Parity;
            u.BaudRate = z.BaudRate;
            u.PortDiag = z.PortDiag;
            u.Timeout = z.Timeout;
            kroki.append(u);
            utworzone.append(k.Klucz);
        }
        // Each step starts from a fresh copy of k, so it carries the supply, the key and its own
        // values, and no creation settings.
        TKrokLacza s = k;
        s.Rodzaj = TKrokLacza::krUstaw;
        s.Pauza = z.Pauza;
        s.Powtorzenia = z.Powtorzenia;
        kroki.append(s);
        TKrokLacza p = k;
        p.Rodzaj = TKrokLacza::krPodlacz;
        kroki.append(p);
    }
    return kroki;
}

} // namespace Ustawienia
