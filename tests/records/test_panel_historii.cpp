// The Historia tab's widgets over a download from a test panel; rendered to PNG.
#include "PanelHistorii.h"
#include "PanelTestowy.h"
#include "Pobieranie.h"
#include "TabeleHistorii.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableView>
#include <QToolButton>
#include <QTest>
#include <QTranslator>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Pictures go to the directory the environment names, or to the temporary one. They are there to
// be looked at; no test compares them.
QString Wyjscie(const QString &ANazwa)
{
    const QString Dir = qEnvironmentVariable("VANTREL_BINARY_DIR", QDir::tempPath());
    return Dir + QLatin1Char('/') + ANazwa;
}

// Fills the test panel with 300 events an hour apart, in a cycle of 12 codes, so each code occurs
// 25 times. The row counts expected after filtering rest on these numbers.
void Wypelnij(TPanelTestowy &APanel)
{
    const quint8 Kody[] = {1, 71, 5, 75, 2, 32, 72, 80, 65, 10, 77, 19};
    for (int r = 0; r < 300; ++r) {
        TRejestracjaPP P;
        P.Sekunda = 800000000u + 3600u * quint32(r);
        P.TypWpisu = Kody[r % 12];
        P.WeWy = quint8(0x47 ^ (r & 0x40));
        P.UacSr = 150;
        P.Uaux1Sr = quint8(190 + r % 7);
        P.Uaux2Sr = 110;
        P.IauxSr = quint8(12 + r % 5);
        P.UakuSr = 188;
        P.TakuSr = 123;
        P.Raku = 35;
        P.Ucnv = 200;
        // The cell is used to build a complete record: the fields are written first, then the
        // checksum over them, and the copy comes last so that it carries both. The cell's first
        // two bytes are left out of what the panel stores.
        TRej R;
        P.Zapisz(R.Cialo());
        R.UstawCrc();
        std::copy(R.Bajty.begin() + 2, R.Bajty.end(), APanel.Zdarzenia[std::size_t(r)].begin());
    }
    // An index, not a count: events 0 to 299 are filled.
    APanel.OstatniBlad = 299;
}

} // namespace

// Follows one panel from the download through filtering to the supply view. The steps build on
// each other: the filter needs the downloaded rows, and the supply download needs the view
// switched first.
TEST(PanelHistorii, DownloadShownFilteredAndRendered)
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    TPanelTestowy Panel(0x0114);
    Wypelnij(Panel);
    TTabeleHistorii Tabele;
    TPobieracz Pob(&Panel, &Tabele);
    TStanUrzadzenia Stan = Pob.Podglad();
    Stan.Prad = 0x0100;
    Pob.UstawPodglad(Stan);
    TPanelHistorii W(&Tabele, &Pob);
    W.resize(1200, 520);
    W.show();
    Pob.PageControlChange(zkHistoria);

    // The click returns with the download still under way, which is the moment to see the filter
    // locked. DoKonca then lets the panel answer until the download has ended.
    Pob.BtnPobierzHistorieClick();
    EXPECT_FALSE(W.CBxFiltr()->isEnabled());
    EXPECT_FALSE(W.BtnPobierzHistorie()->text().isEmpty());
    Panel.DoKonca();
    EXPECT_TRUE(W.CBxFiltr()->isEnabled());
    EXPECT_EQ(W.LbHistoriaPostep()->text(), "100%");
    EXPECT_EQ(W.CBxFiltr()->count(), 41);
    EXPECT_TRUE(W.DBGridHistoriaLCD()->isVisibleTo(&W));
    EXPECT_FALSE(W.DBGridHistoriaPS()->isVisibleTo(&W));
    // Which columns are shown depends on the device: the download has to leave these two hidden
    // and the next one visible.
    EXPECT_TRUE(W.DBGridHistoriaLCD()->isColumnHidden(plBladAlarm));
    EXPECT_TRUE(W.DBGridHistoriaLCD()->isColumnHidden(plUaux1Sr));
    EXPECT_FALSE(W.DBGridHistoriaLCD()->isColumnHidden(plRaku));
    EXPECT_EQ(W.DBGridHistoriaLCD()->model()->rowCount(), 300);
    EXPECT_TRUE(W.BtnHistInfo()->isEnabled());

    W.grab().save(Wyjscie("records_panel_historii.png"));

    W.CBxFiltr()->setCurrentIndex(2); // F02 AUX1/AUX2: codes 2 and 32
    // Codes 2 and 32 each occur 25 times among the 300 events, which makes 50 rows.
    EXPECT_EQ(W.DBGridHistoriaLCD()->model()->rowCount(), 50);
    W.grab().save(Wyjscie("records_panel_historii_filtr.png"));

    // The supply view.
    for (int i = 0; i < 30; ++i) {
        // Each entry takes 8 bytes. Thirty are written, but the last byte is non-zero in the first
        // twelve alone, and the grid is expected to show just those 12 rows.
        auto *e = Panel.HistoriaPS.data() + 8 * i;
        e[0] = quint8(i % 2 ? 0x80 : 0); e[1] = quint8(7 * i);
        e[4] = 196; e[5] = 110; e[6] = quint8(10 + i);
        e[7] = i < 12 ? quint8(1 + i) : 0;
    }
    W.BtnHistoria()->click();
    EXPECT_FALSE(W.DBGridHistoriaLCD()->isVisibleTo(&W));
    EXPECT_TRUE(W.DBGridHistoriaPS()->isVisibleTo(&W));
    EXPECT_TRUE(W.BtnPobierzHistoriePS()->isVisibleTo(&W));
    W.BtnPobierzHistoriePS()->click();
    // This button is locked while its download runs, unlike the one for the event history, which
    // stays enabled so that it can stop the download.
    EXPECT_FALSE(W.BtnPobierzHistoriePS()->isEnabled());
    Panel.DoKonca();
    EXPECT_TRUE(W.BtnPobierzHistoriePS()->isEnabled());
    EXPECT_EQ(W.DBGridHistoriaPS()->model()->rowCount(), 12);
    EXPECT_TRUE(W.DBGridHistoriaPS()->isColumnHidden(ppBladAlarm));
    W.grab().save(Wyjscie("records_panel_historii_ps.png"));
    QLocale::setDefault(QLocale::c());
}

// Recaptioning rebuilds the texts of the filter list, which could easily reset the choice and with
// it the rows. Index and row count are noted beforehand and have to survive the switch.
TEST(PanelHistorii, LanguageChangeKeepsTheFilterAndRecaptions)
{
    TPanelTestowy Panel(0x0114);
    Wypelnij(Panel);
    TTabeleHistorii Tabele;
    TPobieracz Pob(&Panel, &Tabele);
    TPanelHistorii W(&Tabele, &Pob);
    Pob.BtnPobierzHistorieClick();
    Panel.DoKonca();
    W.CBxFiltr()->setCurrentIndex(3);
    const int Wiersze = W.DBGridHistoriaLCD()->model()->rowCount();

    // Two translators are needed because the captions and the event texts come from separate
    // files. Both stay alive for as long as they are installed.
    QTranslator Historia, Zdarzenia;
    ASSERT_TRUE(Historia.load(QStringLiteral(":/i18n/historia_en.qm")));
    ASSERT_TRUE(Zdarzenia.load(QStringLiteral(":/i18n/zdarzenia_en.qm")));
    QCoreApplication::installTranslator(&Historia);
    QCoreApplication::installTranslator(&Zdarzenia);
    // Widgets learn of a new translator through an event, so their texts change once the queue has
    // been worked off.
    QCoreApplication::processEvents();
    EXPECT_EQ(W.CBxFiltr()->itemText(0), "*all*");
    EXPECT_EQ(W.CBxFiltr()->currentIndex(), 3);
    EXPECT_EQ(W.DBGridHistoriaLCD()->model()->rowCount(), Wiersze);
    EXPECT_EQ(Tabele.MtHistoriaLCD()->Pole(plCzas).Naglowek, "Date and Time");
    EXPECT_EQ(Tabele.MtHistoriaLCD()->Pole(plTypWpisu).Naglowek, "Event description");
    // Checks merely that the cell is not empty, whatever its text: a filled cell becomes "x", an
    // empty one an empty string.
    EXPECT_EQ(Tabele.MtHistoriaLCD()->TekstPola(0, plWeAC).isEmpty() ? QString() : QStringLiteral("x"), "x");
    EXPECT_EQ(Tabele.MtHistoriaPS()->Pole(ppCzasOd).Naglowek, "Time from event");
    EXPECT_EQ(W.BtnPobierzHistorie()->text(), "Download history");
    W.resize(1200, 300);
    W.grab().save(Wyjscie("records_panel_historii_en.png"));
    // Taking the translators out is a language change as well, and the Polish texts built into the
    // code come back.
    QCoreApplication::removeTranslator(&Historia);
    QCoreApplication::removeTranslator(&Zdarzenia);
    QCoreApplication::processEvents();
    EXPECT_EQ(W.CBxFiltr()->itemText(0), "*wszystkie*");
}

TEST(PanelHistorii, DownloadButtonKeepsItsPlaceAndSizeWhileItStops)
{
    TPanelTestowy Panel(0x0114);
    Wypelnij(Panel);
    TTabeleHistorii Tabele;
    TPobieracz Pob(&Panel, &Tabele);
    TPanelHistorii W(&Tabele, &Pob);
    W.resize(1200, 400);
    // Shown and given its events first, so that the layout has settled and the rectangle read
    // below is the final one.
    W.show();
    Pob.PageControlChange(zkHistoria);
    QCoreApplication::processEvents();
    QToolButton *B = W.BtnPobierzHistorie();
    // Relative to the parent widget. The mouse click further down needs a point inside the button,
    // which is why the top left corner is taken off the centre there.
    const QRect Przed = B->geometry();
    const QString NapisPrzed = B->text();

    Pob.BtnPobierzHistorieClick();
    // A single answer keeps the download going, so the button is caught in its stop state.
    Panel.Odpowiedz();
    QCoreApplication::processEvents();
    // The stop state: another picture and caption, the same rectangle.
    EXPECT_NE(B->text(), NapisPrzed);
    EXPECT_EQ(B->geometry(), Przed);
    EXPECT_TRUE(B->isEnabled());
    // A second click where the first one landed stops the download.
    QTest::mouseClick(B, Qt::LeftButton, {}, Przed.center() - Przed.topLeft());
    // The click asks for a stop; the download comes to rest once the panel has given its
    // outstanding answers.
    Panel.DoKonca();
    QCoreApplication::processEvents();
    EXPECT_EQ(Pob.Pobiera(), pNic);
    EXPECT_EQ(B->text(), NapisPrzed);
    EXPECT_EQ(B->geometry(), Przed);
    // Tells a stopped download from a finished one, which would have brought all 300 rows.
    EXPECT_LT(Tabele.MtHistoriaLCD()->IloscWierszy(), 300);
}

// The hint has two sources: the description of the data while there is one, and the generic text
// otherwise. Each recaption has to ask again instead of putting the generic text back.
TEST(PanelHistorii, InfoHintIsTheDataDescriptionAfterEveryRecaption)
{
    TPanelTestowy Panel(0x0114);
    Wypelnij(Panel);
    TTabeleHistorii Tabele;
    TPobieracz Pob(&Panel, &Tabele);
    TPanelHistorii W(&Tabele, &Pob);
    EXPECT_EQ(W.BtnHistInfo()->toolTip(), QStringLiteral("Informacje o danych"));
    // The callback holds this string by reference, so clearing it later is enough to play the case
    // without data.
    QString Opis = QStringLiteral("Hala/Z7\nAdres: 7");
    W.OpisDanych = [&Opis] { return Opis; };
    W.BtnHistInfo()->setToolTip(Opis); // as the download's end sets it
    Pob.PageControlChange(zkHistoria);

    // The view switch to the supply side and back, and a language change.
    W.BtnHistoria()->click();
    EXPECT_EQ(W.BtnHistInfo()->toolTip(), Opis);
    W.BtnHistoria()->click();
    EXPECT_EQ(W.BtnHistInfo()->toolTip(), Opis);
    QTranslator Historia;
    ASSERT_TRUE(Historia.load(QStringLiteral(":/i18n/historia_en.qm")));
    QCoreApplication::installTranslator(&Historia);
    QCoreApplication::processEvents();
    EXPECT_EQ(W.BtnHistInfo()->toolTip(), Opis);
    // Without data the generic hint, in the language of the moment.
    Opis.clear();
    W.BtnHistoria()->click();
    // The translated hint alone could still be Polish if the translation were absent; the next
    // check rules that out.
    EXPECT_EQ(W.BtnHistInfo()->toolTip(), QCoreApplication::translate("TPanelHistorii", "Informacje o danych"));
    EXPECT_NE(W.BtnHistInfo()->toolTip(), QStringLiteral("Informacje o danych"));
    QCoreApplication::removeTranslator(&Historia);
    QCoreApplication::processEvents();
}

TEST(PanelHistorii, ALanguageChangeFitsTheColumnsOnceAndAHiddenGridWhenShown)
{
    TPanelTestowy Panel(0x0114);
    Wypelnij(Panel);
    TTabeleHistorii Tabele;
    TPobieracz Pob(&Panel, &Tabele);
    // The panel is a child here so that it can be hidden while its window stays open. The window
    // owns it, and being declared last it is destroyed before the tables and the downloader the
    // panel uses.
    QWidget Okno;
    auto *W = new TPanelHistorii(&Tabele, &Pob, &Okno);
    W->resize(1200, 400);
    Okno.resize(1200, 400);
    Okno.show();
    Pob.BtnPobierzHistorieClick();
    Panel.DoKonca();
    QCoreApplication::processEvents();
    QTableView *G = W->DBGridHistoriaLCD();
    // Every shown column at least as wide as its caption.
    const auto Miesci = [&] {
        const QFontMetrics M = G->horizontalHeader()->fontMetrics();
        for (int i = 0; i < Tabele.MtHistoriaLCD()->IloscPol(); ++i)
            if (!G->isColumnHidden(i) && G->columnWidth(i) < M.horizontalAdvance(Tabele.MtHistoriaLCD()->Pole(i).Naglowek) + 16)
                return false;
        return true;
    };
    ASSERT_TRUE(Miesci());

    // Shown: fitted to the new captions as soon as the events of the switch are handled.
    QTranslator Historia;
    ASSERT_TRUE(Historia.load(QStringLiteral(":/i18n/historia_en.qm")));
    QCoreApplication::installTranslator(&Historia);
    QCoreApplication::processEvents();
    // A second round, since handling the language change may itself queue the fitting of the
    // columns.
    QCoreApplication::processEvents();
    EXPECT_EQ(Tabele.MtHistoriaLCD()->Pole(plCzas).Naglowek, "Date and Time");
    EXPECT_TRUE(Miesci());

    // Hidden: the fit waits until the panel is seen again.
    W->hide();
    QCoreApplication::removeTranslator(&Historia);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // The caption changes although the panel is hidden; it is the width that may lag behind until
    // the panel is shown.
    EXPECT_EQ(Tabele.MtHistoriaLCD()->Pole(plCzas).Naglowek, "Data i czas");
    W->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Miesci());
    // The columns the family hides stay hidden through it all.
    EXPECT_TRUE(G->isColumnHidden(plBladAlarm));
}
