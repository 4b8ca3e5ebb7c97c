/*
 * Keeps a supply's preview diagram on screen: a model holds the elements, two child panels paint
 * them, and real push buttons lie over the painted boxes. A call that alters the model ends in
 * Odswiez, which compares the elements with the copy kept at the last redraw and passes the
 * verdict to both panels. They bring their buttons in line with the model whatever the verdict,
 * but repaint just on a change. Painting walks the model's tree from the panel's root element, and
 * clicks travel back through Klikniety, which turns them into signals.
 */
#include "SchematPodgladu.h"

#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QPushButton>

namespace {

const QColor KTekst(0, 0, 0);
const QColor KTekstWylaczony(141, 141, 141);
const QColor KCzerwonyTekst(255, 0, 0);

Qt::Alignment Wyrownanie(TWyrownanie AW)
{
    switch (AW) {
    case wyLewo: return Qt::AlignLeft | Qt::AlignVCenter;
    case wySrodek: return Qt::AlignHCenter | Qt::AlignVCenter;
    case wyPrawo: return Qt::AlignRight | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

bool JestDrutem(TRodzajElementu AR) { return AR == reDrut || AR == reNaroznik || AR == reZacisk; }

} // namespace

QColor TSchematPodgladu::Kolor(TKolor AKolor)
{
    return QColor::fromRgb(KolorRGB(AKolor));
}

// Sizes are points of a 96 dpi screen, as the drawing was designed; pixel sizes keep the
// text in proportion to the boxes whatever the screen's own dpi.
QFont TSchematPodgladu::Czcionka(int APunkty, bool APogrubiona)
{
    // Asked for every label and button at every redraw of every window: made once a size.
    static QHash<int, QFont> czcionki;
    // Size and weight share one number, the lowest bit being bold: 9 regular gives 18, 9 bold 19,
    // so no two fonts collide. The table has no lock, so calls must stay on the GUI thread.
    const int klucz = APunkty * 2 + (APogrubiona ? 1 : 0);
    if (auto it = czcionki.constFind(klucz); it != czcionki.cend())
        return *it;
    QFont f;
    f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    // Points times 4/3, rounded to the nearest pixel: 8 gives 33 / 3 = 11, 10 gives 41 / 3 = 13.
    // The floor of 1 is there because Qt refuses a pixel size of zero.
    f.setPixelSize(std::max(1, (APunkty * 4 + 1) / 3));
    f.setBold(APogrubiona);
    czcionki.insert(klucz, f);
    return f;
}

// ---------------------------------------------------------------------------- TPanelSchematu

TPanelSchematu::TPanelSchematu(TSchematPodgladu *ATlo, TElement ASchemat)
    : QWidget(ATlo), FTlo(ATlo), FSchemat(ASchemat)
{
    setObjectName(ASchemat == ePanelPodglad ? QStringLiteral("PanelPodglad") : QStringLiteral("PanelPodgladPP"));
    const TElement od = ASchemat;
    // The panel's elements are found by enum position: from its own root up to the other root, or
    // up to the end for the second one. A button's element must therefore be declared inside its
    // diagram's range, or no widget is made for it here.
    const TElement doE = ASchemat == ePanelPodglad ? ePanelPodgladPP : eLiczbaElementow;
    for (int i = od; i < doE; ++i) {
        const TElement e = TElement(i);
        if (FTlo->Model().E(e).Rodzaj != rePrzycisk)
            continue;
        auto *b = new QPushButton(this);
        // Reachable with the Tab key, while a mouse click leaves the focus where it was.
        b->setFocusPolicy(Qt::TabFocus);
        b->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; }"));
        connect(b, &QPushButton::clicked, this, [this, e] { FTlo->Klikniety(e); });
        FPrzyciski.append({e, b});
    }
}

// Null when AE is not a button or belongs to the other panel.
QPushButton *TPanelSchematu::Przycisk(TElement AE) const
{
    for (const auto &[e, b] : FPrzyciski)
        if (e == AE)
            return b;
    return nullptr;
}

// Buttons are updated even when ARysuj is false, as that flag governs just the painted background.
// Geometry, text and font are compared first, so an unchanged button is not laid out again.
void TPanelSchematu::Synchronizuj(bool ARysuj)
{
    const TSchemat &m = FTlo->Model();
    if (const QRect r = m.Prostokat(FSchemat); geometry() != r)
        setGeometry(r);
    setVisible(m.E(FSchemat).Widoczny);
    for (const auto &[e, b] : FPrzyciski) {
        const TElementSchematu &d = m.E(e);
        if (const QRect r = m.ProstokatWSchemacie(e); b->geometry() != r)
            b->setGeometry(r);
        // The button widgets are direct children of this panel, whatever their parent in the
        // model, so Qt would not hide them together with a hidden block.
        b->setVisible(m.WidocznyCalkiem(e));
        b->setEnabled(d.Aktywny);
        if (b->text() != d.Tekst)
            b->setText(d.Tekst);
        const QFont f = TSchematPodgladu::Czcionka(d.Czcionka);
        if (b->font() != f)
            b->setFont(f);
    }
    if (ARysuj)
        update();
}

void TPanelSchematu::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    Rysuj(p, FSchemat, QPoint(0, 0));
}

// AOffset is the parent's top-left corner in panel coordinates, and Geometria is relative to that
// parent: a child at (10, 5) in a block at (100, 50) lands at (110, 55). A hidden or empty element
// returns early and takes its whole subtree with it.
void TPanelSchematu::Rysuj(QPainter &APainter, TElement AE, QPoint AOffset) const
{
    const TSchemat &m = FTlo->Model();
    const TElementSchematu &e = m.E(AE);
    if (!e.Widoczny)
        return;
    QRect r = e.Geometria;
    // The widget itself has already been moved to the diagram's place, so the root starts at the
    // painter's origin; adding its own position would shift the drawing twice.
    if (e.Rodzaj == reSchemat)
        r.moveTopLeft(QPoint(0, 0));
    else
        r.translate(AOffset);
    if (r.width() <= 0 || r.height() <= 0)
        return;

    switch (e.Rodzaj) {
    case reSchemat: {
        APainter.fillRect(r, TSchematPodgladu::Kolor(e.Kolor));
        // lowered outer bevel
        APainter.setPen(QColor(160, 160, 160));
        APainter.drawLine(r.topLeft(), r.topRight());
        APainter.drawLine(r.topLeft(), r.bottomLeft());
        APainter.setPen(Qt::white);
        APainter.drawLine(r.bottomLeft(), r.bottomRight());
        APainter.drawLine(r.topRight(), r.bottomRight());
        // fuses behind the wires, the wires, blown fuses in front of them, then the rest
        const QVector<TElement> &dzieci = m.Dzieci(AE);
        // The four conditions don't overlap and together cover every kind, so each child is drawn
        // once. Within one pass, the order of Dzieci decides what lies on top.
        for (TElement d : dzieci)
            if (m.E(d).Rodzaj == reBezpiecznik && !m.E(d).NaWierzchu)
                Rysuj(APainter, d, r.topLeft());
        for (TElement d : dzieci)
            if (JestDrutem(m.E(d).Rodzaj))
                Rysuj(APainter, d, r.topLeft());
        for (TElement d : dzieci)
            if (m.E(d).Rodzaj == reBezpiecznik && m.E(d).NaWierzchu)
                Rysuj(APainter, d, r.topLeft());
        for (TElement d : dzieci)
            if (m.E(d).Rodzaj != reBezpiecznik && !JestDrutem(m.E(d).Rodzaj))
                Rysuj(APainter, d, r.topLeft());
        // The children are done; leaving by break would draw them again in the loop below.
        return;
    }
    case reBlok:
    case reDrut:
    case reNaroznik:
    case reZacisk:
    case reBezpiecznik:
    case reSeparator:
    case rePasek:
        APainter.fillRect(r, TSchematPodgladu::Kolor(e.Kolor));
        break;
    case reRamka:
        // a bar slot stays visible while its bar is unlit
        APainter.fillRect(r, QColor(120, 120, 120));
        break;
    case reWartosc:
    case reStan:
        APainter.fillRect(r, TSchematPodgladu::Kolor(e.Kolor));
        // The margin is taken off the right side of the text's box, not of the fill: a box 60 wide
        // with a margin of 4 writes in the first 56 pixels.
        if (e.NapisWidoczny)
            RysujTekst(APainter, e, r.adjusted(0, 0, -e.Margines, 0));
        break;
    case reNapis:
    case reNazwa:
        RysujTekst(APainter, e, r);
        break;
    case reObraz:
        RysujObraz(APainter, e, r);
        break;
    // The push button widget paints itself.
    case rePrzycisk:
        break;
    }
    for (TElement d : m.Dzieci(AE))
        Rysuj(APainter, d, r.topLeft());
}

void TPanelSchematu::RysujTekst(QPainter &APainter, const TElementSchematu &AE, const QRect &AR) const
{
    if (AE.Tekst.isEmpty())
        return;
    APainter.setFont(TSchematPodgladu::Czcionka(AE.Czcionka, AE.Pogrubiony));
    // Grey wins over red: an inactive element loses its red text.
    APainter.setPen(!AE.Aktywny ? KTekstWylaczony : AE.TekstCzerwony ? KCzerwonyTekst : KTekst);
    // texts are not clipped to their box, as labels of a fixed drawing are not
    const int zapas = AR.height();
    // The box grows by its height above and below equally, which keeps the text's centre line, and
    // sideways away from the aligned edge, which keeps that edge. A left-aligned 40 x 12 box
    // becomes 52 x 36 with its left side in place.
    APainter.drawText(AR.adjusted(AE.Wyrownanie == wyPrawo ? -zapas : 0, -zapas,
                                  AE.Wyrownanie == wyLewo ? zapas : 0, zapas),
                      int(Wyrownanie(AE.Wyrownanie)) | Qt::TextDontClip, AE.Tekst);
}

void TPanelSchematu::RysujObraz(QPainter &APainter, const TElementSchematu &AE, const QRect &AR) const
{
    const TSchemat &m = FTlo->Model();
    // The symbol's ground takes the colour of the parent element, so Rodzic must name a valid one.
    APainter.fillRect(AR, TSchematPodgladu::Kolor(m.E(AE.Rodzic).Kolor));
    const int w = AR.width(), h = AR.height();
    TSymbol s = AE.Symbol;
    // The alarm has no drawing of its own; from here on it is one of two ordinary symbols, chosen
    // by the model's setting.
    if (s == syAlarm)
        s = m.AlarmJakoPrzekaznik() ? syPrzelacznik : syLacznik;
    TRysunekSymbolu r;
    QFont f;
    if (s == syPrzelacznik) {
        // The font comes before the drawing because the symbol is laid out around the height of
        // its captions. A height of 30 gives size 9, and heights under 4 are held at 1.
        f = TSchematPodgladu::Czcionka(std::max(1, 3 * h / 10));
        r = RysujPrzelacznik(w, h, AE.Stan, QFontMetrics(f).height());
    } else if (s == syLacznikWy) {
        r = RysujLacznikWy(w, h, AE.Stan);
    } else {
        r = RysujLacznik(w, h, AE.Stan);
    }
    // The symbol's lines count from its own corner. Saving and restoring keeps the shift, clip,
    // pen and antialiasing from leaking into the elements painted next.
    APainter.save();
    APainter.translate(AR.topLeft());
    APainter.setClipRect(QRect(0, 0, w, h));
    APainter.setRenderHint(QPainter::Antialiasing, true);
    const QColor szary(128, 128, 128);
    APainter.setPen(QPen(szary, r.Pioro, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QVector<QPoint> &l : r.Linie)
        APainter.drawPolyline(l.constData(), int(l.size()));
    if (!r.Napisy.isEmpty()) {
        APainter.setFont(f);
        const QFontMetrics fm(f);
        for (const TRysunekSymbolu::TNapis &n : r.Napisy)
            APainter.drawText(QRect(n.Punkt, QSize(fm.horizontalAdvance(n.Tekst) + 2, fm.height())),
                              Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, n.Tekst);
    }
    APainter.restore();
}

// ---------------------------------------------------------------------------- TSchematPodgladu

TSchematPodgladu::TSchematPodgladu(QWidget *AParent) : QWidget(AParent)
{
    setObjectName(QStringLiteral("PanelTlo"));
    // The panels read the model while they are being constructed, and Odswiez needs both of them,
    // so it comes last.
    FPanel = new TPanelSchematu(this, ePanelPodglad);
    FPanelPP = new TPanelSchematu(this, ePanelPodgladPP);
    Odswiez();
}

TPanelSchematu *TSchematPodgladu::Panel(TElement ASchemat) const
{
    return ASchemat == ePanelPodglad ? FPanel : ASchemat == ePanelPodgladPP ? FPanelPP : nullptr;
}

// AE must lie in one of the two diagrams, since the panel found is used unchecked; an element
// there that is not a button gives null.
QPushButton *TSchematPodgladu::Przycisk(TElement AE) const
{
    return Panel(TSchemat::Schemat(AE))->Przycisk(AE);
}

void TSchematPodgladu::Odswiez()
{
    // Redrawn only when the model changed since the last redraw: most steps of the cycle (the
    // state's rendering, the blink phase) change nothing on a healthy supply, and hundreds of
    // windows redrawing four times a second each kept the main thread painting.
    const bool zmiana = !FNarysowano || FModel.Elementy() != FNarysowane;
    if (zmiana) {
        FNarysowane = FModel.Elementy();
        FNarysowano = true;
    }
    FPanel->Synchronizuj(zmiana);
    FPanelPP->Synchronizuj(zmiana);
}

void TSchematPodgladu::Uloz(const TPodglad &AP)
{
    FModel.Uloz(AP);
    // A new layout brings no resize event with it, so it is fitted to the widget's present size
    // here.
    FModel.FormResize(size());
    Odswiez();
}

void TSchematPodgladu::RenderujStan(const TPodglad &AP)
{
    FModel.RenderujStan(AP);
    Odswiez();
}

void TSchematPodgladu::FazaMrugania(const TPodglad &AP)
{
    FModel.FazaMrugania(AP);
    Odswiez();
}

// Types outside these two branches leave the outputs in the model as they were.
void TSchematPodgladu::PokazWyjscia(const TPodglad &AP)
{
    if (AP.TypZasilacza == tzGARNET)
        FModel.PokazWyjscia(AP);
    else if (RodzinaEMBER(AP.TypZasilacza))
        FModel.PokazWyjsciaPP(AP);
    Odswiez();
}

void TSchematPodgladu::PokazNieaktualne(bool AZTekstami)
{
    FModel.PokazNieaktualne(AZTekstami);
    Odswiez();
}

void TSchematPodgladu::UstawTekst(TElement AE, const QString &ATekst)
{
    // An equal text skips the comparison of the whole model too.
    if (FModel.E(AE).Tekst == ATekst)
        return;
    FModel.UstawTekst(AE, ATekst);
    Odswiez();
}

void TSchematPodgladu::UstawAktywny(TElement AE, bool AAktywny)
{
    FModel.UstawAktywny(AE, AAktywny);
    Odswiez();
}

// Both battery test buttons raise the same signal. A button without a case of its own is reported
// as an output, by its Znacznik, so a new one needs either a case or a meaningful Znacznik.
void TSchematPodgladu::Klikniety(TElement AE)
{
    switch (AE) {
    case eBtnTestAku:
    case eBtnTestAkuPP: emit TestAkuKlikniety(); break;
    case eBtnEXToPP: emit EXToKlikniete(); break;
    default: emit WyjscieKlikniete(FModel.E(AE).Znacznik); break;
    }
}

void TSchematPodgladu::resizeEvent(QResizeEvent *)
{
    FModel.FormResize(size());
    Odswiez();
}

void TSchematPodgladu::changeEvent(QEvent *AEvent)
{
    if (AEvent->type() == QEvent::LanguageChange) {
        // The model's texts change first; Odswiez then carries them to the buttons and the painted
        // labels.
        FModel.Przetlumacz();
        Odswiez();
    }
    QWidget::changeEvent(AEvent);
}

void TSchematPodgladu::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Just the ground around the panels, which are child widgets and paint themselves over it.
    p.fillRect(rect(), Kolor(koTlo));
}
