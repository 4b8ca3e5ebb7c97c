/*
 * Shows all supplies in one sortable, filterable table. A timer, running while the widget is
 * visible, calls Odswiez, which gets the windows through the Zasilacze callback, samples each
 * link's quality, builds a fresh set of rows and hands it to the model. The proxy between model
 * and view then sorts by a numeric or text role and filters by text and state. Row texts are
 * translated while they are built, so a language change needs a refresh as well as new captions.
 */
#include "FormFlota.h"

#include "FormZasilacz.h"
#include "MbLacze.h"
#include "MbUrzadzenie.h"
#include "StatusPodgladu.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr int KOkresOdswiezania = 1000; // ms; the previews themselves come once a second
// Stands in a cell whose value is unknown or not current.
const QString KBrak = QStringLiteral("—");
} // namespace

// --- TModelFloty ---------------------------------------------------------------------------

TModelFloty::TModelFloty(QObject *AParent) : QAbstractTableModel(AParent) {}

int TModelFloty::rowCount(const QModelIndex &AParent) const
{
    // A valid parent would be a cell, and cells of a flat table have no children.
    return AParent.isValid() ? 0 : int(FWiersze.size());
}

int TModelFloty::columnCount(const QModelIndex &AParent) const
{
    return AParent.isValid() ? 0 : kIlosc;
}

// An invalid colour means no ground of its own: data() turns it into an empty variant and the view
// falls back to its palette.
QColor TModelFloty::Tlo(TStanFloty AStan)
{
    switch (AStan) {
    case TStanFloty::Ok: return {};
    case TStanFloty::Problem: return QColor(0xF4, 0xB6, 0xB0);
    case TStanFloty::BladLacza: return QColor(0xE8, 0x9A, 0xC8);
    case TStanFloty::Nieaktualne: return QColor(0xF6, 0xDE, 0x96);
    case TStanFloty::PodgladWyl: return QColor(0xCC, 0xCC, 0xCC);
    }
    return {};
}

QColor TModelFloty::Tekst(TStanFloty AStan)
{
    // A light ground of its own carries dark text, whatever the palette's text colour.
    return AStan == TStanFloty::Ok ? QColor() : QColor(0x10, 0x10, 0x10);
}

QVariant TModelFloty::data(const QModelIndex &AIndex, int ARola) const
{
    // An index past the last row gets an empty answer instead of reading outside the vector.
    if (!AIndex.isValid() || AIndex.row() >= FWiersze.size())
        return {};
    const TWierszFloty &w = FWiersze[AIndex.row()];
    const int k = AIndex.column();
    if (ARola == Qt::DisplayRole || ARola == Qt::ToolTipRole || ARola == KRolaSortowania) {
        if (ARola == KRolaSortowania) {
            // The columns from kUaku to kWiek must stay in the order of Liczby, since the offset
            // picks the number: kTemp is three past kUaku and reads Liczby[3].
            if (k >= kUaku && k <= kWiek)
                return w.Liczby[k - kUaku];
            if (k == kJakosc)
                return w.JakoscProcent;
            if (k == kStan) {
                // By weight: the worst first when sorted descending.
                switch (w.StanFloty) {
                case TStanFloty::BladLacza: return 4;
                case TStanFloty::Problem: return 3;
                case TStanFloty::Nieaktualne: return 2;
                case TStanFloty::PodgladWyl: return 1;
                case TStanFloty::Ok: return 0;
                }
            }
        }
        // Shared by display, tooltip and the text columns' sort role. The tooltip repeats the
        // cell, so a text cut off by a narrow column can still be read.
        switch (k) {
        case kGrupa: return w.Grupa;
        case kNazwa: return w.Nazwa;
        case kRodzina: return w.Rodzina;
        case kTabliczka: return w.Tabliczka;
        case kStan: return w.Stan;
        case kSiec: return w.Siec;
        case kUaku: return w.Uaku;
        case kRaku: return w.Raku;
        case kIwyj: return w.Iwyj;
        case kTemp: return w.Temp;
        case kWiek: return w.Wiek;
        case kJakosc: return w.Jakosc;
        }
    } else if (ARola == Qt::BackgroundRole) {
        const QColor c = Tlo(w.StanFloty);
        return c.isValid() ? QVariant(c) : QVariant();
    } else if (ARola == Qt::ForegroundRole) {
        const QColor c = Tekst(w.StanFloty);
        return c.isValid() ? QVariant(c) : QVariant();
    } else if (ARola == KRolaStanu) {
        // The same answer in every column, which lets the filter ask column 0.
        return int(w.StanFloty);
    } else if (ARola == Qt::TextAlignmentRole && k >= kUaku) {
        return int(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant TModelFloty::headerData(int ASekcja, Qt::Orientation AOrientacja, int ARola) const
{
    if (AOrientacja != Qt::Horizontal || ARola != Qt::DisplayRole)
        return {};
    switch (ASekcja) {
    case kGrupa: return tr("Grupa");
    case kNazwa: return tr("Nazwa");
    case kRodzina: return tr("Rodzina");
    case kTabliczka: return tr("Tabliczka");
    case kStan: return tr("Stan");
    case kSiec: return tr("Sieć");
    case kUaku: return tr("U aku");
    case kRaku: return tr("R aku");
    case kIwyj: return tr("I wyj");
    case kTemp: return tr("Temperatura");
    case kWiek: return tr("Wiek danych");
    case kJakosc: return tr("Jakość łącza");
    }
    return {};
}

// Takes over the new rows. With the same windows in the same order it only reports changed data,
// which keeps the user's selection and scroll position through the periodic refresh. A window
// added, removed or moved forces a model reset, which drops the selection.
void TModelFloty::Ustaw(QVector<TWierszFloty> &&AWiersze)
{
    bool teSame = AWiersze.size() == FWiersze.size();
    for (int i = 0; teSame && i < AWiersze.size(); ++i)
        teSame = AWiersze[i].Okno == FWiersze[i].Okno;
    if (teSame) {
        FWiersze = std::move(AWiersze);
        // With no rows the last index would be row -1, so an empty table reports nothing.
        if (!FWiersze.isEmpty())
            emit dataChanged(index(0, 0), index(int(FWiersze.size()) - 1, kIlosc - 1));
    } else {
        beginResetModel();
        FWiersze = std::move(AWiersze);
        endResetModel();
    }
}

// Only the headers are announced here; the cell texts are stored strings and change when the form
// builds new rows.
void TModelFloty::Przetlumacz()
{
    emit headerDataChanged(Qt::Horizontal, 0, kIlosc - 1);
}

// --- TFiltrFloty ---------------------------------------------------------------------------

void TFiltrFloty::UstawTekst(const QString &ATekst)
{
    // Trimming makes a filter of blanks count as no filter.
    FTekst = ATekst.trimmed();
    invalidateFilter();
}

void TFiltrFloty::UstawTylkoProblemy(bool ATylko)
{
    FTylkoProblemy = ATylko;
    invalidateFilter();
}

// A row has to pass both tests: the state test when only problems are wanted, then the text test.
bool TFiltrFloty::filterAcceptsRow(int AWiersz, const QModelIndex &ARodzic) const
{
    const QAbstractItemModel *m = sourceModel();
    if (FTylkoProblemy) {
        const auto s = TStanFloty(m->index(AWiersz, 0, ARodzic).data(TModelFloty::KRolaStanu).toInt());
        // A preview that is switched off does not count as a problem; stale data and link faults
        // do, and stay listed.
        if (s == TStanFloty::Ok || s == TStanFloty::PodgladWyl)
            return false;
    }
    if (FTekst.isEmpty())
        return true;
    // One matching column is enough, and the match ignores case. The readings are not searched.
    for (const int k : {TModelFloty::kGrupa, TModelFloty::kNazwa, TModelFloty::kRodzina, TModelFloty::kTabliczka,
                        TModelFloty::kStan})
        if (m->index(AWiersz, k, ARodzic).data().toString().contains(FTekst, Qt::CaseInsensitive))
            return true;
    return false;
}

// --- TFormFlota ----------------------------------------------------------------------------

TFormFlota::TFormFlota(QWidget *AParent) : QWidget(AParent), FZegar(std::make_unique<QElapsedTimer>())
{
    setObjectName(QStringLiteral("FormFlota"));
    // Gives the link samples a monotonic time base that clock changes cannot disturb.
    FZegar->start();
    EdFiltr = new QLineEdit(this);
    EdFiltr->setObjectName(QStringLiteral("EdFiltr"));
    EdFiltr->setClearButtonEnabled(true);
    CbProblemy = new QCheckBox(this);
    CbProblemy->setObjectName(QStringLiteral("CbProblemy"));
    BtnPodglad = new QPushButton(this);
    BtnPodglad->setObjectName(QStringLiteral("BtnPodglad"));

    Model = new TModelFloty(this);
    Filtr = new TFiltrFloty(this);
    Filtr->setSourceModel(Model);
    // Sorting on the displayed text would put "9" after "10"; this role supplies numbers where the
    // column has them.
    Filtr->setSortRole(TModelFloty::KRolaSortowania);
    Filtr->setSortCaseSensitivity(Qt::CaseInsensitive);
    // Rows are sorted and filtered again after each refresh, so a supply whose state changes moves
    // by itself.
    Filtr->setDynamicSortFilter(true);
    Tabela = new QTableView(this);
    Tabela->setObjectName(QStringLiteral("Tabela"));
    Tabela->setModel(Filtr);
    Tabela->setSortingEnabled(true);
    // Together with the weights in data() this puts the worst states on top at the start.
    Tabela->sortByColumn(TModelFloty::kStan, Qt::DescendingOrder);
    Tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabela->verticalHeader()->hide();
    Tabela->verticalHeader()->setDefaultSectionSize(Tabela->fontMetrics().height() + 6);
    Tabela->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Has to follow the call above, which sets all columns, and setModel, without which this
    // column would not exist yet.
    Tabela->horizontalHeader()->setSectionResizeMode(TModelFloty::kStan, QHeaderView::Stretch);
    Tabela->setWordWrap(false);

    auto *gora = new QHBoxLayout;
    gora->addWidget(EdFiltr, 1);
    gora->addWidget(CbProblemy);
    gora->addWidget(BtnPodglad);
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(4, 4, 4, 4);
    uklad->addLayout(gora);
    uklad->addWidget(Tabela, 1);

    connect(EdFiltr, &QLineEdit::textChanged, this, [this](const QString &AT) { Filtr->UstawTekst(AT); });
    connect(CbProblemy, &QCheckBox::toggled, this, [this](bool AT) { Filtr->UstawTylkoProblemy(AT); });
    connect(BtnPodglad, &QPushButton::clicked, this, [this] { PodgladWszystkich(); });
    // The clicked index is in the proxy's sorted order and must be mapped back before it can pick
    // a row. Okno is a guarded pointer and reads null once its window has been destroyed.
    connect(Tabela, &QTableView::doubleClicked, this, [this](const QModelIndex &AIdx) {
        const int w = Filtr->mapToSource(AIdx).row();
        if (w >= 0 && w < Model->rowCount() && Model->Wiersz(w).Okno && PokazOkno)
            PokazOkno(Model->Wiersz(w).Okno);
    });

    // Only prepared here; showEvent starts it and hideEvent stops it.
    Timer = new QTimer(this);
    Timer->setInterval(KOkresOdswiezania);
    connect(Timer, &QTimer::timeout, this, [this] { Odswiez(); });
    Przetlumacz();
}

// Defined here because the unique_ptr needs the complete QElapsedTimer, which the header only
// declares.
TFormFlota::~TFormFlota() = default;

void TFormFlota::Przetlumacz()
{
    EdFiltr->setPlaceholderText(tr("Szukaj: grupa, nazwa, rodzina, stan…"));
    CbProblemy->setText(tr("Tylko problemy"));
    BtnPodglad->setText(tr("Podgląd wszystkich"));
    BtnPodglad->setToolTip(tr("Włącza podgląd wszystkich zasilaczy, a gdy wszystkie go mają, wyłącza go wszystkim."));
    Model->Przetlumacz();
}

void TFormFlota::changeEvent(QEvent *AEvent)
{
    if (AEvent->type() == QEvent::LanguageChange) {
        Przetlumacz();
        // The state names and other words in the rows are translated inside the refresh.
        Odswiez();
    }
    QWidget::changeEvent(AEvent);
}

void TFormFlota::showEvent(QShowEvent *AEvent)
{
    QWidget::showEvent(AEvent);
    // Fills the table at once rather than after the timer's first interval.
    Odswiez();
    Timer->start();
}

void TFormFlota::hideEvent(QHideEvent *AEvent)
{
    // Hidden, it reads nothing.
    Timer->stop();
    QWidget::hideEvent(AEvent);
}

// Works in two passes: the first samples the links, the second builds a row for each window from
// its preview and its link's quality.
void TFormFlota::Odswiez()
{
    // Calling an empty std::function would throw, so an unset callback counts as an empty fleet.
    const QList<TFormZasilacz *> okna = Zasilacze ? Zasilacze() : QList<TFormZasilacz *>();
    const qint64 teraz = FZegar->elapsed();
    // Every link once, however many supplies share it.
    QHash<TMbLacze *, TJakoscLacza> jakosc;
    for (TFormZasilacz *o : okna) {
        TMbUrzadzenie *u = o->Urzadzenie();
        TMbLacze *l = u ? u->Lacze() : nullptr;
        if (!l || jakosc.contains(l))
            continue;
        // Carries on from the link's earlier history, or starts a new one for a link not seen
        // before. If three supplies share a link, the first samples it and the other two are
        // skipped above.
        TJakoscLacza j = FJakosc.value(l);
        j.Probka(teraz, l->Statystyka().Kopia());
        jakosc.insert(l, j);
    }
    // Replacing the whole table forgets links that no supply uses any more, so no history is kept
    // under a stale pointer.
    FJakosc = std::move(jakosc);

    const QHash<const TFormZasilacz *, QString> grupy = Grupy ? Grupy() : QHash<const TFormZasilacz *, QString>();
    // The words every row repeats, looked up once (each tr() asks every installed translator).
    QString nazwyStanow[5];
    for (const TStanFloty s : {TStanFloty::Ok, TStanFloty::Problem, TStanFloty::Nieaktualne, TStanFloty::PodgladWyl,
                               TStanFloty::BladLacza})
        nazwyStanow[int(s)] = TStanZasilaczaFloty::NazwaStanu(s);
    const QString jest = tr("jest"), brak = tr("brak"), sekundy = tr("%1 s");
    const QLocale jezyk;
    QVector<TWierszFloty> wiersze;
    wiersze.reserve(okna.size());
    for (TFormZasilacz *o : okna) {
        const TPodgladZasilacza &pz = o->Podglad();
        const TPodglad &p = pz.Podglad();
        TMbUrzadzenie *u = o->Urzadzenie();
        TMbLacze *l = u ? u->Lacze() : nullptr;
        // The first pass has stored an entry for every link in this list, so the lookup finds it
        // and inserts nothing.
        const TJakoscLacza *j = l ? &FJakosc[l] : nullptr;
        TWierszFloty w;
        w.Okno = o;
        w.Grupa = grupy.value(o);
        w.Nazwa = o->windowTitle();
        // A supply without a device or link is passed on as not alive and not failing.
        w.StanFloty = TStanZasilaczaFloty::Stan(pz, l && l->Zyje(), j && j->Zawodzi());
        // A problem gets its own description from the preview; the other states show the name
        // looked up above.
        w.Stan = w.StanFloty == TStanFloty::Problem ? TStanZasilaczaFloty::Opis(w.StanFloty, p) : nazwyStanow[int(w.StanFloty)];
        const bool znany = p.TypZasilacza != tzNieznany;
        w.Rodzina = znany ? NazwaRodziny(p.TypZasilacza) : KBrak;
        w.Tabliczka = !znany ? KBrak
                      : p.TypZasilacza == tzGARNET ? TPodgladZasilacza::TabliczkaGARNET(p)
                                                   : TPodgladZasilacza::TabliczkaEMBER(p);
        // Readings are shown only for an identified supply whose state is ok or problem. In the
        // other states dashes replace them, so old values cannot pass for current ones.
        const bool dane = znany && (w.StanFloty == TStanFloty::Ok || w.StanFloty == TStanFloty::Problem);
        const TWartosciFloty v = dane ? WartosciFloty(p) : TWartosciFloty{};
        const std::optional<float> wart[4] = {v.Uaku, v.Raku, v.Iwyj, v.Taku};
        // A missing reading sorts below any real one: in descending order 27.1, missing and 26.8
        // come out as 27.1, 26.8, missing. The order of wart must match Liczby.
        for (int i = 0; i < 4; ++i)
            w.Liczby[i] = wart[i] ? double(*wart[i]) : -1e9;
        w.Siec = dane ? (p.WejAC ? jest : brak) : KBrak;
        w.Uaku = v.Uaku ? TPodgladZasilacza::TekstNapiecia(*v.Uaku) : KBrak;
        w.Raku = v.Raku ? TPodgladZasilacza::TekstRezystancji(*v.Raku) : KBrak;
        w.Iwyj = v.Iwyj ? TPodgladZasilacza::TekstPradu(*v.Iwyj) : KBrak;
        w.Temp = v.Taku ? TPodgladZasilacza::TekstTemperatury(*v.Taku) : KBrak;
        // Unlike the readings, the age does not depend on the state, so a stale row still tells
        // how old its data is.
        const bool byl = znany && pz.PodgladWlaczony();
        // Tenths of a second become seconds: 25 gives 2.5.
        const double wiek = double(pz.OdOdczytu()) / 10.0;
        // Without an age the row sorts as the oldest.
        w.Liczby[4] = byl ? wiek : 1e9;
        w.Wiek = byl ? sekundy.arg(jezyk.toString(wiek, 'f', 1)) : KBrak;
        // -1 stands for no measurement; it shows as a dash and sorts below 0 %.
        w.JakoscProcent = j ? j->Procent() : -1;
        w.Jakosc = w.JakoscProcent < 0 ? KBrak : QStringLiteral("%1 %").arg(w.JakoscProcent);
        wiersze.append(std::move(w));
    }
    Model->Ustaw(std::move(wiersze));
}

void TFormFlota::PodgladWszystkich()
{
    const QList<TFormZasilacz *> okna = Zasilacze ? Zasilacze() : QList<TFormZasilacz *>();
    // The flag is also the state wanted for everyone. With previews on, off, on it becomes true
    // and only the second window is switched; with all on it stays false and every one is switched
    // off.
    bool ktorysWyl = false;
    for (TFormZasilacz *o : okna)
        ktorysWyl = ktorysWyl || !o->Podglad().PodgladWlaczony();
    for (TFormZasilacz *o : okna)
        if (o->Podglad().PodgladWlaczony() != ktorysWyl)
            o->ActPodgladExecute();
    // Shows the new states without waiting for the timer.
    Odswiez();
}
