// A store writer in its own process, driven by the store tests:
//   store_pomocnik write PATH          writes samples of supply "A" without end; after each
//                                      flush prints "flushed N" (N samples known on disk)
//   store_pomocnik hold PATH           opens the store, prints "open" (or "refused: ...") and
//                                      holds it until stdin closes
//   store_pomocnik full PATH N MORE [QUEUE]
//                                      writes N samples, files limited to MORE bytes beyond
//                                      the largest file of the store;
//                                      prints "error: ..." when the store reports, then lifts
//                                      the limit, prints "resumed" and "flushed N", exits 0
#include "Store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Recent times: retention keeps them.
const qint64 Poczatek = QDateTime::currentMSecsSinceEpoch() - 30LL * 86400000;

TProbka Probka(qint64 AZas, qint64 AI)
{
    TProbka P;
    P.Zasilacz = AZas;
    P.Czas = QDateTime::fromMSecsSinceEpoch(Poczatek + AI * 60000, Qt::UTC);
    P.Wartosci[wpUaux1] = TMinSrMax{27.1, 27.2, 27.3};
    P.Wartosci[wpIaux] = TMinSrMax{1.0, 1.5, 2.0};
    P.Stan = quint32(AI & 0xff);
    P.Odczytow = 60;
    return P;
}

void Wypisz(const QByteArray &ATekst)
{
    std::fputs(ATekst.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool Czekaj(const std::function<bool()> &AW, int AMs)
{
    QElapsedTimer t;
    t.start();
    while (!AW()) {
        if (t.elapsed() > AMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList A = app.arguments();
    if (A.size() < 3)
        return 2;
    const QString Tryb = A[1], Sciezka = A[2];
    TStore S;
    QString Blad;
    TOpcjeStore O;
    O.OkresZapisuMs = 20;
    if (Tryb == QLatin1String("hold")) {
        if (!S.Otworz(Sciezka, O, &Blad)) {
            Wypisz("refused: " + Blad.toUtf8());
            return 1;
        }
        Wypisz("open");
        char c;
        while (::read(0, &c, 1) > 0) {
        }
        return 0;
    }
    if (Tryb == QLatin1String("write")) {
        if (!S.Otworz(Sciezka, O, &Blad)) {
            Wypisz("refused: " + Blad.toUtf8());
            return 1;
        }
        const qint64 Z = S.Zasilacz({QStringLiteral("G"), QStringLiteral("A"), 1, QStringLiteral("COM1"), {}});
        for (qint64 i = 0;; ++i) {
            S.DodajProbke(Probka(Z, i));
            S.DodajZmiane({0, Z, QDateTime::fromMSecsSinceEpoch(Poczatek + i * 60000, Qt::UTC), QStringLiteral("mains"),
                           QString::number(i), QString::number(i + 1)});
            if (i % 50 == 49 && S.Flush())
                Wypisz("flushed " + QByteArray::number(i + 1));
        }
    }
    if (Tryb == QLatin1String("full") && A.size() >= 5) {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails with EFBIG instead
        const int N = A[3].toInt();
        if (A.size() >= 6)
            O.MaksKolejki = A[5].toInt();
        if (!S.Otworz(Sciezka, O, &Blad)) {
            Wypisz("refused: " + Blad.toUtf8());
            return 1;
        }
        QString Zgloszenie;
        int Zgloszen = 0;
        bool Wznowiono = false;
        QObject::connect(&S, &TStore::BladZapisu, &app, [&](const QString &AK) {
            Zgloszenie = AK;
            ++Zgloszen;
        });
        QObject::connect(&S, &TStore::ZapisWznowiony, &app, [&] { Wznowiono = true; });
        const qint64 Z = S.Zasilacz({QStringLiteral("G"), QStringLiteral("A"), 1, QStringLiteral("COM1"), {}});
        S.Flush();
        rlimit L{};
        getrlimit(RLIMIT_FSIZE, &L);
        const rlimit Stary = L;
        const qint64 Jest = qMax(QFileInfo(Sciezka).size(), QFileInfo(Sciezka + QStringLiteral("-wal")).size());
        L.rlim_cur = rlim_t(Jest + A[4].toLongLong());
        setrlimit(RLIMIT_FSIZE, &L);
        for (int i = 0; i < N; ++i)
            S.DodajProbke(Probka(Z, i));
        if (!Czekaj([&] { return Zgloszen > 0; }, 60000)) {
            Wypisz("no error reported");
            return 3;
        }
        Wypisz("error: " + Zgloszenie.toUtf8());
        // More while the disk refuses: they wait in memory with the rest.
        for (int i = N; i < N + 10; ++i)
            S.DodajProbke(Probka(Z, i));
        Wypisz("queued " + QByteArray::number(S.Stan().WKolejce) + " dropped " + QByteArray::number(S.Stan().Odrzuconych));
        setrlimit(RLIMIT_FSIZE, &Stary);
        if (!Czekaj([&] { return Wznowiono; }, 60000)) {
            Wypisz("not resumed");
            return 4;
        }
        Wypisz("resumed");
        if (!S.Flush(30000))
            return 5;
        Wypisz("flushed " + QByteArray::number(N + 10 - S.Stan().Odrzuconych) + " reports " + QByteArray::number(Zgloszen));
        return 0;
    }
    return 2;
}
