/*
 * Checks how a captured exception becomes message text: an exception with its own message yields
 * it unchanged, while a thrown int or a null pointer yields a fallback phrase in the active
 * language.
 */
#include "Aplikacja.h"
#include "Jezyki.h"
#include "Modbus.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(Aplikacja, TextOfAnEscapedException)
{
    // The generic lambda keeps the argument's own type, so the EModbus is stored unsliced.
    auto tekst = [](auto AWyjatek) { return TAplikacja::TekstWyjatku(std::make_exception_ptr(AWyjatek)); };
    EXPECT_EQ(tekst(EModbus(QStringLiteral("Port COM3 jest niedostępny"))), QStringLiteral("Port COM3 jest niedostępny"));
    EXPECT_EQ(tekst(std::runtime_error("Socket Error # 10061")), QStringLiteral("Socket Error # 10061"));
    // Anything else goes through the translation table like every other text.
    TJezyki::Instancja().UstawAktywny(jzPolski);
    EXPECT_EQ(tekst(42), QStringLiteral("Nieznany wyjątek"));
    EXPECT_EQ(TAplikacja::TekstWyjatku(nullptr), QStringLiteral("Nieznany wyjątek"));
    TJezyki::Instancja().UstawAktywny(jzAngielski);
    EXPECT_EQ(tekst(42), QStringLiteral("Unknown exception"));
    TJezyki::Instancja().UstawAktywny(JezykZSystemu(QLocale::German));
    EXPECT_EQ(tekst(42), QStringLiteral("Unbekannte Ausnahme"));
    // The language table is a shared singleton, so Polish is put back.
    TJezyki::Instancja().UstawAktywny(jzPolski);
}
