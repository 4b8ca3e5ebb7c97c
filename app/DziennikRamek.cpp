/*
 * Buffers a link's frames between two threads and turns them into log lines. Ramka appends and
 * Odbierz empties under one mutex, which guards FBufor and FPominiete. WpisRamki then makes an
 * entry from a frame and a wall-clock time such as CzasScienny gives, and the remaining functions
 * format that entry. The texts come from a cache in TekstyRamek that has no lock, so decoding must
 * stay on one thread.
 */
#include "DziennikRamek.h"

#include "StatystykaLacza.h"

#include "Jezyki.h"

#include <QCoreApplication>
#include <QDateTime>

void TDziennikRamek::Ramka(const TRamkaLacza &ARamka)
{
    std::lock_guard<std::mutex> l(FM);
    // A full buffer gives up its oldest frame, so the newest ones survive: 10003 frames without a
    // hand-over leave 10000 and a count of 3.
    if (FBufor.size() >= KLimit) {
        FBufor.pop_front();
        ++FPominiete;
    }
    FBufor.push_back(ARamka);
}

std::vector<TRamkaLacza> TDziennikRamek::Odbierz(quint64 *APominiete)
{
    std::deque<TRamkaLacza> b;
    quint64 p = 0;
    {
        // Swapping keeps the lock short, as the frames are moved into the result after it is
        // released. The count is taken and reset under the same lock, so it belongs to exactly
        // this batch.
        std::lock_guard<std::mutex> l(FM);
        b.swap(FBufor);
        p = FPominiete;
        FPominiete = 0;
    }
    if (APominiete)
        *APominiete = p;
    return {std::make_move_iterator(b.begin()), std::make_move_iterator(b.end())};
}

const Modbus::TTekstyRamek &TekstyRamek()
{
    // Built once per language: a busy line decodes thousands of frames.
    static int jezyk = -1;
    // Callers get a reference to this object, so the first call after a language change rewrites
    // the texts they hold.
    static Modbus::TTekstyRamek t;
    if (jezyk == JezykAktywny())
        return t;
    jezyk = JezykAktywny();
    const auto tr = [](const char *ATekst) { return QCoreApplication::translate("TDziennikRamek", ATekst); };
    t.Nic = tr("nic");
    t.Bajty = tr("bajtów: %1");
    t.Rozgloszenie = tr("rozgłoszenie");
    t.Adres = tr("adres %1");
    t.Wyjatek = tr("funkcja 0x%1, wyjątek");
    t.Czytaj = tr("odczyt %1 %2+%3");
    t.Holding = tr("holding");
    t.Input = tr("input");
    t.Zapisz = tr("zapis holding %1+%2");
    t.Odpowiedz = tr("odpowiedź na funkcję %1, bajtów danych: %2");
    t.Zapisano = tr("zapisano %1+%2");
    t.RekordyPamieci = tr("rekordy pamięci, bajtów: %1");
    t.CzytajRekordy = tr("odczyt rekordów pamięci");
    t.OdpowiedzTestu = tr("odpowiedź testu akumulatora");
    t.TestAkumulatora = tr("test akumulatora");
    t.HistoriaZasilacza = tr("historia zasilacza, bajtów: %1");
    t.CzytajHistorie = tr("odczyt historii zasilacza");
    t.Funkcja = tr("funkcja 0x%1");
    t.ZlyCrc = tr(", zły CRC");
    t.Wyjatki[0] = tr("niedozwolona funkcja");
    t.Wyjatki[1] = tr("niedozwolony adres danych");
    t.Wyjatki[2] = tr("niedozwolona wartość danych");
    t.Wyjatki[3] = tr("awaria urządzenia");
    t.Wyjatki[4] = tr("urządzenie zajęte");
    t.KodWyjatku = tr("kod %1");
    t.Werdykty[TRamkaLacza::wDobra] = tr("dobra");
    t.Werdykty[TRamkaLacza::wWyjatek] = tr("wyjątek");
    t.Werdykty[TRamkaLacza::wZlyCrc] = tr("błąd CRC");
    t.Werdykty[TRamkaLacza::wZlyAdres] = tr("zły adres");
    t.Werdykty[TRamkaLacza::wZlaDlugosc] = tr("zła długość");
    t.Werdykty[TRamkaLacza::wBrak] = tr("brak odpowiedzi");
    return t;
}

qint64 CzasScienny(quint64 ACzasUs)
{
    const qint64 teraz = QDateTime::currentMSecsSinceEpoch();
    // Only the stamp's age is used, because its clock has no fixed relation to wall time. A frame
    // 2500 µs old counts as 2 ms before now; setting the system clock in between shifts the
    // result.
    const qint64 wstecz = qint64((TStatystykaLacza::TerazUs() - std::min(ACzasUs, TStatystykaLacza::TerazUs())) / 1000);
    return teraz - wstecz;
}

TWpisRamki WpisRamki(const TRamkaLacza &R, qint64 ACzasMs)
{
    TWpisRamki w;
    w.CzasMs = ACzasMs;
    w.Rodzaj = R.Rodzaj;
    w.Werdykt = R.Werdykt;
    w.Powtorka = R.Powtorka;
    // Without the cast a byte such as 0xFA turns negative where char is signed, and LiniaRamki
    // shows a negative address as an empty field.
    w.Adres = R.Dane.isEmpty() ? -1 : quint8(R.Dane.at(0));
    w.Hex = QString::fromLatin1(R.Dane.toHex(' ').toUpper());
    switch (R.Rodzaj) {
    case TRamkaLacza::rWyslana:
        w.Opis = Modbus::OpisRamki(R.Dane, false, TekstyRamek());
        break;
    case TRamkaLacza::rOdebrana:
        w.Opis = Modbus::OpisRamki(R.Dane, true, TekstyRamek());
        break;
    case TRamkaLacza::rTimeOut:
        // A time-out may still carry the bytes that did arrive; they are decoded like an answer.
        w.Opis = R.Dane.isEmpty() ? QString() : Modbus::OpisRamki(R.Dane, true, TekstyRamek());
        break;
    case TRamkaLacza::rBladLacza:
        w.Opis = R.Opis;
        break;
    }
    return w;
}

QString KierunekRamki(const TWpisRamki &W)
{
    switch (W.Rodzaj) {
    case TRamkaLacza::rWyslana: return QStringLiteral("TX");
    case TRamkaLacza::rOdebrana:
    case TRamkaLacza::rTimeOut: return QStringLiteral("RX");
    case TRamkaLacza::rBladLacza: return QStringLiteral("ERR");
    }
    return {};
}

// The words are looked up at each call and follow a later language change, while Opis keeps the
// language in which WpisRamki decoded it.
QString WerdyktRamki(const TWpisRamki &W)
{
    if (W.Rodzaj == TRamkaLacza::rWyslana)
        return W.Powtorka ? QCoreApplication::translate("TDziennikRamek", "powtórzenie %1").arg(W.Powtorka) : QString();
    if (W.Rodzaj == TRamkaLacza::rBladLacza)
        return QCoreApplication::translate("TDziennikRamek", "błąd łącza");
    return Modbus::NazwaWerdyktu(W.Werdykt, TekstyRamek());
}

QString LiniaRamki(const TWpisRamki &W)
{
    const QString t = QDateTime::fromMSecsSinceEpoch(W.CzasMs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    // Missing values stay as empty fields, so the six columns keep their positions.
    return QStringList{t, KierunekRamki(W), W.Adres < 0 ? QString() : QString::number(W.Adres), W.Hex, W.Opis,
                       WerdyktRamki(W)}
        .join(QLatin1Char('\t'));
}
