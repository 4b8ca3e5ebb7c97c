/*
 * Turns a text into a listening address and serves two GET pages from one embedded HTTP server.
 * ParsujAdres needs no object and yields the address and port in the form Slucha takes. The
 * constructor only sets up the routes; nothing can reach them until Slucha has opened a socket and
 * bound it to the server. Each /metrics request calls the snapshot function anew and is counted.
 */
#include "SerwerMetryk.h"

#include "Metryki.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QTcpServer>

// Both outputs are written only after host and port have passed, so a false return leaves them as
// they were. "[::1]:9100" has its closing bracket at 4: the host is "::1" and the port text starts
// at 6.
bool TSerwerMetryk::ParsujAdres(const QString &ATekst, QHostAddress &AAdres, quint16 &APort, QString *ABlad)
{
    QString host = QStringLiteral("127.0.0.1");
    QString port = ATekst.trimmed();
    if (port.startsWith(u'[')) {
        const int z = port.indexOf(u']');
        if (z < 0 || port.mid(z + 1, 1) != QLatin1String(":")) {
            if (ABlad)
                *ABlad = QStringLiteral("not an address: %1 (ADDR:PORT, [V6ADDR]:PORT or PORT)").arg(ATekst);
            return false;
        }
        host = port.mid(1, z - 1);
        port = port.mid(z + 2);
    } else if (const int d = port.lastIndexOf(u':'); d >= 0) {
        if (port.indexOf(u':') != d) {
            if (ABlad)
                *ABlad = QStringLiteral("an IPv6 address goes in brackets: [%1]:PORT").arg(port.left(d));
            return false;
        }
        // ":9100" has its colon at 0 and keeps the default host.
        if (d > 0)
            host = port.left(d);
        port = port.mid(d + 1);
    }
    // Port 0 passes: the system then picks a free one, which Slucha returns.
    bool ok = false;
    const uint p = port.toUInt(&ok);
    if (!ok || p > 65535) {
        if (ABlad)
            *ABlad = QStringLiteral("not a port number: %1").arg(port);
        return false;
    }
    QHostAddress a;
    // setAddress reads numeric addresses and resolves no names, so localhost is handled apart and
    // means IPv4 loopback.
    if (host == QLatin1String("localhost"))
        a = QHostAddress(QHostAddress::LocalHost);
    else if (!a.setAddress(host)) {
        if (ABlad)
            *ABlad = QStringLiteral("not an IP address: %1").arg(host);
        return false;
    }
    AAdres = a;
    APort = static_cast<quint16>(p);
    return true;
}

TSerwerMetryk::TSerwerMetryk(std::function<TMigawkaMonitora()> AMigawka, QObject *AParent)
    : QObject(AParent), FMigawka(std::move(AMigawka)), FSerwer(std::make_unique<QHttpServer>())
{
    FSerwer->route(QStringLiteral("/metrics"), QHttpServerRequest::Method::Get, [this](const QHttpServerRequest &) {
        ++FOdpytania;
        return QHttpServerResponse(QByteArray(Metryki::KTypTresci), Metryki::Renderuj(FMigawka()));
    });
    FSerwer->route(QStringLiteral("/"), QHttpServerRequest::Method::Get, [](const QHttpServerRequest &) {
        return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"),
                                   QByteArrayLiteral("<html><head><title>vantrel-monitor</title></head><body>"
                                                     "<p><a href=\"/metrics\">Metrics</a></p></body></html>\n"));
    });
}

// Defined here because unique_ptr needs the complete QHttpServer to delete it.
TSerwerMetryk::~TSerwerMetryk() = default;

quint16 TSerwerMetryk::Slucha(const QHostAddress &AAdres, quint16 APort, QString *ABlad)
{
    // Our own listening socket, so that the reason of a failure (port in use) can be told.
    auto *gniazdo = new QTcpServer(FSerwer.get());
    if (!gniazdo->listen(AAdres, APort)) {
        if (ABlad)
            *ABlad = QStringLiteral("cannot listen on %1:%2: %3").arg(AAdres.toString()).arg(APort).arg(gniazdo->errorString());
        delete gniazdo;
        return 0;
    }
    FSerwer->bind(gniazdo);
    return gniazdo->serverPort();
}
