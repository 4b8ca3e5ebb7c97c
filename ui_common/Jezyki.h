#pragma once
// The fifteen user-interface languages and the switch between them.
//
// Source texts are Polish (language 1). Every other language is a set of Qt translation
// domains compiled into the program as ":/i18n/<domain>_<code>.qm"; switching installs one
// QTranslator per domain, so every window gets QEvent::LanguageChange and re-captions itself.
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class QTranslator;

struct TJezyk
{
    int Numer;          // 1..15: menu item tag, stored as JezykAktywny
    const char *Kod;    // suffix of the translation files ("en", "de", ...); "pl" for the source
    const char *Nazwa;  // internal name of the language
    const char *Menu;   // native name shown in the menu, never translated (UTF-8)
};

inline constexpr int jzPolski = 1;
inline constexpr int jzAngielski = 2;
inline constexpr int LiczbaJezykow = 15;

// In number order, 1 (Polish) to 15 (Portuguese).
const std::array<TJezyk, LiczbaJezykow> &TabelaJezykow();
bool JezykPoprawny(int ANumer);
// nullptr for a number outside 1..15.
const TJezyk *Jezyk(int ANumer);
// The language the program starts in when none was chosen yet; English for any language
// without a translation of its own.
int JezykZSystemu(QLocale::Language ASystem);
// The order of the language menu: English, Polish, then 3..15.
std::array<int, LiczbaJezykow> KolejnoscMenuJezykow();

class TJezyki : public QObject
{
    Q_OBJECT
public:
    static TJezyki &Instancja();
    ~TJezyki() override;

    int Aktywny() const { return FAktywny; }
    // Installs the translators of every domain for ANumer (none for Polish). A number outside
    // 1..15 is refused and leaves the active language as it was.
    bool UstawAktywny(int ANumer);
    // Domains compiled into the program ("app", "ui_common", ...), sorted.
    QStringList Domeny() const;
    // Domains that have a translation for ANumer.
    QStringList DomenyJezyka(int ANumer) const;

signals:
    // After the translators changed; for texts held outside widgets.
    void Zmieniony(int ANumer);

private:
    TJezyki();
    int FAktywny = jzPolski;
    std::vector<std::unique_ptr<QTranslator>> FTlumacze;
};

// Shortcut for TJezyki::Instancja().Aktywny().
int JezykAktywny();
