/*
 * Shows a reference list of event codes in a modal dialog that is reused between openings. A menu
 * handler passes its list and sender to Pokaz, which has Zbuduj fill the memo and take the title
 * from the sender's caption, then runs the dialog until it is closed. The lines come from small
 * tables of code ranges, each code's text being fetched from OpisZdarzenia and sometimes adjusted
 * so that one line can stand for several codes.
 */
#include "FormListaZdarzen.h"

#include "OpisZdarzenia.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// One entry of a list: a run of codes and the replacement applied to each line
// (first occurrence only, exact case).
struct TWpisListy
{
    // Both ends belong to the range. A null Co leaves the lines as they are.
    quint8 Od;
    quint8 Do;
    const char *Co;
    const char *Na;
};

// Gives 24 lines in table order. The range 50 to 50 yields a single line, whose "F50" is widened
// to "F50..F51".
constexpr TWpisListy cListaGARNET[] = {
    {1, 13, nullptr, nullptr},
    {50, 50, "F50", "F50..F51"},
    {60, 60, nullptr, nullptr},
    {61, 61, "F61", "F61..F64"},
    {65, 65, nullptr, nullptr},
    {70, 76, nullptr, nullptr},
};

// Gives 40 lines. Codes 7 and 13 fall between the ranges and are not listed.
constexpr TWpisListy cListaEN54[] = {
    {1, 6, "AUX1", "AUX1/AUX2"},
    {8, 12, "AUX1", "AUX1/AUX2"},
    {14, 23, "AUX1", "AUX1/AUX2"},
    {50, 50, "F50", "F50..F54"},
    {60, 60, nullptr, nullptr},
    {61, 61, "F61", "F61..F64"},
    {65, 65, nullptr, nullptr},
    {70, 84, "AUX1", "AUX1/AUX2"},
};

// The array's length is deduced from the argument, so a table can grow without any other change.
template <std::size_t N>
QStringList Linie(quint8 ARodzina, const TWpisListy (&AWpisy)[N])
{
    QStringList lWynik;
    for (const TWpisListy &w : AWpisy) {
        // An int counter, because a quint8 one would wrap round and never pass an upper end of
        // 255.
        for (int kod = w.Od; kod <= w.Do; ++kod) {
            QString lLinia = OpisZdarzenia(ARodzina, quint8(kod));
            if (w.Co) {
                const QLatin1StringView lCo(w.Co);
                const qsizetype lPoz = lLinia.indexOf(lCo);
                // A text that does not contain the pattern goes in unchanged.
                if (lPoz >= 0)
                    lLinia.replace(lPoz, lCo.size(), QLatin1StringView(w.Na));
            }
            lWynik << lLinia;
        }
    }
    return lWynik;
}

} // namespace

TFormListaZdarzen::TFormListaZdarzen(QWidget *AParent)
    : QDialog(AParent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormListaZdarzen"));
    QFont lFont;
    lFont.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    lFont.setPixelSize(11);
    setFont(lFont);

    MemoLista = new QTextEdit(this);
    MemoLista->setObjectName(QStringLiteral("MemoLista"));
    MemoLista->setReadOnly(true);
    MemoLista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoLista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lines wrap at the widget's width, which is why the horizontal scroll bar can stay off.
    MemoLista->setLineWrapMode(QTextEdit::WidgetWidth);
    MemoLista->setAcceptRichText(false);

    BtnOK = new QPushButton(this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setFixedSize(60, 26);
    BtnOK->setDefault(true);
    BtnOK->setAutoDefault(true);
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto *lPrzyciski = new QHBoxLayout;
    lPrzyciski->setContentsMargins(0, 0, 0, 0);
    lPrzyciski->addStretch(1);
    lPrzyciski->addWidget(BtnOK);

    auto *lUklad = new QVBoxLayout(this);
    lUklad->setContentsMargins(4, 4, 6, 6);
    lUklad->setSpacing(6);
    lUklad->addWidget(MemoLista, 1);
    lUklad->addLayout(lPrzyciski);

    // 260 by 200 is the outer size limit; the client area is a frame smaller.
    setMinimumSize(252, 170);
    resize(252, 395);
    Przetlumacz();
}

QStringList TFormListaZdarzen::LinieListy(TLista ALista)
{
    // The enum value itself goes to OpisZdarzenia as the family number, so the values of TLista
    // must not be renumbered freely.
    return ALista == lsGARNET ? Linie(lsGARNET, cListaGARNET) : Linie(lsEN54, cListaEN54);
}

// A null sender, or one that is neither an action nor a button, gives an empty string.
QString TFormListaZdarzen::TekstNadawcy(const QObject *ASender)
{
    QString lTekst;
    if (const auto *a = qobject_cast<const QAction *>(ASender))
        lTekst = a->text();
    else if (const auto *b = qobject_cast<const QAbstractButton *>(ASender))
        lTekst = b->text();
    // "&&" is a literal ampersand, a single "&" marks the access key.
    QString lWynik;
    lWynik.reserve(lTekst.size());
    // "&Kody && opis" becomes "Kody & opis": the first mark is dropped, and of the pair the second
    // is copied and stepped over. A single mark at the very end is dropped too.
    for (qsizetype i = 0; i < lTekst.size(); ++i) {
        if (lTekst[i] != QLatin1Char('&'))
            lWynik += lTekst[i];
        else if (i + 1 < lTekst.size() && lTekst[i + 1] == QLatin1Char('&'))
            lWynik += lTekst[++i];
    }
    return lWynik;
}

void TFormListaZdarzen::Zbuduj(TLista ALista, const QString &ATytul)
{
    MemoLista->clear();
    MemoLista->setPlainText(LinieListy(ALista).join(QLatin1Char('\n')));
    // A long description wraps; the hanging indent keeps its tail apart from the next code.
    QTextBlockFormat lWciecie;
    // The margin moves the whole paragraph 14 right and the negative indent pulls its first line
    // back to 0, so only wrapped lines are indented.
    lWciecie.setLeftMargin(14);
    lWciecie.setTextIndent(-14);
    QTextCursor lKursor(MemoLista->document());
    // The format applies to paragraphs that already exist, so the text has to be set first.
    lKursor.select(QTextCursor::Document);
    lKursor.mergeBlockFormat(lWciecie);
    // Opens the list at its top, wherever it was left last time.
    MemoLista->moveCursor(QTextCursor::Start);
    setWindowTitle(ATytul);
}

void TFormListaZdarzen::MiListaGARNETClick(QObject *ASender)
{
    Pokaz(lsGARNET, ASender);
}

void TFormListaZdarzen::MiListaEMBERClick(QObject *ASender)
{
    Pokaz(lsEN54, ASender);
}

void TFormListaZdarzen::Pokaz(TLista ALista, QObject *ASender)
{
    // The list must be built before exec(), which does not return until the dialog is closed.
    Zbuduj(ALista, TekstNadawcy(ASender));
    BtnOK->setFocus();
    exec();
}

void TFormListaZdarzen::changeEvent(QEvent *AEvent)
{
    if (AEvent->type() == QEvent::LanguageChange)
        Przetlumacz();
    QDialog::changeEvent(AEvent);
}

void TFormListaZdarzen::showEvent(QShowEvent *AEvent)
{
    // Centred on the main window at every opening, as long as it fits on its screen.
    if (QWidget *lGlowne = parentWidget() ? parentWidget()->window() : nullptr) {
        QRect lRamka = frameGeometry();
        // Example: a frame whose right edge lands at 2030 on a screen ending at 1919 slides 111 to
        // the left.
        lRamka.moveCenter(lGlowne->frameGeometry().center());
        if (const QScreen *s = lGlowne->screen()) {
            const QRect lEkran = s->availableGeometry();
            if (lRamka.right() > lEkran.right())
                lRamka.moveRight(lEkran.right());
            if (lRamka.bottom() > lEkran.bottom())
                lRamka.moveBottom(lEkran.bottom());
            // Left and top are checked last so that they win when the window is larger than the
            // screen, keeping the title bar in reach.
            if (lRamka.left() < lEkran.left())
                lRamka.moveLeft(lEkran.left());
            if (lRamka.top() < lEkran.top())
                lRamka.moveTop(lEkran.top());
        }
        // For a top-level window move() takes the frame's corner, which is why the frame geometry
        // was used throughout.
        move(lRamka.topLeft());
    }
    QDialog::showEvent(AEvent);
}

// Covers only the button; the list and the title are set anew by Zbuduj at each opening.
void TFormListaZdarzen::Przetlumacz()
{
    BtnOK->setText(tr("OK"));
}
