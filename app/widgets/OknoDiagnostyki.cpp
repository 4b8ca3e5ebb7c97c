/*
 * Shows one link's traffic live: on each timer tick the window copies the link's statistics into
 * labels and the histogram, drains the frame log it shares with the link, turns the frames into
 * text rows and appends them to the table model, or parks them while the pause box is ticked. The
 * table, copying and saving all read through one filter proxy, so they agree on the rows shown.
 * The log is handed to the link at the end of construction and withdrawn in the destructor. If the
 * link dies first, the window stays usable with its last data. A function at the end keeps one
 * window per link.
 */
#include "OknoDiagnostyki.h"

#include <algorithm>

#include "Csv.h"
#include "MbLacze.h"
#include "PlikRejestracji.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <QDateTime>

namespace {

constexpr int KOkresOdswiezania = 250; // ms

// Turns microseconds into milliseconds with one decimal in the locale's format: 2500 becomes 2.5,
// or 2,5 where the comma is used.
QString Ms(quint64 AUs)
{
    return QLocale().toString(double(AUs) / 1000.0, 'f', 1);
}

} // namespace

// --- TModelRamek ---------------------------------------------------------------------------

TModelRamek::TModelRamek(QObject *AParent) : QAbstractTableModel(AParent) {}

// A valid parent is a cell, and cells of a flat table have no children, so the count there must be
// zero.
int TModelRamek::rowCount(const QModelIndex &AParent) const
{
    return AParent.isValid() ? 0 : int(FWpisy.size());
}

int TModelRamek::columnCount(const QModelIndex &AParent) const
{
    return AParent.isValid() ? 0 : kIlosc;
}

QVariant TModelRamek::data(const QModelIndex &AIndex, int ARola) const
{
    if (!AIndex.isValid() || AIndex.row() >= int(FWpisy.size()))
        return {};
    const TWpisRamki &w = FWpisy[std::size_t(AIndex.row())];
    if (ARola == Qt::DisplayRole) {
        switch (AIndex.column()) {
        case kCzas: return QDateTime::fromMSecsSinceEpoch(w.CzasMs).toString(QStringLiteral("HH:mm:ss.zzz"));
        case kKierunek: return KierunekRamki(w);
        // A negative address means the frame has none. Its cell stays empty, so the row disappears
        // as soon as an address filter is set.
        case kAdres: return w.Adres < 0 ? QString() : QString::number(w.Adres);
        case kRamka: return w.Hex;
        case kOpis: return w.Opis;
        case kWerdykt: return WerdyktRamki(w);
        }
    } else if (ARola == Qt::ForegroundRole && AIndex.column() == kWerdykt && w.Rodzaj != TRamkaLacza::rWyslana) {
        // Strong hues that read on light and dark grounds alike.
        if (w.Rodzaj == TRamkaLacza::rBladLacza || w.Werdykt == TRamkaLacza::wZlyCrc ||
            w.Werdykt == TRamkaLacza::wZlyAdres || w.Werdykt == TRamkaLacza::wZlaDlugosc)
            return QColor(0xE0, 0x40, 0x40);
        // Verdicts that match neither colour test fall through to the empty variant at the end,
        // which leaves the view's own palette colour.
        if (w.Werdykt == TRamkaLacza::wBrak || w.Werdykt == TRamkaLacza::wWyjatek)
            return QColor(0xD0, 0x80, 0x10);
    } else if (ARola == Qt::ToolTipRole && (AIndex.column() == kRamka || AIndex.column() == kOpis)) {
        // The whole frame and summary where the column cuts them.
        return AIndex.column() == kRamka ? w.Hex : w.Opis;
    } else if (ARola == Qt::FontRole && AIndex.column() == kRamka) {
        // Fixed pitch keeps the bytes of successive frames aligned under each other.
        return QFontDatabase::systemFont(QFontDatabase::FixedFont);
    }
    return {};
}

QVariant TModelRamek::headerData(int ASekcja, Qt::Orientation AOrientacja, int ARola) const
{
    if (AOrientacja != Qt::Horizontal || ARola != Qt::DisplayRole)
        return {};
    switch (ASekcja) {
    case kCzas: return tr("Czas");
    case kKierunek: return tr("Kierunek");
    case kAdres: return tr("Adres");
    case kRamka: return tr("Ramka");
    case kOpis: return tr("Opis");
    case kWerdykt: return tr("Wynik");
    }
    return {};
}

// Appends a batch and keeps only the newest rows up to the limit. If the limit were 100, with 90
// rows held and 30 arriving, rows 0 to 19 would go and the new ones would take rows 70 to 99. The
// entries are moved out of the batch, but its length is unchanged, so a caller that keeps the
// vector must clear it.
void TModelRamek::Dopisz(std::vector<TWpisRamki> &&AWpisy)
{
    // An empty batch would announce an insertion whose last row lies before its first, which Qt's
    // models do not allow.
    if (AWpisy.empty())
        return;
    const std::size_t limit = TDziennikRamek::KLimit;
    // A batch longer than the limit loses its own oldest entries first: with a limit of 100, a
    // batch of 130 starts at index 30.
    std::size_t od = AWpisy.size() > limit ? AWpisy.size() - limit : 0;
    const std::size_t nowe = AWpisy.size() - od;
    // Since the new rows number at most the limit, this excess can't be larger than the rows
    // already held, and the erase below stays in range.
    const std::size_t nadmiar = FWpisy.size() + nowe > limit ? FWpisy.size() + nowe - limit : 0;
    if (nadmiar) {
        // Both row numbers are inclusive, hence the minus one. Views must hear of the removal
        // before the container changes.
        beginRemoveRows({}, 0, int(nadmiar) - 1);
        FWpisy.erase(FWpisy.begin(), FWpisy.begin() + std::ptrdiff_t(nadmiar));
        endRemoveRows();
    }
    // The removal has already shortened the container, so its present size is the first new row.
    beginInsertRows({}, int(FWpisy.size()), int(FWpisy.size() + nowe) - 1);
    for (; od < AWpisy.size(); ++od)
        FWpisy.push_back(std::move(AWpisy[od]));
    endInsertRows();
}

void TModelRamek::Przetlumacz()
{
    // Captions are translated each time they are asked for, so telling the views to ask again is
    // enough.
    emit headerDataChanged(Qt::Horizontal, 0, kIlosc - 1);
}

// --- THistogramCzasow ----------------------------------------------------------------------

THistogramCzasow::THistogramCzasow(QWidget *AParent) : QWidget(AParent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void THistogramCzasow::Ustaw(const TStatystykaLacza::TKopia &AKopia)
{
    // Ticks that bring no new reply cost no repaint. The update only schedules painting, so
    // storing the copy after it still shows the new counts.
    if (AKopia.Kubelki != FKopia.Kubelki)
        update();
    FKopia = AKopia;
}

// Labels a bucket by its upper bound, held in microseconds: 50000 reads "≤50 ms" and 2000000 reads
// "≤2 s". The bucket past the last bound has no upper end and is labelled with ">" and that bound.
QString THistogramCzasow::Etykieta(std::size_t AKubelek)
{
    const auto &g = TStatystykaLacza::KGraniceUs;
    const auto opis = [](quint64 AUs) {
        return AUs >= 1'000'000 ? QStringLiteral("%1 s").arg(QLocale().toString(double(AUs) / 1e6))
                                : QStringLiteral("%1 ms").arg(AUs / 1000);
    };
    if (AKubelek < g.size())
        return QStringLiteral("≤") + opis(g[AKubelek]);
    return QStringLiteral(">") + opis(g.back());
}

QSize THistogramCzasow::sizeHint() const
{
    return {int(FKopia.Kubelki.size()) * 56, 150};
}

QSize THistogramCzasow::minimumSizeHint() const
{
    return {int(FKopia.Kubelki.size()) * 40, 110};
}

void THistogramCzasow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(font());
    const int n = int(FKopia.Kubelki.size());
    const int wysTekstu = fm.height();
    // Keeps one text line free above the bars, for the count over the tallest one, and one below
    // for the bucket labels.
    const QRect obszar = rect().adjusted(4, wysTekstu + 4, -4, -(wysTekstu + 6));
    quint64 max = 0;
    for (const quint64 k : FKopia.Kubelki)
        max = std::max(max, k);
    // The slot width stays fractional and is rounded only per bar, so rounding errors do not add
    // up across the widget.
    const double szer = double(obszar.width()) / n;
    const QColor slupek = palette().color(QPalette::Highlight);
    const QColor tekst = palette().color(QPalette::WindowText);
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(obszar.bottomLeft(), obszar.bottomRight());
    for (int i = 0; i < n; ++i) {
        const quint64 k = FKopia.Kubelki[std::size_t(i)];
        const int x = obszar.left() + int(i * szer);
        const int w = std::max(1, int(szer) - 6);
        // Bars are scaled to the fullest bucket: in an area 100 pixels high, a count of 5 against
        // a maximum of 20 gives 25. With every bucket empty the test avoids dividing by zero.
        const int h = max ? int(double(obszar.height()) * double(k) / double(max)) : 0;
        if (h > 0)
            p.fillRect(QRect(x + 3, obszar.bottom() - h + 1, w, h), slupek);
        p.setPen(tekst);
        // Tests the count and not the bar height, so a bucket too small to get a bar still shows
        // its number.
        if (k)
            p.drawText(QRect(x, obszar.bottom() - h - wysTekstu - 1, int(szer), wysTekstu), Qt::AlignCenter,
                       QString::number(k));
        p.drawText(QRect(x, obszar.bottom() + 3, int(szer), wysTekstu), Qt::AlignCenter, Etykieta(std::size_t(i)));
    }
}

// --- TOknoDiagnostyki ----------------------------------------------------------------------

TOknoDiagnostyki::TOknoDiagnostyki(TMbLacze *ALacze, QWidget *AParent)
    : QWidget(AParent, Qt::Window), FLacze(ALacze), FDziennik(std::make_shared<TDziennikRamek>())
{
    setObjectName(QStringLiteral("OknoDiagnostyki"));
    // Copied while the link is alive, because the title and the suggested file name are still
    // needed after it is gone.
    if (ALacze)
        FNazwa = ALacze->Konfig().Nazwa();

    auto *liczniki = new QGridLayout;
    liczniki->setHorizontalSpacing(14);
    int pole = 0;
    // Adds a caption and value pair, filling columns downwards, five to a column: pair 4 lands in
    // row 4, column 0, and pair 5 in row 0, column 2. The caption is left blank here and only
    // remembered in FOpisy for Przetlumacz to fill in.
    const auto licznik = [&](QLabel *&ALabel, const char *ANazwa) {
        auto *opis = new QLabel(this);
        ALabel = new QLabel(QStringLiteral("0"), this);
        ALabel->setObjectName(QString::fromLatin1(ANazwa));
        ALabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        ALabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont f = ALabel->font();
        f.setBold(true);
        ALabel->setFont(f);
        const int wiersz = pole % 5, kol = (pole / 5) * 2;
        liczniki->addWidget(opis, wiersz, kol);
        liczniki->addWidget(ALabel, wiersz, kol + 1);
        FOpisy.append(opis);
        ++pole;
    };
    // The order of these calls must match the caption list in Przetlumacz, which pairs texts with
    // labels by index alone.
    licznik(LbZapytania, "LbZapytania");
    licznik(LbOdpowiedzi, "LbOdpowiedzi");
    licznik(LbTimeOuty, "LbTimeOuty");
    licznik(LbBledyCrc, "LbBledyCrc");
    licznik(LbBledyAdresu, "LbBledyAdresu");
    licznik(LbWyjatki, "LbWyjatki");
    licznik(LbPowtorzenia, "LbPowtorzenia");
    licznik(LbBledyLacza, "LbBledyLacza");
    licznik(LbPolaczenia, "LbPolaczenia");
    // Column 4 holds no widget; it takes the spare width so that the pairs stay together on the
    // left.
    liczniki->setColumnStretch(4, 1);

    LbCzasy = new QLabel(this);
    LbCzasy->setObjectName(QStringLiteral("LbCzasy"));
    LbStan = new QLabel(this);
    LbStan->setObjectName(QStringLiteral("LbStan"));
    Histogram = new THistogramCzasow(this);
    Histogram->setObjectName(QStringLiteral("Histogram"));

    auto *gora = new QWidget(this);
    auto *ukladGora = new QVBoxLayout(gora);
    ukladGora->setContentsMargins(0, 0, 0, 0);
    ukladGora->addLayout(liczniki);
    ukladGora->addWidget(LbCzasy);
    ukladGora->addWidget(Histogram, 1);
    ukladGora->addWidget(LbStan);

    Model = new TModelRamek(this);
    Filtr = new QSortFilterProxyModel(this);
    Filtr->setSourceModel(Model);
    // The proxy matches the text of this column as displayed, which is why UstawFiltrAdresu builds
    // a text pattern.
    Filtr->setFilterKeyColumn(TModelRamek::kAdres);
    Tabela = new QTableView(this);
    Tabela->setObjectName(QStringLiteral("Tabela"));
    Tabela->setModel(Filtr);
    Tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabela->verticalHeader()->hide();
    Tabela->verticalHeader()->setDefaultSectionSize(Tabela->fontMetrics().height() + 4);
    Tabela->horizontalHeader()->setStretchLastSection(false);
    // This column takes whatever width is left, so Przetlumacz sets no width for it.
    Tabela->horizontalHeader()->setSectionResizeMode(TModelRamek::kOpis, QHeaderView::Stretch);
    Tabela->setWordWrap(false);

    CbPauza = new QCheckBox(this);
    CbPauza->setObjectName(QStringLiteral("CbPauza"));
    SeAdres = new QSpinBox(this);
    SeAdres->setObjectName(QStringLiteral("SeAdres"));
    // Zero is no device address here: it stands for "no filter" and is shown as a word through the
    // special value text.
    SeAdres->setRange(0, 247);
    BtnKopiuj = new QPushButton(this);
    BtnKopiuj->setObjectName(QStringLiteral("BtnKopiuj"));
    BtnZapisz = new QPushButton(this);
    BtnZapisz->setObjectName(QStringLiteral("BtnZapisz"));
    auto *lbAdres = new QLabel(this);
    lbAdres->setBuddy(SeAdres);
    // Must come after the nine counter captions, as its text is the tenth in Przetlumacz.
    FOpisy.append(lbAdres);

    auto *przyciski = new QHBoxLayout;
    przyciski->addWidget(CbPauza);
    przyciski->addSpacing(12);
    przyciski->addWidget(lbAdres);
    przyciski->addWidget(SeAdres);
    przyciski->addStretch(1);
    przyciski->addWidget(BtnKopiuj);
    przyciski->addWidget(BtnZapisz);

    auto *dol = new QWidget(this);
    auto *ukladDol = new QVBoxLayout(dol);
    ukladDol->setContentsMargins(0, 0, 0, 0);
    ukladDol->addLayout(przyciski);
    ukladDol->addWidget(Tabela, 1);

    auto *podzial = new QSplitter(Qt::Vertical, this);
    podzial->addWidget(gora);
    podzial->addWidget(dol);
    podzial->setStretchFactor(1, 1);
    podzial->setChildrenCollapsible(false);
    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(podzial);

    connect(CbPauza, &QCheckBox::toggled, this, [this](bool AP) { UstawPauze(AP); });
    connect(SeAdres, &QSpinBox::valueChanged, this, [this](int AA) { UstawFiltrAdresu(AA); });
    connect(BtnKopiuj, &QPushButton::clicked, this, [this] { Kopiuj(); });
    connect(BtnZapisz, &QPushButton::clicked, this, [this] { Zapisz(); });

    Timer = new QTimer(this);
    Timer->setInterval(KOkresOdswiezania);
    connect(Timer, &QTimer::timeout, this, [this] { Odswiez(); });
    Timer->start();

    // Needs every widget and the model in place, since it sets all texts and ends with a refresh.
    Przetlumacz();
    resize(900, 640);
    // The link starts to fill the log only now, when the window is ready to show it.
    if (FLacze)
        FLacze->UstawPodsluch(FDziennik);
    Odswiez();
}

TOknoDiagnostyki::~TOknoDiagnostyki()
{
    // The pointer clears itself when the link is destroyed, so a window that outlives its link has
    // nothing to detach.
    if (FLacze)
        FLacze->UstawPodsluch(nullptr);
}

QString TOknoDiagnostyki::NazwaLacza() const
{
    return FNazwa;
}

// Sets every translatable text and refits the columns. It runs once from the constructor and again
// on each language change, so it must stay repeatable.
void TOknoDiagnostyki::Przetlumacz()
{
    setWindowTitle(tr("Diagnostyka łącza %1").arg(NazwaLacza()));
    const QStringList opisy{tr("Zapytania:"),       tr("Dobre odpowiedzi:"), tr("Brak odpowiedzi:"),
                            tr("Błędy CRC:"),        tr("Zły adres:"),        tr("Odpowiedzi z wyjątkiem:"),
                            tr("Powtórzenia:"),      tr("Błędy łącza:"),      tr("Połączenia:"),
                            tr("Filtr adresu:")};
    // Stopping at the shorter list avoids an index error, but a caption added in only one place
    // would shift or lose texts.
    for (int i = 0; i < FOpisy.size() && i < opisy.size(); ++i)
        FOpisy[i]->setText(opisy[i]);
    SeAdres->setSpecialValueText(tr("wszystkie"));
    SeAdres->setMinimumWidth(SeAdres->fontMetrics().horizontalAdvance(SeAdres->specialValueText()) + 48);
    CbPauza->setText(tr("Wstrzymaj"));
    BtnKopiuj->setText(tr("Kopiuj"));
    BtnZapisz->setText(tr("Zapisz…"));
    Model->Przetlumacz();
    // Wide enough for the values and for the caption in the language shown (a cut "Addres" reads badly).
    const QFontMetrics fm = Tabela->fontMetrics(), fmn = Tabela->horizontalHeader()->fontMetrics();
    // Sample texts give the widths; "2470" leaves a digit to spare over the highest address, 247.
    // The frame column subtracts the 16 that the loop adds back, which makes 300, and the
    // verdict's 0 is replaced by the measured width.
    const std::pair<int, int> szerokosci[] = {{TModelRamek::kCzas, fm.horizontalAdvance(QStringLiteral("00:00:00.000"))},
                                              {TModelRamek::kKierunek, fm.horizontalAdvance(QStringLiteral("ERRWW"))},
                                              {TModelRamek::kAdres, fm.horizontalAdvance(QStringLiteral("2470"))},
                                              {TModelRamek::kRamka, 300 - 16},
                                              {TModelRamek::kWerdykt, 0}};
    int werdykt = 0; // the longest verdict of the language
    for (const QString &w : TekstyRamek().Werdykty)
        werdykt = std::max(werdykt, fm.horizontalAdvance(w));
    // The pair is copied, so changing the width here leaves the table of samples alone.
    for (auto [k, w] : szerokosci) {
        if (k == TModelRamek::kWerdykt)
            w = werdykt;
        const int naglowek = fmn.horizontalAdvance(Model->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString()) + 24;
        // The wider of content and heading wins: a content width of 90 becomes 106, but a heading
        // that needs 120 sets the column to 120.
        Tabela->setColumnWidth(k, std::max(w + 16, naglowek));
    }
    // The status and reply time lines are composed in Odswiez, so this translates them at once
    // instead of at the next tick.
    Odswiez();
}

void TOknoDiagnostyki::changeEvent(QEvent *AEvent)
{
    if (AEvent->type() == QEvent::LanguageChange)
        Przetlumacz();
    QWidget::changeEvent(AEvent);
}

void TOknoDiagnostyki::Odswiez()
{
    // With the link gone, only the status line changes; counters, histogram and table keep what
    // they last showed.
    if (!FLacze) {
        LbStan->setText(tr("Łącze zostało zamknięte; pokazane są jego ostatnie dane."));
    } else {
        // One copy feeds all the labels and the histogram, so they are not read from the link at
        // different moments.
        const TStatystykaLacza::TKopia s = FLacze->Statystyka().Kopia();
        const auto ustaw = [](QLabel *AL, quint64 AV) { AL->setText(QString::number(AV)); };
        ustaw(LbZapytania, s.Zapytania);
        ustaw(LbPowtorzenia, s.Powtorzenia);
        ustaw(LbOdpowiedzi, s.Odpowiedzi);
        ustaw(LbTimeOuty, s.TimeOuty);
        ustaw(LbBledyCrc, s.BledyCrc);
        ustaw(LbBledyAdresu, s.BledyAdresu);
        ustaw(LbWyjatki, s.Wyjatki);
        ustaw(LbBledyLacza, s.BledyLacza);
        ustaw(LbPolaczenia, s.Polaczenia);
        // Also guards the division for the mean: 4 replies totalling 10000 µs give 2500, shown as
        // 2.5 ms.
        if (s.Odpowiedzi)
            LbCzasy->setText(tr("Czas odpowiedzi: min %1 ms, średnio %2 ms, max %3 ms")
                                 .arg(Ms(s.MinUs), Ms(s.SumaUs / s.Odpowiedzi), Ms(s.MaxUs)));
        else
            LbCzasy->setText(tr("Czas odpowiedzi: jeszcze żadnej odpowiedzi"));
        Histogram->Ustaw(s);

        quint64 pominiete = 0;
        // The log is drained even during a pause, so the frames wait in this window and not in the
        // shared log.
        std::vector<TRamkaLacza> ramki = FDziennik->Odbierz(&pominiete);
        FPominiete += pominiete;
        std::vector<TWpisRamki> wpisy;
        wpisy.reserve(ramki.size());
        for (const TRamkaLacza &r : ramki)
            wpisy.push_back(WpisRamki(r, CzasScienny(r.CzasUs)));
        if (CbPauza->isChecked()) {
            for (TWpisRamki &w : wpisy)
                FWstrzymane.push_back(std::move(w));
            // Parked rows obey the same limit as the table, so a long pause can't grow memory
            // without end. The oldest go first and are added to the skipped count.
            if (FWstrzymane.size() > TDziennikRamek::KLimit) {
                const std::size_t n = FWstrzymane.size() - TDziennikRamek::KLimit;
                FPominiete += n;
                FWstrzymane.erase(FWstrzymane.begin(), FWstrzymane.begin() + std::ptrdiff_t(n));
            }
        } else if (!wpisy.empty()) {
            // Follows the newest frames unless the user scrolled up to read.
            const bool naDole = Tabela->verticalScrollBar()->value() >= Tabela->verticalScrollBar()->maximum();
            // The scroll position had to be read before this call, because new rows raise the
            // scroll bar's maximum and the view would no longer seem to be at the bottom.
            Model->Dopisz(std::move(wpisy));
            if (naDole)
                Tabela->scrollToBottom();
        }
        // The model's row count is used, so the figure includes rows that the address filter
        // hides.
        LbStan->setText(CbPauza->isChecked() ? tr("Dziennik wstrzymany; czekające ramki: %1.").arg(FWstrzymane.size())
                                             : tr("Ramki w dzienniku: %1 (najwyżej %2).").arg(Model->rowCount()).arg(TDziennikRamek::KLimit));
    }
}

// Serves both the check box and direct callers. When the box disagrees, only the box is changed,
// and its signal calls back with matching state, so the work below is done once.
void TOknoDiagnostyki::UstawPauze(bool APauza)
{
    if (CbPauza->isChecked() != APauza) {
        CbPauza->setChecked(APauza); // comes back here through toggled
        return;
    }
    // Parked frames must reach the model before the refresh below appends newer ones, or the log
    // would be out of order.
    if (!APauza && !FWstrzymane.empty()) {
        Model->Dopisz(std::move(FWstrzymane));
        // Dopisz moves the entries out through a reference and leaves the vector its length;
        // without clearing, hollow rows would be appended at the next resume.
        FWstrzymane.clear();
        Tabela->scrollToBottom();
    }
    Odswiez();
}

void TOknoDiagnostyki::UstawFiltrAdresu(int AAdres)
{
    if (SeAdres->value() != AAdres) {
        SeAdres->setValue(AAdres);
        return;
    }
    // The anchors make the match exact, so address 1 does not also show 12 or 21. An empty pattern
    // lets every row through, including those without an address.
    Filtr->setFilterRegularExpression(AAdres == 0 ? QString()
                                                  : QStringLiteral("^%1$").arg(AAdres));
}

// Walks the proxy's rows, so the lines come out filtered and in the order shown.
QStringList TOknoDiagnostyki::Linie(bool ATylkoZaznaczone) const
{
    QStringList l;
    const QItemSelectionModel *zaz = Tabela->selectionModel();
    for (int i = 0; i < Filtr->rowCount(); ++i) {
        const QModelIndex idx = Filtr->index(i, 0);
        if (ATylkoZaznaczone && !zaz->isRowSelected(i, {}))
            continue;
        // Proxy and model rows differ once a filter is set: the third row shown may be the
        // fortieth in the model.
        l.append(LiniaRamki(Model->Wpis(Filtr->mapToSource(idx).row())));
    }
    return l;
}

void TOknoDiagnostyki::Kopiuj()
{
    // Without a selection, everything shown is copied.
    const bool zaznaczone = Tabela->selectionModel()->hasSelection();
    const QStringList l = Linie(zaznaczone);
    // The last line also gets a line end, but an empty result stays an empty text and not a lone
    // newline.
    QApplication::clipboard()->setText(l.join(QLatin1Char('\n')) + (l.isEmpty() ? QString() : QStringLiteral("\n")));
}

// Writes every row shown, whatever the selection, unlike Kopiuj. On failure the user has already
// seen the message when false is returned.
bool TOknoDiagnostyki::ZapiszDo(const QString &APlik)
{
    const QStringList l = Linie(false);
    const TWynikPliku w = ZapiszCsv(APlik, l.join(QLatin1Char('\n')) + (l.isEmpty() ? QString() : QStringLiteral("\n")));
    if (!w.Ok()) {
        QMessageBox::warning(this, windowTitle(), w.Komunikat);
        return false;
    }
    return true;
}

QString TOknoDiagnostyki::WybierzPlik()
{
    QString nazwa = FNazwa;
    // Each character outside this set becomes an underscore, so a link named "linia 3/A" suggests
    // ramki-linia_3_A.txt and its slash is not taken for a directory.
    nazwa.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    return QFileDialog::getSaveFileName(this, windowTitle(), QStringLiteral("ramki-%1.txt").arg(nazwa),
                                        tr("Pliki tekstowe (*.txt);;Wszystkie pliki (*)"));
}

void TOknoDiagnostyki::Zapisz()
{
    const QString plik = WybierzPlik();
    // An empty name means the dialog was cancelled, and nothing is written.
    if (!plik.isEmpty())
        ZapiszDo(plik);
}

TOknoDiagnostyki *PokazDiagnostykeLacza(TMbLacze *ALacze, QWidget *AParent)
{
    if (!ALacze)
        return nullptr;
    // The guarded pointers turn null when a window is deleted, so entries of closed windows stay
    // in the table but are harmless to look up.
    static QHash<TMbLacze *, QPointer<TOknoDiagnostyki>> okna;
    QPointer<TOknoDiagnostyki> &o = okna[ALacze];
    // A link freed and another created at the same address: the old window is not its window.
    if (o && o->Lacze() != ALacze)
        o = nullptr;
    // Reached on first use, after the window was closed, or when a stale one was dropped above;
    // that stale window stays open with its last data.
    if (!o) {
        o = new TOknoDiagnostyki(ALacze, AParent);
        // Closing deletes the window, which detaches the log from the link through the destructor.
        o->setAttribute(Qt::WA_DeleteOnClose);
    }
    o->show();
    o->raise();
    o->activateWindow();
    return o;
}
