// The preview's texts in the other languages.
#include "Jezyki.h"
#include "PodgladTestowy.h"

// Runs the preview's captions, placeholders and warnings under languages other than Polish, by
// switching the shared TJezyki instance and then feeding registers, calling ZmianaJezyka or
// reading the static texts. The active language outlives a test, so TearDown puts Polish back;
// otherwise later tests that expect Polish texts would depend on the run order.
class PodgladJezyki : public PodgladFixture
{
protected:
    void TearDown() override { TJezyki::Instancja().UstawAktywny(jzPolski); }
};

TEST_F(PodgladJezyki, Angielski)
{
    ASSERT_TRUE(TJezyki::Instancja().UstawAktywny(jzAngielski));
    QVector<quint16> r = RejestryEMBER(0x1114);
    // Bits 0 and 3 are set, so the EPS and EXTo buttons read off, while the clear bit 1 makes PSU
    // read on.
    r[7] = 0b1001;
    Uruchom(r);
    const TWidokPodgladu &w = P.Widok();
    EXPECT_EQ(w.PlWersja, "Power Supply v2.0, Control Panel v3.1  ");
    EXPECT_EQ(w.CapEPSPP, "off");
    EXPECT_EQ(w.CapPSUPP, "on");
    EXPECT_EQ(w.CapEXToPP, "Off");
    EXPECT_EQ(w.LbUakuPP, "27.2V");
    EXPECT_EQ(w.LbRakuPP, QString::fromUtf8("0.45Ω"));
    P.PoTescie(ZCrc(QByteArray::fromHex("01c201")));
    EXPECT_EQ(Ostrzezenia, QStringList{"Inaccessible function"});

    // Switching back re-captions the buttons at once.
    TJezyki::Instancja().UstawAktywny(jzPolski);
    P.ZmianaJezyka();
    EXPECT_EQ(P.Widok().CapEPSPP, "wył.");
    EXPECT_EQ(P.Widok().CapEXToPP, "Wyłącz");
}

TEST_F(PodgladJezyki, NieaktualnePoZmianieJezyka)
{
    P.Tick();
    EXPECT_EQ(P.Widok().LbTyp, "?V / ?A");
    ASSERT_TRUE(TJezyki::Instancja().UstawAktywny(8));  // German
    // No frame has been answered yet, so re-captioning must keep the placeholders.
    P.ZmianaJezyka();
    EXPECT_EQ(P.Widok().LbUaku, "-.-V");
    EXPECT_EQ(P.Widok().LbTyp, "?V / ?A");
    EXPECT_EQ(TPodgladZasilacza::TekstZalacz(), "Einschalten");
}

TEST_F(PodgladJezyki, KazdyJezykMaTeksty)
{
    // Polish has to stay out of this range, because the comparison with "Wyłącz" below would fail
    // for it.
    for (int j = 2; j <= LiczbaJezykow; ++j) {
        SCOPED_TRACE(j);
        EXPECT_TRUE(TJezyki::Instancja().DomenyJezyka(j).contains("podglad"));
        ASSERT_TRUE(TJezyki::Instancja().UstawAktywny(j));
        // the value formats stay usable in every language
        EXPECT_EQ(TPodgladZasilacza::TekstNapiecia(13.8f), "13.8V");
        EXPECT_EQ(TPodgladZasilacza::StalaRezystancja(), QString::fromUtf8("-.--Ω"));
        EXPECT_NE(TPodgladZasilacza::TekstWylacz(), "Wyłącz");
        EXPECT_NE(TPodgladZasilacza::TekstWylaczony(), TPodgladZasilacza::TekstZalaczony());
    }
}
