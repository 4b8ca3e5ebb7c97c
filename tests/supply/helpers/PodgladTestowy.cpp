/*
 * Drives the preview object P against the fake device U, with two fixed register images as the
 * data it can read. SetUp wires P's callbacks to lists and counters that a test inspects
 * afterwards. Uruchom switches the preview on if needed and repeats Krok, which ticks P once and
 * then answers what U has queued out of the same image.
 */
#include "PodgladTestowy.h"

QVector<quint16> RejestryGARNET(quint16 ASlowo0)
{
    QVector<quint16> r(38, 0);
    r[0] = ASlowo0;
    r[5] = 0x2000;                       // tamper closed, battery code 0
    r[6] = (1 << 1) | (1 << 7) | (1 << 9); // mains, battery on, PSU output
    r[8] = 1380;
    r[9] = 1366;
    r[10] = 1350;
    r[11] = 123;
    r[12] = 11; r[13] = 12; r[14] = 14; r[15] = 15;
    r[16] = 0x01F4;                      // 5 A, 12 V class
    r[17] = 0x0005;                      // test enabled, battery configured
    // The panel block begins at register 19, so its offset 18 is index 37, the last of the 38.
    r[19 + 18] = 23;                     // panel v2.3
    return r;
}

QVector<quint16> RejestryEMBER(quint16 ASlowo0)
{
    QVector<quint16> r(51, 0);
    r[0] = ASlowo0;
    r[5] = 0x2000 | 0x1000;              // tamper closed, settings accessible
    r[6] = (1 << 1) | (1 << 7) | (1 << 10);
    r[8] = 2750;
    r[9] = 2720;
    r[10] = 2710;
    r[11] = 150;
    r[12] = 2706;
    r[13] = 2760;
    r[14] = 35;
    r[15] = 23;
    r[16] = 45;                          // 0.45 ohm
    r[17] = 2301;                        // 230.1 V
    for (int i = 18; i <= 24; ++i)
        r[i] = quint16(100 + i);
    r[27] = 127;
    r[28] = 0x01F4;                      // 5 A, 24 V class
    r[29] = 0x0008;                      // buzzer
    r[32 + 18] = 31;                     // panel v3.1
    return r;
}

void PodgladFixture::SetUp()
{
    U.Okres = 100;
    P.OnInformacja = [this](const QString &t, bool m) { Informacje << t; InformacjeModalne << m; };
    P.OnOstrzezenie = [this](const QString &t, bool m) { Ostrzezenia << t; OstrzezeniaModalne << m; };
    P.OnRekonfiguracja = [this] { ++Rekonfiguracje; };
    P.OnRenderujStan = [this] { ++Renderowania; };
    P.OnMiganie = [this] { ++Migania; };
    P.OnZmiana = [this] { ++Odswiezenia; };
    P.OnStatus = [this] { ++Statusy; };
    P.OnNieaktualne = [this](bool p) { Nieaktualne << p; };
}

void PodgladFixture::Krok(const QVector<quint16> &ARejestry)
{
    P.Tick();
    // The queue is looked at again after each answer, so a request queued from inside a reply
    // handler is answered within the same step.
    while (!U.Oczekujace.empty())
        U.OdpowiedzZ(ARejestry);
}

void PodgladFixture::Uruchom(const QVector<quint16> &ARejestry, int AKroki)
{
    if (!P.PodgladWlaczony())
        P.ActPodgladExecute();
    // P.Start() is tested before each step, so the loop ends as soon as it turns false, even with
    // steps left.
    for (int i = 0; i < AKroki && P.Start(); ++i)
        Krok(ARejestry);
}
