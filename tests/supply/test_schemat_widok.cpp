// Renders both schematics in typical states to PNG files in the build directory
// (schemat/<name>.png) for a person to look at; asserts only what a render must give.
#include "Jezyki.h"
#include "SchematPodgladu.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Draws TSchematPodgladu, the widget around the TSchemat model, for a list of typical previews and
// sizes, saves the pictures and checks how the widget reacts to clicks, language changes and
// repeated updates. A scene goes through Uloz, Teksty, PokazWyjscia and RenderujStan, optionally a
// blink or stale step, and then Odswiez, which carries changes made in the model over to the child
// widgets. The active language is shared by the whole process, so the test that changes it has to
// set it back.
QString Katalog()
{
    // Falls back to the current directory when the variable is not set. The result of mkpath is
    // not checked here; a missing directory shows up later as a failed save.
    const QString bin = qEnvironmentVariable("VANTREL_BINARY_DIR", QDir::currentPath());
    QDir d(bin);
    d.mkpath(QStringLiteral("schemat"));
    return d.filePath(QStringLiteral("schemat"));
}

QString V(float AV) { return QString::asprintf("%.1fV", double(AV)); }

// The value texts the window writes from a preview (the window's own rules give them).
void Teksty(TSchematPodgladu &AS, const TPodglad &AP)
{
    // The value texts are written straight into the model, so they reach the screen at the next
    // Odswiez. The labels are enabled first because a stale display leaves them greyed.
    TSchemat &m = AS.Model();
    m.WlaczEtykietyWartosci();
    if (AP.TypZasilacza == tzGARNET) {
        m.UstawTekst(ePlUaku, V(AP.Uaku));
        m.UstawTekst(ePlUaux, V(AP.Uaux1));
        m.UstawTekst(ePlIaux, QString::asprintf("%.1fA", double(AP.Iaux)));
        // The current rating sits in the low 12 bits in hundredths of an ampere, and the division
        // drops the fraction: 500 gives 5A. The PP branch below uses the low 10 bits.
        m.UstawTekst(eLbTyp, QStringLiteral("%1 / %2A").arg(V(AP.WersjaU ? 27.6f : 13.8f)).arg((AP.Prad & 4095) / 100));
    } else {
        m.UstawTekst(ePlUcnvPP, QString::asprintf("%.0f°C", double(AP.Tpsu)));
        m.UstawTekst(ePlUakuPP, V(AP.Uaku));
        m.UstawTekst(ePlTakuPP, QString::asprintf("%.0f°C", double(AP.Taku)));
        // The same reading goes into two boxes, because the mz48V layout shows other elements than
        // the remaining ones; writing both avoids asking which is visible.
        m.UstawTekst(ePlTakuPP1, QString::asprintf("%.0f°C", double(AP.Taku)));
        m.UstawTekst(ePlRakuPP, QString::asprintf("%.2f\u03A9", double(AP.Raku1)));
        m.UstawTekst(ePlUaux1PP, V(AP.Uaux1));
        m.UstawTekst(ePlUaux2PP, V(AP.Uaux2));
        m.UstawTekst(ePlUaux2PP1, V(AP.Uaux2));
        m.UstawTekst(ePlIauxPP, QString::asprintf("%.1fA", double(AP.Iaux)));
        m.UstawTekst(ePlIauxPP1, QString::asprintf("%.1fA", double(AP.Iaux)));
        const QString u = AP.Mutacja == mz48V ? QStringLiteral("48V") : V(AP.WersjaU == 2 ? 54.0f : 27.6f);
        m.UstawTekst(eLbTypPP, QStringLiteral("%1 / %2A").arg(u).arg((AP.Prad & 1023) / 100));
    }
    m.UstawTestAku(AP.WejAC && !AP.WejTST);
}

// Filled by position, so the order of the members matters: a scene with a third value true is
// stale, and false, true means blinking. The name becomes part of the PNG file name.
struct TScena
{
    const char *Nazwa;
    TPodglad P;
    bool Nieaktualne = false;
    bool Mrugniecie = false;
};

TPodglad Garnet(TMutacjaZasilacza AM, quint16 AWersja)
{
    TPodglad p;
    p.TypZasilacza = tzGARNET;
    p.Mutacja = AM;
    p.WersjaPS = AWersja;
    p.WejAC = true;
    p.WyjEPS = p.WyjPSU = p.WyjAPS = true;
    // The hardware bits agree with the three outputs switched on above, so buttons and output
    // symbols tell the same story in the basic scenes.
    p.WySprzet = 0b111;
    p.Uaku = 13.6f;
    p.Uaux1 = 13.7f;
    p.Iaux = 1.2f;
    p.Prad = 500;
    p.AkuJest = p.TestJest = true;
    return p;
}

TPodglad Ember(TTypZasilacza AT, TMutacjaZasilacza AM, quint16 AWersja)
{
    TPodglad p;
    p.TypZasilacza = AT;
    p.Mutacja = AM;
    p.WersjaPS = AWersja;
    p.WejAC = true;
    p.Uac = 231.4f;
    p.WyjEPS = p.WyjPSU = p.WyjAPS = p.WyjALARM = true;
    p.WySprzet = 0b0111;
    // The voltage version must agree with the variant, or the thresholds for the battery bars
    // would not fit the 54.1 V set in the next line.
    p.WersjaU = AM == mz48V ? 2 : 1;
    p.Uaku = AM == mz48V ? 54.1f : 27.3f;
    p.Uaux1 = p.Uaux2 = AM == mz48V ? 54.0f : 27.4f;
    p.Iaux = 2.3f;
    p.Taku = 24;
    p.Tpsu = 41;
    p.Raku1 = 0.12f;
    p.Prad = 500;
    p.AkuJest = p.TestJest = p.WejAkuON = true;
    return p;
}

QVector<TScena> Sceny()
{
    // append stores a copy of p, so the variable can be changed and reused for the next scene, and
    // the alarm and blink scenes share exactly the same preview.
    QVector<TScena> s;
    s.append({"garnet_std_v20", Garnet(mzStd, 20)});
    TPodglad p = Garnet(mzStd, 31);
    p.WejAC = false;
    p.WyjEPS = false;
    p.Uaku = 12.2f;
    p.WejTAMPER = true;
    s.append({"garnet_std_v31_brak_sieci", p});
    p = Garnet(mzSterWy, 31);
    p.WySprzet = 0b101;
    p.WyjPSU = false;
    p.WejEXTI = true;
    p.BladAlarm = (1u << 2) | (1u << 8);
    s.append({"garnet_sterwy_v31_alarmy", p});
    s.append({"garnet_sterwy_v31_mrugniecie", p, false, true});
    s.append({"garnet_std_v31_nieaktualne", Garnet(mzStd, 31), true});

    s.append({"ember_std_v20", Ember(tzEMBER, mzStd, 20)});
    // Version 14 lies below 20, so this scene also shows the alarm output with the symbol that is
    // not a relay. Bit 10 turns the battery voltage blue.
    p = Ember(tzEMBER, mzStd, 14);
    p.WejAC = false;
    p.Uaku = 23.5f;
    p.Iaux = 1.4f;
    p.WyjALARM = false;
    p.BladAlarm = (1u << 10);
    s.append({"ember_std_v14_rozladowanie", p});
    p = Ember(tzEMBER, mzSterWy, 20);
    p.WySprzet = 0b1011;
    p.WyjEXTO = true;
    p.WyjAPS = false;
    p.WyjALARM = false;
    p.ImaxA = true;
    // Combines both blown fuses, the battery resistance and the mains fault, so that many red
    // elements appear in one picture.
    p.BladAlarm = (1u << 1) | (1u << 19) | (1u << 16) | (1u << 28);
    s.append({"ember_sterwy_v20_alarmy", p});
    s.append({"ember_sterwy_v20_mrugniecie", p, false, true});
    s.append({"ember_48v_v20", Ember(tzEMBER, mz48V, 20)});
    p = Ember(tzEMBERa, mzStd, 12);
    p.WejLB = true;
    p.Uaku = 26.2f;
    s.append({"embera_std_v12_lb", p});
    s.append({"embera_std_v12_nieaktualne", Ember(tzEMBERa, mzStd, 12), true});
    return s;
}

QImage Obraz(TSchematPodgladu &AS, qreal ADpr)
{
    // The image is created in device pixels and then given the ratio, so the widget still paints
    // in its logical size but with finer detail. A new QImage has undefined contents, hence the
    // white fill before rendering.
    QImage img(AS.size() * ADpr, QImage::Format_ARGB32);
    img.setDevicePixelRatio(ADpr);
    img.fill(Qt::white);
    AS.render(&img);
    return img;
}

} // namespace

TEST(SchematWidok, KazdaRodzinaDoPng)
{
    const QString kat = Katalog();
    const QSize rozmiary[] = {QSize(420, 304), QSize(1100, 800), QSize(300, 230)};
    const char *nazwy[] = {"projekt", "duzy", "maly"};
    for (const TScena &sc : Sceny()) {
        for (int r = 0; r < 3; ++r) {
            // A new widget for each size, so no state from the previous picture can show up in the
            // next.
            TSchematPodgladu s;
            s.resize(rozmiary[r]);
            s.Uloz(sc.P);
            Teksty(s, sc.P);
            s.PokazWyjscia(sc.P);
            s.RenderujStan(sc.P);
            // Blink and stale steps must come after RenderujStan, which would undo both.
            if (sc.Mrugniecie)
                s.FazaMrugania(sc.P);
            if (sc.Nieaktualne) {
                s.PokazNieaktualne(true);
                s.Model().UstawTekst(sc.P.TypZasilacza == tzGARNET ? ePlUaku : ePlUakuPP, QStringLiteral("-.-V"));
            }
            s.Odswiez();
            const TElement shown = s.Model().PokazanySchemat();
            // Stops the test when no drawing is shown, since the panel asked for below would not
            // exist.
            ASSERT_NE(shown, eBrak) << sc.Nazwa;
            const QRect g = s.Panel(shown)->geometry();
            EXPECT_TRUE(s.rect().contains(g)) << sc.Nazwa;
            for (qreal dpr : {1.0, 2.0}) {
                if (dpr == 2.0 && r == 2)
                    continue;
                const QImage img = Obraz(s, dpr);
                // the drawing's own background colour at its centre row, not the white fill
                EXPECT_NE(img.pixelColor(int(g.left() * dpr + 3), int(g.center().y() * dpr)), QColor(Qt::white));
                const QString plik = QStringLiteral("%1/%2_%3%4.png")
                                         .arg(kat, QString::fromLatin1(sc.Nazwa), QString::fromLatin1(nazwy[r]),
                                              dpr == 2.0 ? QStringLiteral("@2x") : QString());
                EXPECT_TRUE(img.save(plik)) << plik.toStdString();
            }
        }
    }
}

TEST(SchematWidok, PrzyciskiZglaszajaPolecenia)
{
    TSchematPodgladu s;
    s.resize(900, 660);
    TPodglad p = Ember(tzEMBER, mzSterWy, 20);
    p.DostepDoNastaw = true;
    s.Uloz(p);
    s.PokazWyjscia(p);
    s.RenderujStan(p);
    // The battery test button is not enabled by the preview calls above; the model has to be told
    // separately, followed by Odswiez.
    s.Model().UstawTestAku(true);
    s.Odswiez();
    QVector<int> wy;
    int ext = 0, test = 0;
    // The lambdas write to locals by reference, so clicks have to happen before this test ends.
    QObject::connect(&s, &TSchematPodgladu::WyjscieKlikniete, [&](int t) { wy.append(t); });
    QObject::connect(&s, &TSchematPodgladu::EXToKlikniete, [&] { ++ext; });
    QObject::connect(&s, &TSchematPodgladu::TestAkuKlikniety, [&] { ++test; });
    for (TElement b : {eBtnEPSPP, eBtnPSUPP, eBtnAPSPP, eBtnEXToPP, eBtnTestAkuPP}) {
        QPushButton *btn = s.Przycisk(b);
        ASSERT_NE(btn, nullptr);
        // The widget is never shown, so isVisible would be false; isVisibleTo asks whether the
        // button would appear if s did.
        EXPECT_TRUE(btn->isVisibleTo(&s));
        EXPECT_TRUE(btn->isEnabled());
        btn->click();
    }
    // Each output button reports its own number, in click order, while EXTo and the battery test
    // have separate signals and must not add to this list.
    EXPECT_EQ(wy, QVector<int>({0, 1, 2}));
    EXPECT_EQ(ext, 1);
    EXPECT_EQ(test, 1);
    EXPECT_EQ(s.Przycisk(eBtnEPSPP)->text(), QStringLiteral("wył."));

    // stale: buttons greyed and blank; a click on a disabled button does nothing
    s.PokazNieaktualne(true);
    // No Odswiez in between: PokazNieaktualne itself has to bring the greyed state to the buttons.
    EXPECT_FALSE(s.Przycisk(eBtnEPSPP)->isEnabled());
    EXPECT_TRUE(s.Przycisk(eBtnEXToPP)->text().isEmpty());
    s.Przycisk(eBtnEPSPP)->click();
    EXPECT_EQ(wy.size(), 3);
}

TEST(SchematWidok, ZmianaJezykaPrzemianowujePrzyciski)
{
    TSchematPodgladu s;
    s.resize(420, 304);
    TPodglad p = Garnet(mzSterWy, 31);
    // With bit 0 alone set, EPS is on and PSU is off, so both captions are covered: off for EPS
    // and on for PSU.
    p.WySprzet = 0b001;
    p.WejAC = false;
    s.Uloz(p);
    s.PokazWyjscia(p);
    s.RenderujStan(p);
    ASSERT_TRUE(TJezyki::Instancja().UstawAktywny(2));
    EXPECT_TRUE(TJezyki::Instancja().DomenyJezyka(2).contains(QStringLiteral("schemat")));
    // The translator is in place at once, but the widget's captions change only after the posted
    // event has been processed below.
    EXPECT_EQ(QCoreApplication::translate("TSchemat", "BRAK!"), QStringLiteral("FAIL!"));
    QCoreApplication::processEvents();
    EXPECT_EQ(s.Przycisk(eBtnEPS)->text(), QStringLiteral("off"));
    EXPECT_EQ(s.Przycisk(eBtnPSU)->text(), QStringLiteral("on"));
    EXPECT_EQ(s.Model().E(ePlAC).Tekst, QStringLiteral("FAIL!"));
    // Sets the language back for tests that run later in the same process and compare Polish
    // captions.
    ASSERT_TRUE(TJezyki::Instancja().UstawAktywny(1));
    QCoreApplication::processEvents(); // the language change reaches windows as a posted event
    EXPECT_EQ(s.Przycisk(eBtnEPS)->text(), QStringLiteral("wył."));
    EXPECT_EQ(s.Model().E(ePlAC).Tekst, QStringLiteral("BRAK!"));
}

// A step that changes nothing in the model redraws nothing; a changed value redraws, and the
// picture shows it.
TEST(SchematWidok, OnlyAChangedModelIsRedrawn)
{
    TSchematPodgladu s;
    s.resize(900, 660);
    TPodglad p = Ember(tzEMBER, mzSterWy, 20);
    s.Uloz(p);
    Teksty(s, p);
    s.PokazWyjscia(p);
    s.RenderujStan(p);
    // Hidden widgets get no paint events, so the window must be shown and its first painting
    // finished before anything is counted.
    s.show();
    QCoreApplication::processEvents();
    struct TLicznik : QObject
    {
        int Malowania = 0;
        bool eventFilter(QObject *, QEvent *AEvent) override
        {
            Malowania += AEvent->type() == QEvent::Paint;
            // Returning false passes the event on, so the panels still paint while being counted.
            return false;
        }
    } licznik;
    // (A grab paints too: taken before the counting starts.)
    const QImage przed = s.grab().toImage();
    // Clears out events left over from the grab, so they are not counted against the steps below.
    QCoreApplication::processEvents();
    for (QWidget *w : s.findChildren<TPanelSchematu *>())
        w->installEventFilter(&licznik);
    s.RenderujStan(p);
    s.PokazWyjscia(p);
    s.Odswiez();
    // Repaints are requested as posted events; without this call the count would be 0 even if a
    // redraw had been ordered.
    QCoreApplication::processEvents();
    EXPECT_EQ(licznik.Malowania, 0);
    // Differs from the 27.3V written by Teksty, so the model really changes. Setting the same text
    // again would prove nothing.
    s.Model().UstawTekst(ePlUakuPP, V(12.5f));
    s.Odswiez();
    QCoreApplication::processEvents();
    EXPECT_GT(licznik.Malowania, 0);
    for (QWidget *w : s.findChildren<TPanelSchematu *>())
        w->removeEventFilter(&licznik);
    EXPECT_NE(s.grab().toImage(), przed);
}
