#include "ModbusKonfig.h"

#include <QCoreApplication>

namespace ModbusKonfig {

namespace {

QString Tekst(const char *AZrodlo)
{
    return QCoreApplication::translate("TDlgModbusKonfig", AZrodlo);
}

const QString KCrLf = QStringLiteral("\r\n");

// The link's name in the address-clash warning.
QString NazwaLaczaPelna(const TMbLacze &ALacze)
{
    if (auto *t = dynamic_cast<const TMbLaczeTcp *>(&ALacze))
        return t->TcpAdres() + QLatin1Char(':') + QString::number(t->TcpPortKom());
    if (auto *c = dynamic_cast<const TMbLaczeCom *>(&ALacze))
        return NazwaPortu(c->Port());
    return QString();
}

// ... and in the question: a TCP link by its address alone.
QString NazwaLacza(const TMbLacze &ALacze)
{
    if (auto *t = dynamic_cast<const TMbLaczeTcp *>(&ALacze))
        return t->TcpAdres();
    return NazwaLaczaPelna(ALacze);
}

// The diagnostic port is taken as soon as the TCP link can store it.
template <class T>
void UstawPortDiag(T &ALacze, quint16 APort)
{
    if constexpr (requires { ALacze.SetTcpPortDiag(APort); })
        ALacze.SetTcpPortDiag(APort);
}

void UstawLacze(TMbLacze &ALacze, const TPolaKonfig &APola)
{
    if (auto *c = dynamic_cast<TMbLaczeCom *>(&ALacze)) {
        c->SetParity(APola.Parity);
        c->SetBaudRate(APola.BaudRate);
    } else if (auto *t = dynamic_cast<TMbLaczeTcp *>(&ALacze)) {
        UstawPortDiag(*t, APola.TcpPortDiag);
    }
    ALacze.SetTimeOut(APola.TimeOut);
    ALacze.SetPrzerwa(APola.Przerwa);
    ALacze.SetPowtorz(APola.Powtorz);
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
    for (int i = 3; i < ANazwa.size() && cyfry < 3 && ANazwa[i].isDigit(); ++i, ++cyfry)
        n = n * 10 + ANazwa[i].digitValue();
    // COM1..COM255 only: anything else would wrap into another port's number.
    if (cyfry == 0 || n < 1 || n > 255)
        return std::nullopt;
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
    z.set(KPortAuto);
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
    return Tekst(QT_TRANSLATE_NOOP("TDlgModbusKonfig", "Istnieje już zasilacz o adresie %1 podłączony do %2."))
        .arg(QString::number(AAdres), APolaczenie);
}

QString RozneParametry(const TPolaKonfig &APola, const TMbLacze &ALacze)
{
    QString s;
    if (auto *c = dynamic_cast<const TMbLaczeCom *>(&ALacze)) {
        if (c->Parity() != APola.Parity)
            s += Tekst(QT_TRANSLATE_NOOP("TDlgModbusKonfig", "parzystość, "));
        if (c->BaudRate() != APola.BaudRate)
            s += Tekst(QT_TRANSLATE_NOOP("TDlgModbusKonfig", "szybkość transmisji, "));
    } else if (auto *t = dynamic_cast<const TMbLaczeTcp *>(&ALacze)) {
        if (t->TcpPortDiag() != APola.TcpPortDiag)
            s += Tekst(QT_TRANSLATE_NOOP("TDlgModbusKonfig", "port TCP, "));
    }
    if (ALacze.TimeOut() != APola.TimeOut)
        s += Tekst(QT_TRANSLATE_NOOP("TDlgModbusKonfig", "czas na odpowiedź, "));
    if (ALacze.Przerwa() != APola.Przerwa)
        s += Tekst(QT_TRANSLATE_NOOP("TDlgModbusKonfig", "przerwa między trans., "));
    if (ALacze.Powtorz() != APola.Powtorz)
        s += Tekst(QT_TRANSLATE_NOOP("TDlgModbusKonfig", "liczba retransmisji, "));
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
    for (const TOpisZasilacza &z : AZasilacze) {
        if (z.Okno != AWladca && z.Nazwa == APola.NazwaUrzadzenia) {
            ostrzez(TekstKolizjiNazwy(APola.NazwaUrzadzenia));
            return wsNazwa;
        }
    }

    TMbLacze *lacze = nullptr;
    if (APola.Typ == tlMbRtuTcp)
        lacze = AMaster.TakieLacze(APola.TcpAdres, APola.TcpPortKom);
    else
        lacze = AMaster.TakieLacze(APola.Port);

    if (!lacze) {
        if (APola.Typ == tlMbRtuTcp)
            lacze = AMaster.UtworzLacze(APola.TcpAdres, APola.TcpPortKom, APola.TcpPortDiag, APola.TimeOut, AOnKoniec);
        else
            lacze = AMaster.UtworzLacze(APola.Port, APola.Parity, APola.BaudRate, APola.TimeOut, AOnKoniec);
        lacze->SetPrzerwa(APola.Przerwa);
        lacze->SetPowtorz(APola.Powtorz);
        if (ALacze)
            *ALacze = lacze;
        return wsUtworzono;
    }

    for (const TOpisZasilacza &z : AZasilacze) {
        if (z.Okno != AWladca && z.Lacze == lacze && z.Adres == APola.Adres) {
            ostrzez(TekstKolizjiAdresu(APola.Adres, NazwaLaczaPelna(*lacze)));
            return wsAdres;
        }
    }

    const QString rozne = RozneParametry(APola, *lacze);
    if (ALacze)
        *ALacze = lacze;
    if (rozne.isEmpty())
        return wsBezZmian;
    if (!ARozmowa.Pytanie || !ARozmowa.Pytanie(TekstPytania(rozne, NazwaLacza(*lacze))))
        return wsOdmowa;
    UstawLacze(*lacze, APola);
    return wsZmieniono;
}

TPolaKonfig PolaZLacza(const QString &ANazwa, quint8 AAdres, quint32 APodgladOkres, const TMbLacze &ALacze)
{
    TPolaKonfig p;
    p.NazwaUrzadzenia = ANazwa;
    p.Adres = AAdres;
    p.PodgladOkres = APodgladOkres;
    p.Typ = ALacze.Typ();
    p.TimeOut = ALacze.TimeOut();
    p.Przerwa = ALacze.Przerwa();
    p.Powtorz = ALacze.Powtorz();
    if (auto *t = dynamic_cast<const TMbLaczeTcp *>(&ALacze)) {
        p.Port = 0;
        p.Parity = 0;
        p.BaudRate = 115200;
        p.TcpAdres = t->TcpAdres();
        p.TcpPortKom = t->TcpPortKom();
        p.TcpPortDiag = t->TcpPortDiag();
    } else if (auto *c = dynamic_cast<const TMbLaczeCom *>(&ALacze)) {
        p.Port = c->Port();
        p.Parity = c->Parity();
        p.BaudRate = c->BaudRate();
        p.TcpAdres.clear();
        p.TcpPortKom = 2101;
        p.TcpPortDiag = 2023;
    }
    return p;
}

bool Podlacz(TMbMaster &AMaster, TMbUrzadzenie *AUrzadzenie, const TPolaKonfig &APola)
{
    if (APola.Typ == tlMbRtuTcp)
        return AMaster.PodlaczUrzadzenie(AUrzadzenie, APola.TcpAdres, APola.TcpPortKom);
    return AMaster.PodlaczUrzadzenie(AUrzadzenie, APola.Port);
}

} // namespace ModbusKonfig
