#pragma once
// The rules of the connection dialog that need no display: the port numbers offered, the
// port and rate names, and the check made when the dialog is closed with OK (name and address
// clashes, the shared-link question, finding or creating the link).
#include "Modbus.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

// The dialog's input and output, with the values a new power supply starts from.
struct TPolaKonfig
{
    quint8 Adres = 1;
    QString NazwaUrzadzenia;
    TTypLacza Typ = tlMbRtuCom;
    quint32 PodgladOkres = 1000;
    quint32 TimeOut = 200;
    quint32 Przerwa = 0;
    quint8 Powtorz = 3;
    quint8 Port = 255;          // 0 = COM1 .. 254 = COM255, 255 = AUTO
    quint8 Parity = 2;          // 0 none, 1 odd, 2 even
    quint32 BaudRate = 0;       // 0 = AUTO
    // Only a default text for the field; nothing is contacted before the user confirms.
    QString TcpAdres = QStringLiteral("192.168.1.100");
    quint16 TcpPortKom = 2101;
    quint16 TcpPortDiag = 2023;

    // The link fields as one value (a type the combo does not offer is taken as serial), and
    // back from a link's value.
    TKonfigLacza KonfigLacza() const;
    void UstawLacze(const TKonfigLacza &AKonfig);
};

// One power supply of the workspace as the checks see it.
struct TOpisZasilacza
{
    const void *Okno = nullptr;      // its window; the dialog's owner is left out of the checks
    QString Nazwa;                   // the window's caption
    const TMbLacze *Lacze = nullptr; // the link its device is attached to
    quint8 Adres = 0;
};
using TListaZasilaczy = QVector<TOpisZasilacza>;

namespace ModbusKonfig {

inline constexpr quint8 KPortAuto = 255;
inline constexpr int KTimeOutCom = 200;   // set when the user switches the type to serial
inline constexpr int KTimeOutTcp = 1000;  // ... and to TCP

// "AUTO" for 255, else "COM" + (APort + 1): the plain name used in captions and messages.
QString NazwaPortu(quint8 APort);
// The port number of a list item: 255 for "AUTO", else the number after "COM" (up to three
// digits) minus 1; nothing for a text that names no port.
std::optional<quint8> NumerPortu(const QString &ANazwa);
// The rate items of the dialog in their order.
QStringList PozycjeSzybkosci();
// 0 for "AUTO", else the number (0 when the text is not one).
quint32 SzybkoscZTekstu(const QString &ATekst);
QString TekstSzybkosci(quint32 ABaudRate);

// The port numbers offered and whether they changed since the list was last built.
class TZbiorPortow
{
public:
    // AUTO, the ports of the live links and the ports present on the computer.
    void SzukajPortow(const TZbiorCom &AZajete, const TZbiorCom &AObecne);
    const TZbiorCom &ZbiorCom() const { return FZbiorCom; }
    bool ZmianaZbiorCom() const { return FZmianaZbiorCom; }

    struct TLista
    {
        QStringList Nazwy; // "AUTO", then COM names ascending
        int Wybor = -1;    // item whose name equals the remembered one, -1 when none
    };
    // Only when the set changed since the last build: clears the flag and returns the new
    // list with the item named AWybrany selected.
    std::optional<TLista> Przebuduj(const QString &AWybrany);

private:
    TZbiorCom FZbiorCom;
    bool FZmianaZbiorCom = true; // the first build always happens
};

// The texts the checks show (in the active language).
QString TekstKolizjiNazwy(const QString &ANazwa);
QString TekstKolizjiAdresu(quint8 AAdres, const QString &APolaczenie);
// The differing parameters of ALacze as the question lists them, without the final comma and
// blank; empty when the link already runs with the dialog's values.
QString RozneParametry(const TPolaKonfig &APola, const TMbLacze &ALacze);
// The whole question, lines separated by CR LF.
QString TekstPytania(const QString &ARozne, const QString &APolaczenie);

// How the dialog talks to the user while it checks.
struct TRozmowa
{
    std::function<void(const QString &)> Ostrzezenie;
    std::function<bool(const QString &)> Pytanie; // true = Yes
};

enum TWynikSprawdzenia {
    wsUtworzono,   // no live link: created, the dialog closes
    wsBezZmian,    // the link runs with these values: the dialog closes
    wsZmieniono,   // the user let the shared link take the new values: the dialog closes
    wsNazwa,       // name clash: stays open
    wsAdres,       // address clash: stays open
    wsOdmowa       // the user kept the shared link as it is: stays open
};
inline bool Zamknij(TWynikSprawdzenia AWynik) { return AWynik <= wsZmieniono; }

// The check on OK. AWladca's own entry in AZasilacze is left out. On a closing result,
// ALacze (when given) receives the live link of the entries.
TWynikSprawdzenia Sprawdz(const TPolaKonfig &APola, const TListaZasilaczy &AZasilacze, const void *AWladca,
                          TMbMaster &AMaster, const TMbLaczeEvent &AOnKoniec, const TRozmowa &ARozmowa,
                          TMbLacze **ALacze = nullptr);

// What a supply window's settings button fills the dialog with: the supply's name, address
// and preview period, and the parameters of the link its device hangs on (a serial link
// leaves the TCP fields at 2101/2023 with no address; a TCP link gives port 0, no parity and
// 115200 bit/s).
TPolaKonfig PolaZLacza(const QString &ANazwa, quint8 AAdres, quint32 APodgladOkres, const TMbLacze &ALacze);
// After OK for a new supply: attaches its device to the live link of the entries (serial by
// port, TCP by address and port). False when there is none.
bool Podlacz(TMbMaster &AMaster, TMbUrzadzenie *AUrzadzenie, const TPolaKonfig &APola);

} // namespace ModbusKonfig
