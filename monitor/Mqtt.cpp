/*
 * Carries snapshots of supplies to an MQTT broker as JSON, through one libmosquitto client with
 * its own network thread. The static helpers check an address and fill a settings struct; Start
 * sets up the client from it, and Stan, Zdarzenie and Usun all send through Publikuj. That method
 * keeps the retained payloads in FZachowane, which PoPolaczeniu sends again from the network
 * thread, so FMutex guards the map and the status flags are atomic. Zatrzymaj ends the thread
 * before the client is destroyed.
 */
#include "Mqtt.h"

#include "Metryki.h"
#include "StatusPodgladu.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <mosquitto.h>
#include <unistd.h>

#include <mutex>
#include <thread>

namespace {

// The library is initialised once per process, however many TMqtt objects are started.
std::once_flag GInit;

// Bounds no real value reaches: a credentials file is two short lines.
constexpr qint64 KMaxPlikPoswiadczen = 4096;

// Whole seconds in UTC with a trailing Z: 14:05:09 at UTC+2 is written as 12:05:09Z.
QString Iso(const QDateTime &ACzas)
{
    return ACzas.toUTC().toString(Qt::ISODate);
}

// The unit is read out of the metric key itself; a key with none of these four parts yields an
// empty string.
QString Jednostka(const QString &AKlucz)
{
    if (AKlucz.contains(QLatin1String("_volts")))
        return QStringLiteral("V");
    if (AKlucz.contains(QLatin1String("_amperes")))
        return QStringLiteral("A");
    if (AKlucz.contains(QLatin1String("_ohms")))
        return QStringLiteral("Ω");
    if (AKlucz.contains(QLatin1String("_celsius")))
        return QStringLiteral("°C");
    return {};
}

// Resistance has no class here, so Odkrycie leaves device_class out for a key with "_ohms".
QString KlasaUrzadzenia(const QString &AKlucz)
{
    if (AKlucz.contains(QLatin1String("_volts")))
        return QStringLiteral("voltage");
    if (AKlucz.contains(QLatin1String("_amperes")))
        return QStringLiteral("current");
    if (AKlucz.contains(QLatin1String("_celsius")))
        return QStringLiteral("temperature");
    return {};
}

// Discovery ids allow only [A-Za-z0-9_-]: a digest of the supply's identity.
QString IdWezla(const QString &AWitryna, const TMigawkaZasilacza &AZ)
{
    // The newlines keep neighbouring fields apart: group "a" with name "bc" must not hash like
    // group "ab" with name "c". Address and link count too, so a supply moved to another address
    // gets a new node id.
    const QByteArray tozsamosc = (AWitryna + u'\n' + AZ.Grupa + u'\n' + AZ.Nazwa + u'\n'
                                  + QString::number(AZ.Adres) + u'\n' + AZ.Lacze).toUtf8();
    // 16 hex digits keep 64 bits of the digest, which makes an id of 24 characters with the
    // prefix.
    return QStringLiteral("vantrel_")
           + QString::fromLatin1(QCryptographicHash::hash(tozsamosc, QCryptographicHash::Sha1).toHex().left(16));
}

} // namespace

// AU is written only after all checks have passed, so a rejected address leaves the settings as
// they were.
bool TMqtt::Parsuj(const QString &AAdres, TUstawienia &AU, QString *ABlad)
{
    const QUrl u(AAdres, QUrl::StrictMode);
    const QString schemat = u.scheme().toLower();
    if (!u.isValid() || (schemat != QLatin1String("mqtt") && schemat != QLatin1String("mqtts")) || u.host().isEmpty()) {
        if (ABlad)
            *ABlad = QStringLiteral("not a broker address (mqtt://HOST[:PORT] or mqtts://HOST[:PORT]): %1").arg(AAdres);
        return false;
    }
    // Unlike the other messages, this one does not repeat the address, because here it holds a
    // user or password.
    if (!u.userInfo().isEmpty()) {
        if (ABlad)
            *ABlad = QStringLiteral("no user or password in the broker address: give them with --mqtt-credentials FILE "
                                    "or VANTREL_MQTT_USER / VANTREL_MQTT_PASSWORD");
        return false;
    }
    if (!u.path().isEmpty() && u.path() != QLatin1String("/")) {
        if (ABlad)
            *ABlad = QStringLiteral("the broker address takes no path: %1").arg(AAdres);
        return false;
    }
    AU.Tls = schemat == QLatin1String("mqtts");
    AU.Host = u.host();
    // The standard ports stand in when the address names none: 8883 with TLS, 1883 without.
    AU.Port = static_cast<quint16>(u.port(AU.Tls ? 8883 : 1883));
    return true;
}

bool TMqtt::CzytajPoswiadczenia(const QString &APlik, TUstawienia &AU, QString *ABlad)
{
    // With no file, unset variables are no error: the user stays empty and Start then connects
    // without a login. A file, by contrast, must name a user.
    if (APlik.isEmpty()) {
        AU.Uzytkownik = qEnvironmentVariable("VANTREL_MQTT_USER");
        AU.Haslo = qEnvironmentVariable("VANTREL_MQTT_PASSWORD");
        return true;
    }
    QFile f(APlik);
    if (!f.open(QIODevice::ReadOnly)) {
        if (ABlad)
            *ABlad = QStringLiteral("cannot read the credentials file %1: %2").arg(APlik, f.errorString());
        return false;
    }
    if (f.size() > KMaxPlikPoswiadczen) {
        if (ABlad)
            *ABlad = QStringLiteral("the credentials file %1 is too large for two lines").arg(APlik);
        return false;
    }
    const QList<QByteArray> linie = f.read(KMaxPlikPoswiadczen).split('\n');
    // A first line of blanks counts as no user. Otherwise spaces are kept, since they may belong
    // to the name, and only the carriage return of a CRLF file is removed.
    AU.Uzytkownik = linie.value(0).trimmed().isEmpty() ? QString() : QString::fromUtf8(linie.value(0)).remove(u'\r');
    // A missing second line gives an empty password, which Start passes on as none.
    AU.Haslo = QString::fromUtf8(linie.value(1)).remove(u'\r');
    if (AU.Uzytkownik.isEmpty()) {
        if (ABlad)
            *ABlad = QStringLiteral("the credentials file %1 has no user on its first line").arg(APlik);
        return false;
    }
    return true;
}

// Distinct names stay distinct topic levels, because '%' is itself encoded. For example "Hala 2/A"
// becomes "Hala%202%2FA", and a literal "%7E" becomes "%257E".
QString TMqtt::CzescTematu(const QString &ACzesc)
{
    if (ACzesc.isEmpty())
        return QStringLiteral("~");
    // "~" already stands for the empty level, so a name that is just a tilde has to be written
    // differently.
    if (ACzesc == QLatin1String("~"))
        return QStringLiteral("%7E");
    QString w;
    w.reserve(ACzesc.size());
    for (const QChar c : ACzesc) {
        const ushort u = c.unicode();
        // A slash would add a topic level, and '+' and '#' are wildcards that MQTT forbids in a
        // published topic.
        if (u == '/' || u == '+' || u == '#' || u == '%' || u == ' ' || u < 0x20 || u == 0x7F)
            w += QStringLiteral("%%1").arg(u, 2, 16, QLatin1Char('0')).toUpper();
        else
            w += c;
    }
    return w;
}

TMqtt::TMqtt(const TUstawienia &AU, QObject *AParent) : QObject(AParent), FU(AU) {}

// The network thread calls back into this object, so it must have ended before the client goes.
// Zatrzymaj does nothing after a failed Start, but a client created by then is still destroyed
// here.
TMqtt::~TMqtt()
{
    Zatrzymaj();
    if (FMosq)
        mosquitto_destroy(FMosq);
}

// One level below the site, while a supply's topics lie three levels below it, so no group or
// supply name can collide with the status.
QString TMqtt::TematStatusu() const
{
    return QStringLiteral("vantrel/%1/status").arg(CzescTematu(FU.Witryna));
}

// Only the common stem; the callers append "/state" or "/event". Both levels are encoded, so Usun
// arrives at the same topic as Stan as long as group and name are unchanged.
QString TMqtt::TematZasilacza(const TMigawkaZasilacza &AZ) const
{
    return QStringLiteral("vantrel/%1/%2/%3").arg(CzescTematu(FU.Witryna), CzescTematu(AZ.Grupa), CzescTematu(AZ.Nazwa));
}

bool TMqtt::Start(QString *ABlad)
{
    std::call_once(GInit, [] { mosquitto_lib_init(); });
    // The process id keeps two monitors of one site apart: a broker drops an existing client when
    // another connects with the same id.
    const QString id = FU.IdKlienta.isEmpty()
                           ? QStringLiteral("vantrel-monitor-%1-%2").arg(CzescTematu(FU.Witryna)).arg(::getpid())
                           : FU.IdKlienta;
    // True asks for a clean session, so the broker keeps nothing for this client between
    // connections. The last argument comes back as AObj in the callbacks.
    FMosq = mosquitto_new(id.toUtf8().constData(), true, this);
    if (!FMosq) {
        if (ABlad)
            *ABlad = QStringLiteral("cannot create the MQTT client");
        return false;
    }
    mosquitto_int_option(FMosq, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    mosquitto_connect_callback_set(FMosq, &TMqtt::CbPolaczenie);
    mosquitto_disconnect_callback_set(FMosq, &TMqtt::CbRozlaczenie);
    mosquitto_reconnect_delay_set(FMosq, 1, 60, true);  // 1 s doubling to a minute
    // The will, the login and TLS must all be set before connecting, since they take effect while
    // the connection is being made. The 7 is the length of "offline".
    const QByteArray will = TematStatusu().toUtf8();
    mosquitto_will_set(FMosq, will.constData(), 7, "offline", 1, true);
    if (!FU.Uzytkownik.isEmpty())
        mosquitto_username_pw_set(FMosq, FU.Uzytkownik.toUtf8().constData(),
                                  FU.Haslo.isEmpty() ? nullptr : FU.Haslo.toUtf8().constData());
    if (FU.Tls) {
        const QByteArray ca = FU.PlikCa.toLocal8Bit();
        // The library needs either a CA file or a CA directory; with no file given, the system's
        // certificate directory is used.
        const int rc = mosquitto_tls_set(FMosq, ca.isEmpty() ? nullptr : ca.constData(),
                                         ca.isEmpty() ? "/etc/ssl/certs" : nullptr, nullptr, nullptr, nullptr);
        if (rc != MOSQ_ERR_SUCCESS) {
            if (ABlad)
                *ABlad = QStringLiteral("TLS set-up failed: %1").arg(QString::fromUtf8(mosquitto_strerror(rc)));
            return false;
        }
    }
    // A broker that is not there yet is not an error: the network thread keeps trying.
    const int rc = mosquitto_connect_async(FMosq, FU.Host.toUtf8().constData(), FU.Port, FU.KeepAlive);
    // A system error such as a refused connection and a failed name lookup are left to the network
    // thread to retry. Other codes mean the call itself was not accepted, and repeating it would
    // not help.
    if (rc != MOSQ_ERR_SUCCESS && rc != MOSQ_ERR_ERRNO && rc != MOSQ_ERR_EAI) {
        if (ABlad)
            *ABlad = QStringLiteral("cannot connect to %1:%2: %3").arg(FU.Host).arg(FU.Port).arg(QString::fromUtf8(mosquitto_strerror(rc)));
        return false;
    }
    if (rc != MOSQ_ERR_SUCCESS)
        emit Komunikat(QStringLiteral("MQTT broker %1:%2 not reached yet (%3); retrying").arg(FU.Host).arg(FU.Port)
                           .arg(QString::fromUtf8(mosquitto_strerror(rc))));
    // From here on the callbacks can run, on the library's thread.
    if (mosquitto_loop_start(FMosq) != MOSQ_ERR_SUCCESS) {
        if (ABlad)
            *ABlad = QStringLiteral("cannot start the MQTT network thread");
        return false;
    }
    // Until this is set, Publikuj only stores retained messages; they reach the broker through
    // PoPolaczeniu.
    FPracuje.store(true);
    return true;
}

void TMqtt::Zatrzymaj()
{
    // The exchange lets just one call do the shutdown, so the destructor may repeat an explicit
    // stop. It also makes Publikuj stop handing messages to the library.
    if (!FMosq || !FPracuje.exchange(false))
        return;
    if (FPolaczony.load()) {
        int mid = 0;
        const QByteArray t = TematStatusu().toUtf8();
        // Published by hand because the broker discards the will on an orderly disconnect. The
        // wait below is at most 20 times 10 ms, so a stalled broker delays the exit by about 200
        // ms.
        mosquitto_publish(FMosq, &mid, t.constData(), 7, "offline", 1, true);
        // Give the network thread a moment to send it; a clean disconnect suppresses the will.
        for (int i = 0; i < 20 && mosquitto_want_write(FMosq); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The disconnect has to come first: loop_stop without force waits for the thread, which ends
    // only once the client has disconnected.
    mosquitto_disconnect(FMosq);
    mosquitto_loop_stop(FMosq, false);
    FPolaczony.store(false);
}

void TMqtt::CbPolaczenie(mosquitto *, void *AObj, int AKod)
{
    static_cast<TMqtt *>(AObj)->PoPolaczeniu(AKod);
}

void TMqtt::CbRozlaczenie(mosquitto *, void *AObj, int AKod)
{
    static_cast<TMqtt *>(AObj)->PoRozlaczeniu(AKod);
}

// On libmosquitto's thread.
void TMqtt::PoPolaczeniu(int AKod)
{
    // A refusal leaves FPolaczony false, so events go on being dropped.
    if (AKod != 0) {
        const QString t = QStringLiteral("MQTT broker %1:%2 refused the connection: %3")
                              .arg(FU.Host).arg(FU.Port).arg(QString::fromUtf8(mosquitto_connack_string(AKod)));
        // Queued, so that the signal is emitted on the thread this object lives in and not on the
        // network thread.
        QMetaObject::invokeMethod(this, [this, t] { emit Komunikat(t); }, Qt::QueuedConnection);
        return;
    }
    FPolaczony.store(true);
    const QByteArray st = TematStatusu().toUtf8();
    // Replaces the retained "offline" that the will may have left during the outage.
    mosquitto_publish(FMosq, nullptr, st.constData(), 6, "online", 1, true);
    QHash<QString, QByteArray> zachowane;
    {
        // Copied so that Publikuj on the main thread need not wait for the lock while the whole
        // set is sent.
        std::lock_guard<std::mutex> l(FMutex);
        zachowane = FZachowane;
    }
    for (auto it = zachowane.cbegin(); it != zachowane.cend(); ++it) {
        const QByteArray t = it.key().toUtf8();
        mosquitto_publish(FMosq, nullptr, t.constData(), int(it.value().size()), it.value().constData(), 1, true);
    }
    const QString t = QStringLiteral("MQTT connected to %1:%2").arg(FU.Host).arg(FU.Port);
    QMetaObject::invokeMethod(this, [this, t] { emit Komunikat(t); }, Qt::QueuedConnection);
}

void TMqtt::PoRozlaczeniu(int AKod)
{
    // The old value tells a lost connection from an attempt that never succeeded, which is not
    // reported. Code 0 is the disconnect requested by Zatrzymaj.
    const bool byl = FPolaczony.exchange(false);
    if (AKod == 0 || !byl)
        return;
    const QString t = QStringLiteral("MQTT connection to %1:%2 lost; reconnecting").arg(FU.Host).arg(FU.Port);
    QMetaObject::invokeMethod(this, [this, t] { emit Komunikat(t); }, Qt::QueuedConnection);
}

void TMqtt::Publikuj(const QString &ATemat, const QByteArray &ADane, bool AZachowaj)
{
    // The map is updated even when the client is not running, so that the next connection starts
    // with the latest state of each topic. An empty payload is a deletion and must not be sent
    // again.
    if (AZachowaj) {
        std::lock_guard<std::mutex> l(FMutex);
        if (ADane.isEmpty())
            FZachowane.remove(ATemat);
        else
            FZachowane.insert(ATemat, ADane);
    }
    if (!FMosq || !FPracuje.load())
        return;
    const QByteArray t = ATemat.toUtf8();
    // While disconnected libmosquitto queues QoS 1 messages itself; events older than the
    // outage are not worth it, the retained state is re-sent on reconnect anyway.
    if (!FPolaczony.load() && !AZachowaj)
        return;
    // Retained messages are handed over even while disconnected. This matters for a deletion,
    // which is no longer in FZachowane and so is not repeated on reconnect. The counter covers
    // messages the library accepted, not those confirmed by the broker.
    if (mosquitto_publish(FMosq, nullptr, t.constData(), int(ADane.size()), ADane.constData(), 1, AZachowaj) == MOSQ_ERR_SUCCESS)
        FWyslane.fetch_add(1);
}

QByteArray TMqtt::JsonStanu(const TMigawkaZasilacza &AZ, const QDateTime &ACzas)
{
    QJsonObject o;
    o[QStringLiteral("group")] = AZ.Grupa;
    o[QStringLiteral("name")] = AZ.Nazwa;
    o[QStringLiteral("address")] = AZ.Adres;
    o[QStringLiteral("link")] = AZ.Lacze;
    // Empty until a reply was decoded and the type is known.
    o[QStringLiteral("family")] = AZ.Odczytany && AZ.Podglad.TypZasilacza != tzNieznany ? NazwaRodziny(AZ.Podglad.TypZasilacza) : QString();
    o[QStringLiteral("fresh")] = AZ.Aktualne;
    o[QStringLiteral("link_error")] = AZ.LaczeBlad;
    // A negative age means there is no data yet and is written as null.
    o[QStringLiteral("data_age_seconds")] = AZ.WiekDanych >= 0 ? QJsonValue(AZ.WiekDanych) : QJsonValue();
    o[QStringLiteral("time")] = Iso(ACzas);
    QJsonObject flagi;
    for (const auto &f : Metryki::StanFlag(AZ))
        flagi[f.first] = f.second;
    o[QStringLiteral("flags")] = flagi;
    // The templates in Odkrycie look values and flags up by these same names, so a renamed object
    // or key must change in both places.
    QJsonObject wartosci;
    for (const Metryki::TPomiar &p : Metryki::Pomiary(AZ))
        wartosci[p.Klucz] = double(float(p.Wartosc));
    o[QStringLiteral("values")] = wartosci;
    // Without fresh data the key is absent, so a reader cannot take an old word for the current
    // one.
    if (AZ.Aktualne)
        o[QStringLiteral("alarm_word")] = double(AZ.Podglad.BladAlarm);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

void TMqtt::Stan(const TMigawkaZasilacza &AZ, const QDateTime &ACzas)
{
    // Tried at each state because the family may not be known at first; once the supply is
    // announced the call returns early.
    if (FU.HomeAssistant)
        Odkrycie(AZ);
    Publikuj(TematZasilacza(AZ) + QStringLiteral("/state"), JsonStanu(AZ, ACzas), true);
}

void TMqtt::Zdarzenie(const TMigawkaZasilacza &AZ, const QString &AZmiana, const QString &AStara,
                      const QString &ANowa, const QDateTime &ACzas)
{
    QJsonObject o;
    o[QStringLiteral("group")] = AZ.Grupa;
    o[QStringLiteral("name")] = AZ.Nazwa;
    o[QStringLiteral("address")] = AZ.Adres;
    o[QStringLiteral("link")] = AZ.Lacze;
    o[QStringLiteral("change")] = AZmiana;
    o[QStringLiteral("old")] = AStara;
    o[QStringLiteral("new")] = ANowa;
    o[QStringLiteral("time")] = Iso(ACzas);
    Publikuj(TematZasilacza(AZ) + QStringLiteral("/event"), QJsonDocument(o).toJson(QJsonDocument::Compact), false);
}

void TMqtt::Usun(const TMigawkaZasilacza &AZ)
{
    // An empty retained message deletes the retained one.
    Publikuj(TematZasilacza(AZ) + QStringLiteral("/state"), {}, true);
    // The topics are gathered first and cleared afterwards: Publikuj locks FMutex itself, which is
    // not recursive, and removes entries from the map being walked here.
    QStringList tematy;
    {
        std::lock_guard<std::mutex> l(FMutex);
        const QString wezel = IdWezla(FU.Witryna, AZ);
        for (auto it = FZachowane.cbegin(); it != FZachowane.cend(); ++it)
            if (it.key().contains(u'/' + wezel + u'/'))
                tematy << it.key();
        // Forgotten, so that the same supply is announced again if it returns.
        FOdkryte.remove(wezel);
    }
    for (const QString &t : tematy)
        Publikuj(t, {}, true);
}

void TMqtt::Odkrycie(const TMigawkaZasilacza &AZ)
{
    const QString wezel = IdWezla(FU.Witryna, AZ);
    {
        std::lock_guard<std::mutex> l(FMutex);
        // The set of sensors is fixed by the first announcement; measurements that appear later
        // are not added until Usun clears this mark.
        if (FOdkryte.value(wezel))
            return;
    }
    // Only once the family is known, so that the sensors fit the supply.
    const QVector<Metryki::TPomiar> pomiary = Metryki::Pomiary(AZ);
    if (pomiary.isEmpty())
        return;
    {
        std::lock_guard<std::mutex> l(FMutex);
        // The lock ends here because each Publikuj below takes it again. Marking once is enough,
        // as the configurations stay in FZachowane and follow each reconnect.
        FOdkryte.insert(wezel, true);
    }
    QJsonObject urzadzenie;
    // The shared identifier makes Home Assistant group all these sensors under one device.
    urzadzenie[QStringLiteral("identifiers")] = QJsonArray{wezel};
    urzadzenie[QStringLiteral("name")] = AZ.Grupa.isEmpty() ? AZ.Nazwa : AZ.Grupa + QStringLiteral(" / ") + AZ.Nazwa;
    urzadzenie[QStringLiteral("manufacturer")] = QStringLiteral("Vantrel");
    urzadzenie[QStringLiteral("model")] = NazwaRodziny(AZ.Podglad.TypZasilacza);
    const QString stan = TematZasilacza(AZ) + QStringLiteral("/state");
    for (const Metryki::TPomiar &p : pomiary) {
        QJsonObject c;
        c[QStringLiteral("name")] = p.Klucz;
        c[QStringLiteral("unique_id")] = wezel + u'_' + p.Klucz;
        c[QStringLiteral("state_topic")] = stan;
        c[QStringLiteral("value_template")] = QStringLiteral("{{ value_json['values']['%1'] }}").arg(p.Klucz);
        // Ties the sensors to the monitor's own status: its "online" and "offline" are the
        // payloads Home Assistant expects by default.
        c[QStringLiteral("availability_topic")] = TematStatusu();
        c[QStringLiteral("unit_of_measurement")] = Jednostka(p.Klucz);
        const QString klasa = KlasaUrzadzenia(p.Klucz);
        if (!klasa.isEmpty())
            c[QStringLiteral("device_class")] = klasa;
        c[QStringLiteral("state_class")] = QStringLiteral("measurement");
        c[QStringLiteral("device")] = urzadzenie;
        Publikuj(QStringLiteral("%1/sensor/%2/%3/config").arg(FU.PrefiksHA, wezel, p.Klucz),
                 QJsonDocument(c).toJson(QJsonDocument::Compact), true);
    }
    static const QPair<const char *, const char *> binarne[] = {
        {"mains", "power"}, {"trouble", "problem"}, {"battery_fault", "problem"}};
    for (const auto &[flaga, klasa] : binarne) {
        const QString f = QString::fromLatin1(flaga);
        QJsonObject c;
        c[QStringLiteral("name")] = f;
        c[QStringLiteral("unique_id")] = wezel + u'_' + f;
        c[QStringLiteral("state_topic")] = stan;
        // A binary sensor expects ON or OFF by default, so the JSON flag is translated in the
        // template.
        c[QStringLiteral("value_template")] =
            QStringLiteral("{{ 'ON' if value_json['flags']['%1'] else 'OFF' }}").arg(f);
        c[QStringLiteral("availability_topic")] = TematStatusu();
        c[QStringLiteral("device_class")] = QString::fromLatin1(klasa);
        c[QStringLiteral("device")] = urzadzenie;
        Publikuj(QStringLiteral("%1/binary_sensor/%2/%3/config").arg(FU.PrefiksHA, wezel, f),
                 QJsonDocument(c).toJson(QJsonDocument::Compact), true);
    }
}
