#include "Aplikacja.h"
#include "Modbus.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(Aplikacja, TextOfAnEscapedException)
{
    auto tekst = [](auto AWyjatek) { return TAplikacja::TekstWyjatku(std::make_exception_ptr(AWyjatek)); };
    EXPECT_EQ(tekst(EModbus(QStringLiteral("Port COM3 jest niedostępny"))), QStringLiteral("Port COM3 jest niedostępny"));
    EXPECT_EQ(tekst(std::runtime_error("Socket Error # 10061")), QStringLiteral("Socket Error # 10061"));
    EXPECT_EQ(tekst(42), QStringLiteral("Unknown error"));
    EXPECT_EQ(TAplikacja::TekstWyjatku(nullptr), QStringLiteral("Unknown error"));
}
