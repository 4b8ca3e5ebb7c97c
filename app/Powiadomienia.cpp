/*
 * Watches each supply's state and sends a desktop notification when it gets worse. Stan compares
 * the new state with the remembered one and sends the call without waiting. The reply brings the
 * notification's id, which is stored with the supply's key, so that AkcjaWywolana can lead a click
 * back to it. Zapomnij removes the key from both tables.
 */
#include "Powiadomienia.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {
const QString KUsluga = QStringLiteral("org.freedesktop.Notifications");
const QString KSciezka = QStringLiteral("/org/freedesktop/Notifications");
constexpr int KLimitPowiadomien = 1000; // remembered ids; older clicks lead nowhere
} // namespace

TPowiadomienia::TPowiadomienia(const QDBusConnection &ABus, QObject *AParent) : QObject(AParent), FBus(ABus)
{
    if (FBus.isConnected())
        FBus.connect(KUsluga, KSciezka, KUsluga, QStringLiteral("ActionInvoked"), this,
                     SLOT(AkcjaWywolana(uint, QString)));
}

void TPowiadomienia::Stan(const void *AKlucz, const QString &ANazwa, TStanFloty AStan, const QString &APrzyczyna)
{
    const auto it = FStany.constFind(AKlucz);
    const TStanFloty byl = it == FStany.constEnd() ? TStanFloty::PodgladWyl : *it;
    // The state is stored even when nothing is sent, so switching notifications on later does not
    // announce old trouble. A supply seen for the first time counts as PodgladWyl and stays quiet,
    // even if it is already in Problem.
    FStany.insert(AKlucz, AStan);
    const bool milczy = AStan == TStanFloty::Nieaktualne || AStan == TStanFloty::BladLacza;
    // Ok, Problem, Nieaktualne in turn send two notifications; going from Nieaktualne to BladLacza
    // or back to Problem sends none.
    const bool wejscie = (byl == TStanFloty::Ok && (AStan == TStanFloty::Problem || milczy)) ||
                         (byl == TStanFloty::Problem && milczy);
    if (!wejscie || !FWlaczone || !FBus.isConnected())
        return;

    const QString tytul = tr("%1: %2").arg(ANazwa, TStanZasilaczaFloty::NazwaStanu(AStan));
    QString tresc = APrzyczyna;
    if (tresc.isEmpty())
        tresc = milczy ? tr("Zasilacz przestał odpowiadać.") : tr("Zasilacz zgłasza problem.");
    QDBusMessage m = QDBusMessage::createMethodCall(KUsluga, KSciezka, KUsluga, QStringLiteral("Notify"));
    QVariantMap wskazowki;
    // D-Bus checks argument types, so the casts matter: urgency is a byte, the replaced id an
    // unsigned int, the time-out a signed one.
    wskazowki.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(2)));
    wskazowki.insert(QStringLiteral("desktop-entry"), QStringLiteral("vantrel"));
    // The body may be read as markup, so characters such as < in the reason are escaped. The
    // action key "default" is the one AkcjaWywolana accepts.
    m << QStringLiteral("Vantrel") << uint(0) << QStringLiteral("vantrel") << tytul << tresc.toHtmlEscaped()
      << QStringList{QStringLiteral("default"), tr("Pokaż")} << wskazowki << int(-1);
    ++FWyslane;
    auto *w = new QDBusPendingCallWatcher(FBus.asyncCall(m), this);
    connect(w, &QDBusPendingCallWatcher::finished, this, [this, w, AKlucz] {
        w->deleteLater();
        // The supply may have been forgotten while the reply was on its way; storing its id then
        // would let a click lead to a dead key.
        const QDBusPendingReply<uint> r = *w;
        // No service (or a refusal): nothing to click.
        if (r.isError() || !FStany.contains(AKlucz))
            return;
        if (FKlucze.size() >= KLimitPowiadomien)
            FKlucze.clear();
        FKlucze.insert(r.value(), AKlucz);
    });
}

void TPowiadomienia::Zapomnij(const void *AKlucz)
{
    FStany.remove(AKlucz);
    for (auto it = FKlucze.begin(); it != FKlucze.end();)
        it = it.value() == AKlucz ? FKlucze.erase(it) : std::next(it);
}

void TPowiadomienia::AkcjaWywolana(uint AId, const QString &AAkcja)
{
    if (AAkcja != QLatin1String("default"))
        return;
    // Ids that are not in the table, such as those of other programs' notifications, are ignored.
    const auto it = FKlucze.constFind(AId);
    if (it != FKlucze.constEnd() && OnKlikniecie)
        OnKlikniecie(*it);
}
