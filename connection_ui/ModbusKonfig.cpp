/*
 * Turns the dialog's fields into a link configuration and decides what OK does with them. Sprawdz
 * checks the name, finds or creates the link in the master, then checks the address and the
 * differing parameters, asking through TRozmowa before it changes an existing link. For a new
 * supply, Podlacz comes after a closing result, since it attaches only to a link that exists.
 * TZbiorPortow works apart from this: SzukajPortow gathers the port numbers and Przebuduj builds
 * the list from them.
 */
#include "ModbusKonfig.h"

#include <QCoreApplication>

TKonfigLacza TPolaKonfig::KonfigLacza() const
{
    TKonfigLacza k;
    k.Typ = Typ;
    k.Port = Port;
    k.Parity = Parity;
    k.BaudRate = BaudRate;
    k.TcpAdres = TcpAdres;
    k.TcpPortKom = TcpPortKom;
    k.TcpPortDiag = TcpPortDiag;
    k.TimeOut = TimeOut;
    k.Przerwa = Przerwa;
    k.Powtorz = Powtorz;
    return k.Znany() ? k : k.JakoSzeregowa();
}

void TPolaKonfig::UstawLacze(const TKonfigLacza &K)
{
    Typ = K.Typ;
    Port = K.Port;
    Parity = K.Parity;
    BaudRate = K.BaudRate;
    TcpAdres = K.TcpAdres;
    TcpPortKom = K.TcpPortKom;
    TcpPortDiag = K.TcpPortDiag;
    TimeOut = K.TimeOut;
    Przerwa = K.Przerwa;
    Powtorz = K.Powtorz;
}

namespace ModbusKonfig {

namespace {

QString Tekst(const char *AZrodlo)
{
    return QCoreApplication::translate("TDlgModbusKonfig", AZrodlo);
}

const QString KCrLf = QStringLiteral("\r\n");

// The link's name in the address-clash warning; in the question a TCP link by its address alone.
QString NazwaLacza(const TMbLacze &ALacze, bool AZPortem)
{
    return ALacze.Konfig().Nazwa(AZPortem);
}

} // namespace

QString NazwaPortu(quint8 APort)
{
    return TMbLaczeCom::ComString(APort, true);
}

std::optional<quint8> NumerPortu(const QString &ANazwa)
{
    if (ANazwa == QLatin1String("AUTO"))
        return KPortAuto;
    if (!ANazwa.startsWith(QLatin1String("COM")))
        return std::nullopt;
    int n = 0, cyfry = 0;
    // Three digits at most keep n below 1000, so it cannot overflow. Reading stops at the first
    // character that is not a digit, so "COM12 x" gives 11.
    for (int i = 3; i < ANazwa.size() && cyfry < 3 && ANazwa[i].isDigit(); ++i, ++cyfry)
        n = n * 10 + ANazwa[i].digitValue();
    // COM1..COM255 only: anything else would wrap into another port's number.
    if (cyfry == 0 || n < 1 || n > 255)
        return std::nullopt;
    // COM1 gives 0 and COM255 gives 254; COM256 would have given 255, the number that means AUTO.
    return static_cast<quint8>(n - 1);
}

QStringList PozycjeSzybkosci()
{
    return {QStringLiteral("AUTO"), QStringLiteral("9600"), QStringLiteral("19200"), QStringLiteral("38400"),
            QStringLiteral("57600"), QStringLiteral("115200")};
}

quint32 SzybkoscZTekstu(const QString &ATekst)
{
    if (ATekst == QLatin1String("AUTO"))
        return 0;
    bool ok = false;
    const uint v = ATekst.toUInt(&ok);
    return ok ? v : 0;
}

QString TekstSzybkosci(quint32 ABaudRate)
{
    return ABaudRate == 0 ? QStringLiteral("AUTO") : QString::number(ABaudRate);
}

void TZbiorPortow::SzukajPortow(const TZbiorCom &AZajete, const TZbiorCom &AObecne)
{
    TZbiorCom z = AZajete | AObecne;
    // AUTO goes in before the comparison because the stored set holds it; without it an unchanged
    // scan would count as a change.
    z.set(KPortAuto);
    // The flag is only raised here, so a port that vanishes and returns between two builds still
    // causes a rebuild.
    if (z != FZbiorCom)
        FZmianaZbiorCom = true;
    FZbiorCom = z;
}

std::optional<TZbiorPortow::TLista> TZbiorPortow::Przebuduj(const QString &AWybrany)
{
    if (!FZmianaZbiorCom)
        return std::nullopt;
    FZmianaZbiorCom = false;
    TLista l;
    l.Nazwy << QStringLiteral("AUTO");
    // Stops at 254: number 255 is AUTO, already put first by hand.
    for (int i = 0; i < 255; ++i)
        if (FZbiorCom.test(i))
            l.Nazwy << NazwaPortu(static_cast<quint8>(i));
    l.Wybor = AWybrany.isEmpty() ? -1 : int(l.Nazwy.indexOf(AWybrany));
    return l;
}

QString TekstKolizjiNazwy(const QString &ANazwa)
{
    return Tekst(QT_TRANSLATE_NOOP("TDlgModbusKonfig", "Istnieje już zasilacz o nazwie \"%1\".")).arg(ANazwa);
}

QString TekstKolizjiAdresu(quint8 AAdres, const QString &APolaczenie)
{
    // Both values go into one arg() call, so a "%1" inside the connection name stays plain text.
    return Tekst(QT_TRANSLATE_NOOP("TDlgModbusKonfig", "Istnieje już zasilacz o adresie %1 podłączony do %2."))
        .arg(QString::number(AAdres), APolaczenie);
}

QString RozneParametry(const TPolaKonfig &APola, const TMbLacze &ALacze)
{
    QString s;
    const TKonfigLacza l = ALacze.Konfig();
    const TKonfigLacza p = APola.KonfigLacza();
    if (l.Com()) {
        if (l.Parity != p.Parity)
            s += Tekst(QT_TRANSLATE_NOOP("TDlgModbusKonfig", "parzystość, "));
        if (l.BaudRate != p.BaudRate)
            s += Tekst(QT_TRANSLATE_NOOP("TDlgModbusKonfig", "szybkość transmisji, "));
    } else if (l.Tcp()) {
        if (l.TcpPortDiag != p.TcpPortDiag)
            s += Tekst(QT_TRANSLATE_NOOP("TDlgModbusKonfig", "port TCP, "));
    }
    if (l.TimeOut != p.TimeOut)
        s += Tekst(QT_TRANSLATE_NOOP("TDlgModbusKonfig", "czas na odpowiedź, "));
    if (l.Przerwa != p.Przerwa)
        s += Tekst(QT_TRANSLATE_NOOP("TDlgModbusKonfig", "przerwa między trans., "));
    if (l.Powtorz != p.Powtorz)
        s += Tekst(QT_TRANSLATE_NOOP("TDlgModbusKonfig", "liczba retransmisji, "));
    // Each piece ends in a comma and a blank, and a translation has to keep both, because the last
    // two characters are cut whatever they are. An empty text stays empty.
    s.chop(2);
    return s;
}

QString TekstPytania(const QString &ARozne, const QString &APolaczenie)
{
    return Tekst(QT_TRANSLATE_NOOP("TDlgModbusKonfig", "Parametry: ")) + ARozne + KCrLf
           + Tekst(QT_TRANSLATE_NOOP("TDlgModbusKonfig", "są różne od dotychczasowych dla połączenia ")) + APolaczenie
           + QLatin1Char('.') + KCrLf + Tekst(QT_TRANSLATE_NOOP("TDlgModbusKonfig", "Zmienić parametry połączenia?"));
}

TWynikSprawdzenia Sprawdz(const TPolaKonfig &APola, const TListaZasilaczy &AZasilacze, const void *AWladca,
                          TMbMaster &AMaster, const TMbLaczeEvent &AOnKoniec, const TRozmowa &ARozmowa,
                          TMbLacze **ALacze)
{
    auto ostrzez = [&ARozmowa](const QString &ATekst) {
        if (ARozmowa.Ostrzezenie)
            ARozmowa.Ostrzezenie(ATekst);
    };
    // Runs before the link is looked up, so a name clash leaves no new link behind.
    for (const TOpisZasilacza &z : AZasilacze) {
        if (z.Okno != AWladca && z.Nazwa == APola.NazwaUrzadzenia) {
            ostrzez(TekstKolizjiNazwy(APola.NazwaUrzadzenia));
            return wsNazwa;
        }
    }

    const TKonfigLacza konfig = APola.KonfigLacza();
    TMbLacze *lacze = AMaster.TakieLacze(konfig);
    if (!lacze) {
        // A link created here needs no address check, as no listed supply can hang on it yet.
        lacze = AMaster.UtworzLacze(konfig, AOnKoniec);
        if (ALacze)
            *ALacze = lacze;
        return wsUtworzono;
    }

    // With another supply at address 3 on COM2, entering COM2 and address 3 gives wsAdres; address
    // 3 on a different link passes.
    for (const TOpisZasilacza &z : AZasilacze) {
        if (z.Okno != AWladca && z.Lacze == lacze && z.Adres == APola.Adres) {
            ostrzez(TekstKolizjiAdresu(APola.Adres, NazwaLacza(*lacze, true)));
            return wsAdres;
        }
    }

    const QString rozne = RozneParametry(APola, *lacze);
    // Written before the question, so a refusal fills it too; after a name or address clash it is
    // left untouched.
    if (ALacze)
        *ALacze = lacze;
    if (rozne.isEmpty())
        return wsBezZmian;
    // A missing Pytanie counts as No, so the link's parameters are not changed here unasked.
    if (!ARozmowa.Pytanie || !ARozmowa.Pytanie(TekstPytania(rozne, NazwaLacza(*lacze, false))))
        return wsOdmowa;
    lacze->UstawKonfig(konfig);
    return wsZmieniono;
}

TPolaKonfig PolaZLacza(const QString &ANazwa, quint8 AAdres, quint32 APodgladOkres, const TMbLacze &ALacze)
{
    TPolaKonfig p;
    p.NazwaUrzadzenia = ANazwa;
    p.Adres = AAdres;
    p.PodgladOkres = APodgladOkres;
    // The values are those the link has now, which the dialog of another supply on the same link
    // may have changed.
    p.UstawLacze(ALacze.Konfig());
    return p;
}

bool Podlacz(TMbMaster &AMaster, TMbUrzadzenie *AUrzadzenie, const TPolaKonfig &APola)
{
    return AMaster.PodlaczUrzadzenie(AUrzadzenie, APola.KonfigLacza());
}

} // namespace ModbusKonfig
