// The Wykresy and Historia tabs at the window's small sizes in every language: no button caption
// is cut, no button leaves the tab, and the chart panels never lie over one another.
#include "FormZasilacz.h"

#include "Jezyki.h"
#include "MbMaster.h"
#include "PanelHistorii.h"
#include "WykresyPanel.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QMainWindow>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// One form is taken through the language ids from jzPolski to 15, three window sizes and both
// tabs, and its real widget geometry is measured at each stop. The test switches language,
// resizes, selects the tab and lets pending events run before SprawdzPrzyciski examines the tab
// page and, on the chart tab, SprawdzPanele examines the docks. Messages carry language code, size
// and tab name, so one run can list several failing combinations. The two indices here are
// positions in PageControl and must follow its tab order.
constexpr int KZakladkaWykresy = 1;
constexpr int KZakladkaHistoria = 2;

// Captions cut in the middle are the symptom: a button narrower than it asks for elides its text.
void SprawdzPrzyciski(QWidget *AZakladka, const std::string &AGdzie)
{
    const QRect Obszar = AZakladka->rect();
    int Sprawdzone = 0;
    for (QToolButton *B : AZakladka->findChildren<QToolButton *>()) {
        // Without a visible caption there is nothing to cut, so such buttons are neither measured
        // nor counted.
        if (!B->isVisibleTo(AZakladka) || B->text().isEmpty() || B->toolButtonStyle() == Qt::ToolButtonIconOnly)
            continue;
        ++Sprawdzone;
        const std::string Kto = AGdzie + " " + B->objectName().toStdString() + " \"" + B->text().toStdString() + "\"";
        EXPECT_GE(B->width(), B->sizeHint().width()) << Kto;
        EXPECT_GE(B->width(), B->fontMetrics().horizontalAdvance(B->text())) << Kto;
        // A button may sit inside nested containers, so its corner is mapped to the tab's
        // coordinates before it is compared with Obszar.
        const QRect Miejsce(B->mapTo(AZakladka, QPoint(0, 0)), B->size());
        EXPECT_TRUE(Obszar.contains(Miejsce)) << Kto << " lies outside the tab";
    }
    // Guards against an empty pass: if the search found no captioned buttons, the loop above would
    // have checked nothing.
    EXPECT_GE(Sprawdzone, 2) << AGdzie;
}

void SprawdzPanele(TPanelWykresow *APanel, const std::string &AGdzie)
{
    std::vector<QDockWidget *> Widoczne;
    for (QDockWidget *D : APanel->DockSiteWykresy()->findChildren<QDockWidget *>())
        if (D->isVisibleTo(APanel))
            Widoczne.push_back(D);
    // A failure here leaves only this helper; the calling test goes on with the next combination.
    ASSERT_GE(Widoczne.size(), 2u) << AGdzie;
    for (size_t i = 0; i < Widoczne.size(); ++i) {
        QDockWidget *D = Widoczne[i];
        EXPECT_GE(D->height(), D->minimumSizeHint().height()) << AGdzie << " " << D->objectName().toStdString();
        EXPECT_GE(D->widget()->height(), D->widget()->minimumHeight()) << AGdzie << " " << D->objectName().toStdString();
        // Starting at i + 1 compares each pair once: three docks give 0-1, 0-2 and 1-2. The
        // rectangles are relative to the parent, so the docks must share one; edges that merely
        // touch do not intersect.
        for (size_t j = i + 1; j < Widoczne.size(); ++j)
            EXPECT_FALSE(D->geometry().intersects(Widoczne[j]->geometry()))
                << AGdzie << " " << D->objectName().toStdString() << " over " << Widoczne[j]->objectName().toStdString();
    }
}

} // namespace

TEST(UkladZakladek, CaptionsWholeAndChartsApartInEveryLanguageAndSize)
{
    TMbMaster M;
    {
        TFormZasilacz Okno(nullptr, &M, 1);
        Okno.PageControl->setTabVisible(KZakladkaWykresy, true);
        Okno.show();
        const QString Katalog = qEnvironmentVariable("VANTREL_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/okno_uklad");
        QDir().mkpath(Katalog);
        const QSize Rozmiary[] = {TFormZasilacz::KRozmiarMinimalny, QSize(520, 420), QSize(850, 700)};
        const QStringList DoObejrzenia = {QStringLiteral("pl"), QStringLiteral("en"), QStringLiteral("de"),
                                          QStringLiteral("el"), QStringLiteral("ru")};
        // A failed switch ends the test, since the sizes measured would belong to the previous
        // language.
        for (int j = jzPolski; j <= 15; ++j) {
            ASSERT_TRUE(TJezyki::Instancja().UstawAktywny(j)) << j;
            const QString Kod = QString::fromLatin1(Jezyk(j)->Kod);
            for (const QSize &R : Rozmiary) {
                Okno.resize(R);
                for (int z : {KZakladkaWykresy, KZakladkaHistoria}) {
                    Okno.PageControl->setTabVisible(KZakladkaWykresy, true);
                    Okno.PageControl->setCurrentIndex(z);
                    // Layout changes are carried out through posted events, so without this the
                    // helpers could measure the previous geometry.
                    QCoreApplication::processEvents();
                    const std::string Gdzie = Kod.toStdString() + " " + std::to_string(R.width()) + "x"
                                              + std::to_string(R.height()) + (z == KZakladkaWykresy ? " Wykresy" : " Historia");
                    SprawdzPrzyciski(Okno.PageControl->widget(z), Gdzie);
                    if (z == KZakladkaWykresy)
                        SprawdzPanele(Okno.PanelWykresow, Gdzie);
                    if (DoObejrzenia.contains(Kod) && R != TFormZasilacz::KRozmiarMinimalny)
                        Okno.grab().save(QStringLiteral("%1/%2_%3x%4_%5.png")
                                             .arg(Katalog, z == KZakladkaWykresy ? QStringLiteral("wykresy") : QStringLiteral("historia"))
                                             .arg(R.width())
                                             .arg(R.height())
                                             .arg(Kod));
                }
            }
        }
        // The language is held in a singleton shared by the process, so later tests start from
        // Polish again.
        TJezyki::Instancja().UstawAktywny(jzPolski);
    }
    M.ZatrzymajWszystko(5000);
}
