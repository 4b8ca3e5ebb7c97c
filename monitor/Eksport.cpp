/*
 * Ties the running monitor to its exporters. MigawkaZasilacza copies one supply's live state, and
 * MigawkaMonitora collects those copies and the links' counters. The metrics server asks for a
 * whole snapshot through a function handed over in Start, while MQTT is fed from here: by a timer,
 * by Zmiana at a change and by Przeladowano for removed supplies. Both paths read TMonitor by
 * reference, so it must outlive TEksport, whose destructor still publishes.
 */
#include "Eksport.h"

#include "Mqtt.h"
#include "SerwerMetryk.h"

#include "MbLacze.h"
#include "NumerWersji.h"
#include "PodgladZasilacza.h"

#include <QSet>

TMigawkaZasilacza MigawkaZasilacza(TZasilaczMonitora &AZ)
{
    const TWpisZasilacza &w = AZ.Wpis();
    const TPodgladZasilacza &p = AZ.Podglad();
    TMigawkaZasilacza m;
    m.Grupa = w.Grupa;
    m.Nazwa = w.Nazwa;
    m.Adres = w.Adres;
    m.Lacze = w.OpisLacza();
    m.Podglad = p.Podglad();
    m.BlokLCD = p.BlokLCD();
    // A known type is the mark of a decoded preview. Without one Aktualne stays false and the age
    // is -1; with one, 25 cycle steps give 2.5 seconds.
    m.Odczytany = m.Podglad.TypZasilacza != tzNieznany;
    m.Aktualne = m.Odczytany && p.Aktualne();
    m.JestLCD = p.JestLCD();
    m.Problem = (p.Status() & stProblem) != 0;
    const std::optional<bool> lacze = AZ.Stan().Lacze;
    // A link that has said nothing yet is no failure; a supply that is not connected is.
    m.LaczeBlad = !AZ.Podlaczony() || (lacze.has_value() && !*lacze);
    // The cycle counts 100 ms steps since the last reply.
    m.WiekDanych = m.Odczytany ? p.OdOdczytu() / 10.0 : -1;
    return m;
}

TMigawkaMonitora MigawkaMonitora(TMonitor &AM)
{
    TMigawkaMonitora m;
    m.Zasilacze.reserve(AM.Ilosc());
    QSet<const TMbLacze *> lacza;
    for (int i = 0; i < AM.Ilosc(); ++i) {
        TZasilaczMonitora *z = AM.Zasilacz(i);
        m.Zasilacze << MigawkaZasilacza(*z);
        const TMbLacze *l = z->Lacze();
        // Supplies can share a link. Its counters are taken once, under the first supply's
        // description, or the same series would appear twice.
        if (l && !lacza.contains(l)) {
            lacza.insert(l);
            m.Lacza << TMigawkaLacza{z->Wpis().OpisLacza(), l->Statystyka().Kopia()};
        }
    }
    return m;
}

TEksport::TEksport(TMonitor &AMonitor, QObject *AParent)
    : QObject(AParent), Wersja(QString::fromLatin1(NumerWersji())), FMonitor(AMonitor)
{
    FStart = QDateTime::currentMSecsSinceEpoch() / 1000.0;
    connect(&FZegarMqtt, &QTimer::timeout, this, &TEksport::PublikujStany);
}

TEksport::~TEksport()
{
    Zatrzymaj();
}

bool TEksport::Start(const TOpcje &AO, QString *ABlad)
{
    if (!AO.Metryki.isEmpty()) {
        QHostAddress adres;
        quint16 port = 0;
        if (!TSerwerMetryk::ParsujAdres(AO.Metryki, adres, port, ABlad))
            return false;
        // The server gets a function, not a snapshot, so each call sees the counters as they are
        // then.
        FSerwer = std::make_unique<TSerwerMetryk>([this] {
            TMigawkaMonitora m = MigawkaMonitora(FMonitor);
            m.Wersja = Wersja;
            m.CzasStartu = FStart;
            m.BledyMagazynu = FBledyMagazynu;
            m.PrzeladowaniaObszaru = FPrzeladowania;
            return m;
        });
        FPortMetryk = FSerwer->Slucha(adres, port, ABlad);
        if (FPortMetryk == 0)
            return false;
        if (!adres.isLoopback())
            emit Komunikat(QStringLiteral("metrics served on %1:%2, reachable from other machines")
                               .arg(adres.toString()).arg(FPortMetryk));
    }
    if (!AO.Mqtt.isEmpty()) {
        TMqtt::TUstawienia u;
        if (!TMqtt::Parsuj(AO.Mqtt, u, ABlad) || !TMqtt::CzytajPoswiadczenia(AO.MqttPoswiadczenia, u, ABlad))
            return false;
        u.Witryna = AO.Witryna;
        u.HomeAssistant = AO.HomeAssistant;
        FMqtt = std::make_unique<TMqtt>(u);
        // Connected before Start, so that messages sent while starting are passed on too.
        connect(FMqtt.get(), &TMqtt::Komunikat, this, &TEksport::Komunikat);
        if (!FMqtt->Start(ABlad))
            return false;
        FZegarMqtt.start(std::max(1, AO.MqttOkresS) * 1000);
    }
    return true;
}

void TEksport::Zatrzymaj()
{
    FZegarMqtt.stop();
    if (FMqtt) {
        // The last states must go out before the publisher is stopped.
        PublikujStany();
        FMqtt->Zatrzymaj();
    }
}

void TEksport::PublikujStany()
{
    if (!FMqtt)
        return;
    const QDateTime teraz = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < FMonitor.Ilosc(); ++i)
        FMqtt->Stan(MigawkaZasilacza(*FMonitor.Zasilacz(i)), teraz);
}

void TEksport::Zmiana(const TZdarzenieZmiany &AZ)
{
    if (!FMqtt)
        return;
    for (int i = 0; i < FMonitor.Ilosc(); ++i) {
        TZasilaczMonitora *z = FMonitor.Zasilacz(i);
        if (!(z->Wpis() == AZ.Zasilacz))
            continue;
        // The event and the state after it come from one snapshot and carry the change's own time,
        // so they agree.
        const TMigawkaZasilacza m = MigawkaZasilacza(*z);
        FMqtt->Zdarzenie(m, AZ.Zmiana.Co, AZ.Zmiana.Stara, AZ.Zmiana.Nowa, AZ.Czas);
        FMqtt->Stan(m, AZ.Czas);
        return;
    }
}

void TEksport::Przeladowano(const TMonitor::TRoznica &AR)
{
    // The first reading is the start, not a reload.
    if (FWczytany)
        ++FPrzeladowania;
    FWczytany = true;
    if (!FMqtt)
        return;
    for (const TWpisZasilacza &w : AR.Usuniete) {
        // The supply is already gone from the monitor, so only the fields that identify it are
        // filled.
        TMigawkaZasilacza m;
        m.Grupa = w.Grupa;
        m.Nazwa = w.Nazwa;
        m.Adres = w.Adres;
        m.Lacze = w.OpisLacza();
        FMqtt->Usun(m);
    }
}
