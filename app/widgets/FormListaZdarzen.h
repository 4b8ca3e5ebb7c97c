#pragma once
// The Help menu's reference lists of the event and fault codes: one for the
// general-purpose family, one for the fire-protection (EN54) families. Built afresh
// in the active language at every opening.
#include <QDialog>
#include <QStringList>

class QTextEdit;
class QPushButton;

class TFormListaZdarzen : public QDialog
{
    Q_OBJECT
public:
    // Family whose texts a list shows.
    enum TLista : quint8 { lsGARNET = 1, lsEN54 = 2 };

    explicit TFormListaZdarzen(QWidget *AParent = nullptr);

    // The lines of a list in the active language.
    static QStringList LinieListy(TLista ALista);
    // Caption of the menu item (or button) that opened a list, mnemonic marks removed.
    static QString TekstNadawcy(const QObject *ASender);

    // Fills the memo and sets the caption; does not show the window.
    void Zbuduj(TLista ALista, const QString &ATytul);

    // Handlers of the Help menu items; ASender is the menu item (its caption becomes the
    // window title). Both show the window modally.
    void MiListaGARNETClick(QObject *ASender);
    void MiListaEMBERClick(QObject *ASender);

    QTextEdit *MemoLista = nullptr;
    QPushButton *BtnOK = nullptr;

protected:
    void changeEvent(QEvent *AEvent) override;
    void showEvent(QShowEvent *AEvent) override;

private:
    void Pokaz(TLista ALista, QObject *ASender);
    void Przetlumacz();
};
