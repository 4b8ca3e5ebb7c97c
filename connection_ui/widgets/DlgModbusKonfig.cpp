/*
 * Builds the connection dialog in code and moves settings between its widgets and the inherited
 * configuration fields. Showing the dialog copies the fields to the widgets; pressing OK copies
 * them back, hands them to Sprawdz() and closes only if the result allows it. The serial and TCP
 * widgets lie in the same grid cells, so one set is made visible to suit the link type. The port
 * list is refreshed in two steps: the mouse entering it probes the system, and opening it rebuilds
 * the items from that probe.
 */
#include "DlgModbusKonfig.h"

#include "Komunikaty.h"
#include "PortySystemu.h"

#include <QAbstractItemView>
#include <QEnterEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

using namespace ModbusKonfig;

namespace {

constexpr int KSzerokosc = 294;
constexpr int KWysokosc = 377;
constexpr int KDlugoscNazwy = 50;
constexpr int KSzerokoscPola = 180; // a COM name with its device path, a host name

QSpinBox *NowaLiczba(QWidget *ARodzic, const char *ANazwa, int AMin, int AMax, int AKrok)
{
    auto *e = new QSpinBox(ARodzic);
    e->setObjectName(QLatin1String(ANazwa));
    e->setRange(AMin, AMax);
    e->setSingleStep(AKrok);
    e->setAccelerated(true);
    return e;
}

template <class T>
T *Nowy(QWidget *ARodzic, const char *ANazwa)
{
    auto *w = new T(ARodzic);
    w->setObjectName(QLatin1String(ANazwa));
    return w;
}

} // namespace

void TCmbPort::showPopup()
{
    // Runs first because the callback may rebuild the items, and both the width below and the
    // popup have to be measured against the new list, not the old one.
    if (OnDropDown)
        OnDropDown();
    // The device paths beside the names may be wider than the field.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 24);
    QComboBox::showPopup();
}

void TCmbPort::enterEvent(QEnterEvent *AEvent)
{
    if (OnMouseEnter)
        OnMouseEnter();
    QComboBox::enterEvent(AEvent);
}

TDlgModbusKonfig::TDlgModbusKonfig(QWidget *AWladca, TMbMaster *AMaster)
    : QDialog(AWladca, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      FWladca(AWladca), FMaster(AMaster)
{
    setObjectName(QStringLiteral("DlgModbusKonfig"));
    setModal(true);
    Rozmowa.Ostrzezenie = [](const QString &ATekst) { KomunikatOstrzezenia(ATekst); };
    Rozmowa.Pytanie = [](const QString &ATekst) { return PytanieTakNie(ATekst); };

    GrBxService = Nowy<QGroupBox>(this, "GrBxService");
    LbNazwa = Nowy<QLabel>(GrBxService, "LbNazwa");
    EdNazwa = Nowy<QLineEdit>(GrBxService, "EdNazwa");
    EdNazwa->setMaxLength(KDlugoscNazwy);
    LbAdres = Nowy<QLabel>(GrBxService, "LbAdres");
    EdAdres = NowaLiczba(GrBxService, "EdAdres", 1, 247, 1);
    LbPodgladOkres = Nowy<QLabel>(GrBxService, "LbPodgladOkres");
    EdPodgladOkres = NowaLiczba(GrBxService, "EdPodgladOkres", 100, 60000, 100);

    auto *s = new QGridLayout(GrBxService);
    s->setColumnStretch(1, 1);
    s->addWidget(LbNazwa, 0, 0);
    s->addWidget(EdNazwa, 0, 1);
    s->addWidget(LbAdres, 1, 0);
    s->addWidget(EdAdres, 1, 1);
    s->addWidget(LbPodgladOkres, 2, 0);
    s->addWidget(EdPodgladOkres, 2, 1);

    GrBxCOM = Nowy<QGroupBox>(this, "GrBxCOM");
    LbTyp = Nowy<QLabel>(GrBxCOM, "LbTyp");
    CmbTyp = Nowy<QComboBox>(GrBxCOM, "CmbTyp");
    // The item index doubles as the link type: UstawUklad() and ZapiszPola() compare it with
    // tlMbRtuTcp, so reordering these items would swap the meaning of the choice.
    CmbTyp->addItems({QStringLiteral("Modbus RTU"), QStringLiteral("Modbus RTU - TCP/IP")});
    LbPort = Nowy<QLabel>(GrBxCOM, "LbPort");
    CmbPort = Nowy<TCmbPort>(GrBxCOM, "CmbPort");
    LbTcpAdres = Nowy<QLabel>(GrBxCOM, "LbTcpAdres");
    EdTcpAdres = Nowy<QLineEdit>(GrBxCOM, "EdTcpAdres");
    LbBaud = Nowy<QLabel>(GrBxCOM, "LbBaud");
    CmbBaud = Nowy<QComboBox>(GrBxCOM, "CmbBaud");
    CmbBaud->addItems(PozycjeSzybkosci());
    LbTcpPortKom = Nowy<QLabel>(GrBxCOM, "LbTcpPortKom");
    EdTcpPortKom = NowaLiczba(GrBxCOM, "EdTcpPortKom", 1, 65535, 1);
    LbParity = Nowy<QLabel>(GrBxCOM, "LbParity");
    CmbParity = Nowy<QComboBox>(GrBxCOM, "CmbParity");
    // Three blank items reserve indexes 0 to 2, because Przetlumacz() sets their texts with
    // setItemText(), which does nothing for an index that does not exist. The index is stored as
    // Parity, so the order matters.
    CmbParity->addItems({QString(), QString(), QString()});
    LbTcpPortDiag = Nowy<QLabel>(GrBxCOM, "LbTcpPortDiag");
    EdTcpPortDiag = NowaLiczba(GrBxCOM, "EdTcpPortDiag", 1, 65535, 1);
    LbTimeOut = Nowy<QLabel>(GrBxCOM, "LbTimeOut");
    EdTimeOut = NowaLiczba(GrBxCOM, "EdTimeOut", 100, 60000, 100);
    LbPrzerwa = Nowy<QLabel>(GrBxCOM, "LbPrzerwa");
    EdPrzerwa = NowaLiczba(GrBxCOM, "EdPrzerwa", 0, 500, 5);
    LbRetrans = Nowy<QLabel>(GrBxCOM, "LbRetrans");
    EdRetrans = NowaLiczba(GrBxCOM, "EdRetrans", 0, 10, 1);

    // The TCP fields take the places of the serial ones; only one set is shown.
    auto *c = new QGridLayout(GrBxCOM);
    c->setColumnStretch(1, 1);
    c->addWidget(LbTyp, 0, 0);
    c->addWidget(CmbTyp, 0, 1);
    c->addWidget(LbPort, 1, 0);
    c->addWidget(CmbPort, 1, 1);
    c->addWidget(LbTcpAdres, 1, 0);
    c->addWidget(EdTcpAdres, 1, 1);
    c->addWidget(LbBaud, 2, 0);
    c->addWidget(CmbBaud, 2, 1);
    c->addWidget(LbTcpPortKom, 2, 0);
    c->addWidget(EdTcpPortKom, 2, 1);
    c->addWidget(LbParity, 3, 0);
    c->addWidget(CmbParity, 3, 1);
    c->addWidget(LbTcpPortDiag, 3, 0);
    c->addWidget(EdTcpPortDiag, 3, 1);
    c->addWidget(LbTimeOut, 4, 0);
    c->addWidget(EdTimeOut, 4, 1);
    c->addWidget(LbPrzerwa, 5, 0);
    c->addWidget(EdPrzerwa, 5, 1);
    c->addWidget(LbRetrans, 6, 0);
    c->addWidget(EdRetrans, 6, 1);

    LbNazwa->setBuddy(EdNazwa);
    LbAdres->setBuddy(EdAdres);
    LbPodgladOkres->setBuddy(EdPodgladOkres);
    LbTyp->setBuddy(CmbTyp);
    LbPort->setBuddy(CmbPort);
    LbTcpAdres->setBuddy(EdTcpAdres);
    LbBaud->setBuddy(CmbBaud);
    LbTcpPortKom->setBuddy(EdTcpPortKom);
    LbParity->setBuddy(CmbParity);
    LbTcpPortDiag->setBuddy(EdTcpPortDiag);
    LbTimeOut->setBuddy(EdTimeOut);
    LbPrzerwa->setBuddy(EdPrzerwa);
    LbRetrans->setBuddy(EdRetrans);

    BtnOK = Nowy<QPushButton>(this, "BtnOK");
    BtnOK->setDefault(true);
    BtnAnuluj = Nowy<QPushButton>(this, "BtnAnuluj");
    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(BtnOK);
    przyciski->addWidget(BtnAnuluj);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(GrBxService);
    uklad->addWidget(GrBxCOM);
    uklad->addStretch(1);
    uklad->addLayout(przyciski);

    connect(BtnOK, &QPushButton::clicked, this, &TDlgModbusKonfig::accept);
    connect(BtnAnuluj, &QPushButton::clicked, this, &TDlgModbusKonfig::reject);
    // activated is emitted for a choice made by the user, not for setCurrentIndex(). WczytajPola()
    // can therefore set the type without CmbTypClick() replacing the loaded time-out, but has to
    // call UstawUklad() itself.
    connect(CmbTyp, &QComboBox::activated, this, [this]() { CmbTypClick(); });
    CmbPort->OnMouseEnter = [this]() { CmbPortMouseEnter(); };
    CmbPort->OnDropDown = [this]() { CmbPortDropDown(); };

    // From here the order counts: the texts need the widgets to exist, and the list is built from
    // what SzukajPortow() has just stored in FPorty.
    Przetlumacz();
    UstawUklad(tlMbRtuCom);
    SzukajPortow();
    ZbudujListePortow();
}

TDlgModbusKonfig::~TDlgModbusKonfig() = default;

void TDlgModbusKonfig::Przetlumacz()
{
    setWindowTitle(tr("Konfiguracja połączenia"));
    GrBxService->setTitle(tr(" Zasilacz "));
    LbNazwa->setText(tr("Nazwa:"));
    LbAdres->setText(tr("Adres:"));
    LbPodgladOkres->setText(tr("Okres odświeżania podglądu [ms]:"));
    GrBxCOM->setTitle(tr(" Połączenie "));
    LbTyp->setText(tr("Typ:"));
    LbPort->setText(tr("Port:"));
    LbTcpAdres->setText(tr("Adres TCP:"));
    LbBaud->setText(tr("Szybkość transmisji:"));
    LbTcpPortKom->setText(tr("Port TCP:"));
    LbParity->setText(tr("Kontrola parzystości:"));
    LbTcpPortDiag->setText(tr("Port diagnostyki:"));
    LbTimeOut->setText(tr("Czas na odpowiedź [ms]:"));
    LbPrzerwa->setText(tr("Przerwa między transm. [ms]:"));
    LbRetrans->setText(tr("Liczba retransmisji:"));
    CmbParity->setItemText(0, tr("brak"));
    CmbParity->setItemText(1, tr("nieparzyst."));
    CmbParity->setItemText(2, tr("parzystość"));
    BtnOK->setText(QStringLiteral("OK"));
    BtnAnuluj->setText(tr("Anuluj"));

    // Long hints only, no tooltips: they go to the status line.
    EdAdres->setStatusTip(tr("Adres w sieci RS485"));
    EdPodgladOkres->setStatusTip(tr("Okres pomiędzy komendami cyklicznymi"));
    CmbPort->setStatusTip(tr("Numer portu COM"));
    EdTcpAdres->setStatusTip(tr("Nazwa domeny lub adres IP"));
    EdTcpPortKom->setStatusTip(tr("Port TCP/IP do komunikacji"));
    EdTcpPortDiag->setStatusTip(tr("Port TCP/IP do diagnostyki"));
    EdTimeOut->setStatusTip(tr("Czas oczekiwania na odpowiedź urządzenia"));
    EdPrzerwa->setStatusTip(tr("Czas zwłoki przed nadaniem komendy"));
    EdRetrans->setStatusTip(tr("Liczba powtórzeń transmisji (bez transmisji początkowej)"));
    WyrownajKolumny();
}

void TDlgModbusKonfig::WyrownajKolumny()
{
    // The fields of both groups in one column, whatever the language's label lengths.
    int etykiety = 0;
    // findChildren() searches the whole dialog and returns hidden labels too, so the column fits
    // both link types and does not jump when the type changes.
    for (QLabel *l : findChildren<QLabel *>())
        etykiety = std::max(etykiety, l->sizeHint().width());
    for (QGroupBox *g : {GrBxService, GrBxCOM})
        if (auto *siatka = qobject_cast<QGridLayout *>(g->layout())) {
            siatka->setColumnMinimumWidth(0, etykiety);
            siatka->setColumnMinimumWidth(1, KSzerokoscPola);
        }
}

// Hidden widgets keep their values. The type is remembered in FUklad, by which CmbTypClick() tells
// a real change from picking the same type again.
void TDlgModbusKonfig::UstawUklad(int ATyp)
{
    const bool tcp = ATyp == tlMbRtuTcp;
    for (QWidget *w : {static_cast<QWidget *>(LbPort), static_cast<QWidget *>(CmbPort), static_cast<QWidget *>(LbBaud),
                       static_cast<QWidget *>(CmbBaud), static_cast<QWidget *>(LbParity),
                       static_cast<QWidget *>(CmbParity)})
        w->setVisible(!tcp);
    for (QWidget *w : {static_cast<QWidget *>(LbTcpAdres), static_cast<QWidget *>(EdTcpAdres),
                       static_cast<QWidget *>(LbTcpPortKom), static_cast<QWidget *>(EdTcpPortKom)})
        w->setVisible(tcp);
    // Hidden for both types; WczytajPola() and ZapiszPola() still carry the value through the spin
    // box, so a port within 1 to 65535 comes back unchanged.
    LbTcpPortDiag->setVisible(false);
    EdTcpPortDiag->setVisible(false);
    FUklad = ATyp;
}

void TDlgModbusKonfig::CmbTypClick()
{
    const int typ = CmbTyp->currentIndex();
    if (typ < 0 || typ == FUklad)
        return;
    UstawUklad(typ);
    // A changed type replaces whatever time-out was entered with that type's own default. Picking
    // the current type again returns above and leaves the entry alone.
    EdTimeOut->setValue(typ == tlMbRtuTcp ? KTimeOutTcp : KTimeOutCom);
}

void TDlgModbusKonfig::ZablokujPolaczenie(bool AZablokuj)
{
    CmbTyp->setEnabled(!AZablokuj);
    CmbPort->setEnabled(!AZablokuj);
    EdTcpAdres->setEnabled(!AZablokuj);
    EdTcpPortKom->setEnabled(!AZablokuj);
}

// Updates FPorty and leaves the combo box alone, so merely passing the mouse over the list changes
// nothing on screen. Without a master or an Obecne callback, an empty set takes the place of the
// missing one.
void TDlgModbusKonfig::SzukajPortow()
{
    const TZbiorCom zajete = FMaster ? FMaster->ZbiorLaczyCom() : TZbiorCom();
    const TPortySystemu &p = PortySystemu();
    FPorty.SzukajPortow(zajete, p.Obecne ? p.Obecne() : TZbiorCom());
}

void TDlgModbusKonfig::ZbudujListePortow()
{
    // The selection is passed by name, since an index may mean another port after the rebuild. An
    // empty result leaves the items and the selection as they are.
    const auto lista = FPorty.Przebuduj(NazwaPozycjiPortu(CmbPort->currentIndex()));
    if (!lista)
        return;
    const TPortySystemu &p = PortySystemu();
    // The adapter's stable name tells which one a number stands for (and is the name to put
    // into an override, as it survives re-plugging).
    const QMap<quint8, QString> stale = p.StaleNazwy ? p.StaleNazwy() : QMap<quint8, QString>();
    CmbPort->clear();
    for (const QString &nazwa : lista->Nazwy) {
        QString tekst = nazwa;
        const std::optional<quint8> nr = NumerPortu(nazwa);
        QString stala;
        if (p.Sciezka && nr && *nr != KPortAuto) {
            const QString sciezka = p.Sciezka(*nr);
            stala = stale.value(*nr);
            // Example: port 2 at /dev/ttyUSB0 with the stable name /dev/serial/by-id/usb-X is
            // shown as "COM3  (/dev/ttyUSB0, usb-X)"; section() with -1 keeps the part after the
            // last slash. When the path already is the stable name, the branch below shows it
            // once.
            if (!sciezka.isEmpty() && !stala.isEmpty() && stala != sciezka)
                tekst += QStringLiteral("  (") + sciezka + QStringLiteral(", ") +
                         stala.section(QLatin1Char('/'), -1) + QLatin1Char(')');
            else if (!sciezka.isEmpty())
                tekst += QStringLiteral("  (") + sciezka + QLatin1Char(')');
        }
        // The bare name goes into the item data because the visible text varies with the path.
        // IndeksPortu() and NazwaPozycjiPortu() work on that data, not on the text.
        CmbPort->addItem(tekst, nazwa);
        if (!stala.isEmpty())
            CmbPort->setItemData(CmbPort->count() - 1, stala, Qt::ToolTipRole);
    }
    CmbPort->setCurrentIndex(lista->Wybor);
}

void TDlgModbusKonfig::CmbPortMouseEnter()
{
    SzukajPortow();
}

void TDlgModbusKonfig::CmbPortDropDown()
{
    ZbudujListePortow();
}

int TDlgModbusKonfig::IndeksPortu(const QString &ANazwa) const
{
    return CmbPort->findData(ANazwa);
}

QString TDlgModbusKonfig::NazwaPozycjiPortu(int AIndeks) const
{
    if (AIndeks < 0 || AIndeks >= CmbPort->count())
        return QString();
    return CmbPort->itemData(AIndeks).toString();
}

void TDlgModbusKonfig::WczytajPola()
{
    EdNazwa->setText(NazwaUrzadzenia);
    // A spin box clamps what it is given, and ZapiszPola() later reads the clamped number: an
    // Adres of 0 appears as 1 and is stored as 1, and a PodgladOkres of 50 becomes 100.
    EdAdres->setValue(Adres);
    EdPodgladOkres->setValue(static_cast<int>(PodgladOkres));
    CmbTyp->setCurrentIndex(Typ);
    CmbPort->setCurrentIndex(IndeksPortu(NazwaPortu(Port)));
    const int szybkosc = CmbBaud->findText(TekstSzybkosci(BaudRate));
    if (szybkosc >= 0)
        CmbBaud->setCurrentIndex(szybkosc);
    // A parity above 2 selects nothing, and ZapiszPola() skips an empty selection, so the unknown
    // value is kept instead of being turned into one of the three.
    CmbParity->setCurrentIndex(Parity <= 2 ? Parity : -1);
    EdTcpAdres->setText(TcpAdres);
    EdTcpPortKom->setValue(TcpPortKom);
    EdTcpPortDiag->setValue(TcpPortDiag);
    EdTimeOut->setValue(static_cast<int>(TimeOut));
    EdPrzerwa->setValue(static_cast<int>(Przerwa));
    EdRetrans->setValue(Powtorz);
    UstawUklad(Typ);
}

void TDlgModbusKonfig::ZapiszPola()
{
    NazwaUrzadzenia = EdNazwa->text().trimmed();
    Adres = static_cast<quint8>(EdAdres->value());
    PodgladOkres = static_cast<quint32>(EdPodgladOkres->value());
    Typ = CmbTyp->currentIndex() == tlMbRtuTcp ? tlMbRtuTcp : tlMbRtuCom;
    // For a TCP link the port and rate fields keep their earlier values, so they are still there
    // if the dialog is later used for a serial link.
    if (Typ == tlMbRtuCom) {
        if (const std::optional<quint8> nr = NumerPortu(NazwaPozycjiPortu(CmbPort->currentIndex())))
            Port = *nr;
        if (CmbBaud->currentIndex() >= 0)
            BaudRate = SzybkoscZTekstu(CmbBaud->currentText());
    }
    if (CmbParity->currentIndex() >= 0)
        Parity = static_cast<quint8>(CmbParity->currentIndex());
    TcpAdres = EdTcpAdres->text();
    TcpPortKom = static_cast<quint16>(EdTcpPortKom->value());
    TcpPortDiag = static_cast<quint16>(EdTcpPortDiag->value());
    TimeOut = static_cast<quint32>(EdTimeOut->value());
    Przerwa = static_cast<quint32>(EdPrzerwa->value());
    Powtorz = static_cast<quint8>(EdRetrans->value());
}

bool TDlgModbusKonfig::FormCloseQuery()
{
    // The widgets must be copied first: Sprawdz() below receives this dialog as its set of entries
    // and would otherwise check the values from before the edit.
    ZapiszPola();
    // Cleared before the check so that a refused OK does not leave Lacze() returning the link of
    // an earlier use.
    FLacze = nullptr;
    if (!FMaster)
        return false;
    const TListaZasilaczy zasilacze = Zasilacze ? Zasilacze() : TListaZasilaczy();
    TMbLacze *lacze = nullptr;
    FWynik = Sprawdz(*this, zasilacze, FWladca, *FMaster, OnKoniecLacza, Rozmowa, &lacze);
    if (!Zamknij(FWynik)) {
        EdNazwa->setFocus();
        return false;
    }
    FLacze = lacze;
    return true;
}

void TDlgModbusKonfig::accept()
{
    // QDialog::accept() hides the window and ends exec() with Accepted, so it must wait for the
    // check to pass; otherwise the dialog stays open with the user's entries.
    if (FormCloseQuery())
        QDialog::accept();
}

void TDlgModbusKonfig::showEvent(QShowEvent *AEvent)
{
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Reloading the fields then would throw away what the user has typed.
    if (!AEvent->spontaneous()) {
        WczytajPola();
        setFixedSize(QSize(KSzerokosc, KWysokosc).expandedTo(sizeHint()));
        if (FWladca) {
            const QPoint srodek = FWladca->mapToGlobal(FWladca->rect().center());
            QRect r(QPoint(0, 0), frameGeometry().size());
            r.moveCenter(srodek);
            // Never partly off the screen, whatever the owner's place.
            if (const QScreen *e = FWladca->screen()) {
                const QRect ekran = e->availableGeometry();
                // On a screen spanning 0 to 1919, a dialog 300 wide has its left edge held within
                // 0 to 1619. For a dialog wider than the screen, the inner max() keeps the upper
                // bound from falling below the lower one, as std::clamp() requires, and the left
                // edges then coincide.
                r.moveLeft(std::clamp(r.left(), ekran.left(), std::max(ekran.left(), ekran.right() - r.width())));
                r.moveTop(std::clamp(r.top(), ekran.top(), std::max(ekran.top(), ekran.bottom() - r.height())));
            }
            move(r.topLeft());
        }
        EdNazwa->setFocus();
    }
    QDialog::showEvent(AEvent);
}

void TDlgModbusKonfig::changeEvent(QEvent *AEvent)
{
    if (AEvent->type() == QEvent::LanguageChange)
        Przetlumacz();
    QDialog::changeEvent(AEvent);
}
