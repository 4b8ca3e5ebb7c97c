/*
 * Turns a snapshot of the fleet into Prometheus text, and one supply's readings into plain pairs.
 * Two tables drive both outputs: KFlagi for yes/no states and KWartosci for measured values, each
 * row a name with a function that reads it from a snapshot. Renderuj goes metric by metric and,
 * within one, supply by supply, because the series of a family must stand together under one
 * heading. Pomiary and StanFlag walk the same tables for a single supply, so a new row reaches
 * both outputs. Nothing is kept between calls.
 */
#include "Metryki.h"

#include "PodgladZasilacza.h"
#include "StatusPodgladu.h"

#include <cmath>
#include <functional>
#include <optional>

namespace Metryki {

namespace {

struct TFlaga
{
    // Renderuj writes the name between quotes without escaping, so it must hold no quote,
    // backslash or line feed.
    const char *Nazwa;
    bool (*Wartosc)(const TMigawkaZasilacza &);
};

// The order here is the order of Flagi, StanFlag and the rendered series. The two battery alarms
// are single bits of BladAlarm: a word of 2 sets battery_fuse alone, 3 sets both. Trouble and
// panel come from the snapshot itself, the other rows from its preview.
const TFlaga KFlagi[] = {
    {"mains", [](const TMigawkaZasilacza &z) { return z.Podglad.WejAC; }},
    {"trouble", [](const TMigawkaZasilacza &z) { return z.Problem; }},
    {"battery_present", [](const TMigawkaZasilacza &z) { return z.Podglad.AkuJest; }},
    {"battery_on", [](const TMigawkaZasilacza &z) { return z.Podglad.WejAkuON; }},
    {"battery_fault", [](const TMigawkaZasilacza &z) { return (z.Podglad.BladAlarm & 0x1u) != 0; }},
    {"battery_fuse", [](const TMigawkaZasilacza &z) { return (z.Podglad.BladAlarm & 0x2u) != 0; }},
    {"low_battery", [](const TMigawkaZasilacza &z) { return z.Podglad.WejLB; }},
    {"battery_test", [](const TMigawkaZasilacza &z) { return z.Podglad.WejTST; }},
    {"test_blocked", [](const TMigawkaZasilacza &z) { return z.Podglad.ZakazTestu; }},
    {"ext_input", [](const TMigawkaZasilacza &z) { return z.Podglad.WejEXTI; }},
    {"tamper", [](const TMigawkaZasilacza &z) { return z.Podglad.WejTAMPER; }},
    {"output_eps", [](const TMigawkaZasilacza &z) { return z.Podglad.WyjEPS; }},
    {"output_psu", [](const TMigawkaZasilacza &z) { return z.Podglad.WyjPSU; }},
    {"output_aps", [](const TMigawkaZasilacza &z) { return z.Podglad.WyjAPS; }},
    {"output_exto", [](const TMigawkaZasilacza &z) { return z.Podglad.WyjEXTO; }},
    {"output_alarm", [](const TMigawkaZasilacza &z) { return z.Podglad.WyjALARM; }},
    {"panel", [](const TMigawkaZasilacza &z) { return z.JestLCD; }},
};

// The types whose Tpsu is exported. For a type not listed the temperature series is left out, not
// written as 0.
bool RodzinaZTpsu(TTypZasilacza ATyp)
{
    return ATyp == tzEMBERa || ATyp == tzTAVOR || ATyp == tzBRISK;
}

// One measured value: the metric, an extra label (or none) and how it is read from a preview.
struct TWartosc
{
    const char *Metryka;
    // Renderuj appends this text as it stands, and Pomiary takes what lies between its first and
    // last quote. A row can therefore carry one label only, already escaped.
    const char *Etykieta;  // "output=\"1\"" or nullptr
    // No value means that this type does not report the quantity, and both outputs then skip the
    // row.
    std::optional<double> (*Czytaj)(const TMigawkaZasilacza &);
};

// Keeps a missing value apart from a measured zero: Jest(true, 0) exports 0, Jest(false, 12.5)
// exports nothing. Both arguments are evaluated before the call, so the condition does not guard
// the reading of the value.
std::optional<double> Jest(bool AWarunek, double AWartosc)
{
    return AWarunek ? std::optional<double>(AWartosc) : std::nullopt;
}

// A condition of true stands for every known type; Renderuj and Pomiary drop tzNieznany before
// they call Czytaj. A new metric also needs a row in KOpisy, or its help text comes out empty.
const TWartosc KWartosci[] = {
    {"vantrel_supply_battery_volts", nullptr,
     [](const TMigawkaZasilacza &z) { return Jest(true, z.Podglad.Uaku); }},
    {"vantrel_supply_battery_amperes", nullptr,
     [](const TMigawkaZasilacza &z) { return Jest(RodzinaEMBER(z.Podglad.TypZasilacza) && z.Podglad.TypZasilacza != tzQUILL, z.Podglad.Iaku); }},
    {"vantrel_supply_battery_resistance_ohms", "battery=\"1\"",
     [](const TMigawkaZasilacza &z) {
         const TTypZasilacza t = z.Podglad.TypZasilacza;
         // Tested before the general family check, which would not scale the value. A Raku1 of 25
         // is exported as 0.025 ohm here, while the other types' number goes out unchanged.
         if (t == tzQUILL)
             return Jest(true, z.Podglad.Raku1 / 1000.0);  // milliohms in this family
         return Jest(RodzinaEMBER(t), z.Podglad.Raku1);
     }},
    {"vantrel_supply_battery_resistance_ohms", "battery=\"2\"",
     [](const TMigawkaZasilacza &z) { return Jest(z.Podglad.TypZasilacza == tzQUILL, z.Podglad.Raku2 / 1000.0); }},
    {"vantrel_supply_battery_temperature_celsius", nullptr,
     [](const TMigawkaZasilacza &z) { return Jest(RodzinaEMBER(z.Podglad.TypZasilacza), z.Podglad.Taku); }},
    {"vantrel_supply_temperature_celsius", nullptr,
     [](const TMigawkaZasilacza &z) { return Jest(RodzinaZTpsu(z.Podglad.TypZasilacza), z.Podglad.Tpsu); }},
    {"vantrel_supply_converter_volts", nullptr,
     [](const TMigawkaZasilacza &z) {
         // Ucnv feeds two metrics, chosen by type: the converter voltage for these two types, the
         // input voltage for tzQUILL in the next row. No type gets both.
         const TTypZasilacza t = z.Podglad.TypZasilacza;
         return Jest(t == tzGARNET || t == tzEMBER, z.Podglad.Ucnv);
     }},
    {"vantrel_supply_input_volts", nullptr,
     [](const TMigawkaZasilacza &z) { return Jest(z.Podglad.TypZasilacza == tzQUILL, z.Podglad.Ucnv); }},
    {"vantrel_supply_mains_volts", nullptr,
     [](const TMigawkaZasilacza &z) {
         const TTypZasilacza t = z.Podglad.TypZasilacza;
         return Jest(RodzinaEMBER(t) && t != tzQUILL, z.Podglad.Uac);
     }},
    {"vantrel_supply_output_volts", nullptr,
     [](const TMigawkaZasilacza &z) {
         // For tzQUILL the same field is exported as auxiliary output 1 instead, so it is held
         // back here and not reported twice.
         const TTypZasilacza t = z.Podglad.TypZasilacza;
         return Jest(RodzinaEMBER(t) && t != tzQUILL, z.Podglad.Uout);
     }},
    {"vantrel_supply_aux_volts", "output=\"1\"",
     [](const TMigawkaZasilacza &z) {
         // This type's output 1 is read from Uout; the others have theirs in Uaux1. The label
         // stays the same, so a query for output 1 covers all types.
         if (z.Podglad.TypZasilacza == tzQUILL)
             return Jest(true, z.Podglad.Uout);
         return Jest(true, z.Podglad.Uaux1);
     }},
    {"vantrel_supply_aux_volts", "output=\"2\"",
     [](const TMigawkaZasilacza &z) {
         const TTypZasilacza t = z.Podglad.TypZasilacza;
         return Jest(RodzinaEMBER(t) && t != tzQUILL, z.Podglad.Uaux2);
     }},
    {"vantrel_supply_aux_amperes", "output=\"1\"",
     [](const TMigawkaZasilacza &z) {
         // The same split as for the voltages: I1 and I2 for tzQUILL, Iaux for the rest, which
         // have no current for output 2.
         if (z.Podglad.TypZasilacza == tzQUILL)
             return Jest(true, z.Podglad.I1);
         return Jest(true, z.Podglad.Iaux);
     }},
    {"vantrel_supply_aux_amperes", "output=\"2\"",
     [](const TMigawkaZasilacza &z) { return Jest(z.Podglad.TypZasilacza == tzQUILL, z.Podglad.I2); }},
};

struct TOpis
{
    const char *Metryka;
    const char *Typ;
    const char *Pomoc;
};

const TOpis KOpisy[] = {
    {"vantrel_supply_battery_volts", "gauge", "Battery voltage."},
    {"vantrel_supply_battery_amperes", "gauge", "Battery current."},
    {"vantrel_supply_battery_resistance_ohms", "gauge", "Battery internal resistance from the last test."},
    {"vantrel_supply_battery_temperature_celsius", "gauge", "Battery temperature."},
    {"vantrel_supply_temperature_celsius", "gauge", "Temperature inside the supply."},
    {"vantrel_supply_converter_volts", "gauge", "Converter output voltage."},
    {"vantrel_supply_input_volts", "gauge", "Input voltage."},
    {"vantrel_supply_mains_volts", "gauge", "Mains voltage."},
    {"vantrel_supply_output_volts", "gauge", "Main output voltage."},
    {"vantrel_supply_aux_volts", "gauge", "Voltage of an auxiliary output."},
    {"vantrel_supply_aux_amperes", "gauge", "Current of an auxiliary output."},
};

// Compares the text, since equal literals in two tables need not share an address. Gives nullptr
// for a metric without a description, which the caller must check.
const TOpis *Opis(const char *AMetryka)
{
    for (const TOpis &o : KOpisy)
        if (qstrcmp(o.Metryka, AMetryka) == 0)
            return &o;
    return nullptr;
}

// Must come once per metric, before its first sample. The help text is not escaped, so it has to
// stay on one line.
void Naglowek(QByteArray &AOut, const char *AMetryka, const char *ATyp, const char *APomoc)
{
    AOut += "# HELP ";
    AOut += AMetryka;
    AOut += ' ';
    AOut += APomoc;
    AOut += "\n# TYPE ";
    AOut += AMetryka;
    AOut += ' ';
    AOut += ATyp;
    AOut += '\n';
}

// NaN and the infinities are spelt as the exposition format writes them, not as QByteArray::number
// would. Otherwise seven significant digits hide the tail of a widened float: 13.80000019 is
// written as 13.8.
QByteArray Liczba(double AWartosc)
{
    if (std::isnan(AWartosc))
        return QByteArrayLiteral("NaN");
    if (std::isinf(AWartosc))
        return AWartosc > 0 ? QByteArrayLiteral("+Inf") : QByteArrayLiteral("-Inf");
    // The devices give at most two decimals; float's seven digits keep them without noise.
    return QByteArray::number(AWartosc, 'g', 7);
}

// An overload of its own for counters, so that large ones keep every digit: 123456789 stays as it
// is, where seven digits would give 1.234568e+08.
QByteArray Liczba(quint64 AWartosc)
{
    return QByteArray::number(AWartosc);
}

// Labels arrive joined by commas and already escaped. With none the braces are left out too, as
// for the counters of the whole monitor.
void Probka(QByteArray &AOut, const char *AMetryka, const QByteArray &AEtykiety, const QByteArray &AWartosc)
{
    AOut += AMetryka;
    if (!AEtykiety.isEmpty()) {
        AOut += '{';
        AOut += AEtykiety;
        AOut += '}';
    }
    AOut += ' ';
    AOut += AWartosc;
    AOut += '\n';
}

QByteArray Etykieta(const char *ANazwa, const QString &AWartosc)
{
    QByteArray e(ANazwa);
    e += "=\"";
    e += WartoscEtykiety(AWartosc);
    e += '"';
    return e;
}

// These labels start every series of a supply. Group, name, address and link are all needed,
// because an address alone can occur again on another link. A change in any of them begins a new
// series in Prometheus.
QByteArray Tozsamosc(const TMigawkaZasilacza &AZ)
{
    return Etykieta("group", AZ.Grupa) + ',' + Etykieta("name", AZ.Nazwa) + ','
           + Etykieta("address", QString::number(AZ.Adres)) + ',' + Etykieta("link", AZ.Lacze);
}

// The number holds tenths: 23 becomes "2.3" and 20 becomes "2.0". Zero means no version and gives
// an empty label.
QString Wersja(quint16 AWersja10)
{
    return AWersja10 == 0 ? QString() : QString::number(AWersja10 / 10.0, 'f', 1);
}

QString Tabliczka(const TPodglad &AP)
{
    // The choice below has two branches only, so without this test an unknown type would be read
    // as one of the EMBER side.
    if (AP.TypZasilacza == tzNieznany)
        return {};
    return AP.TypZasilacza == tzGARNET ? TPodgladZasilacza::TabliczkaGARNET(AP) : TPodgladZasilacza::TabliczkaEMBER(AP);
}

} // namespace

QByteArray WartoscEtykiety(const QString &AWartosc)
{
    const QByteArray u = AWartosc.toUtf8();
    QByteArray w;
    w.reserve(u.size() + 4);
    // Going byte by byte does not break UTF-8: every byte of a multi-byte character is 0x80 or
    // above, so none can be taken for a quote, backslash or line feed. A name such as A"B comes
    // out as A\"B.
    for (const char c : u) {
        switch (c) {
        case '\\': w += "\\\\"; break;
        case '"': w += "\\\""; break;
        case '\n': w += "\\n"; break;
        default: w += c;
        }
    }
    return w;
}

QStringList Flagi()
{
    QStringList l;
    for (const TFlaga &f : KFlagi)
        l << QString::fromLatin1(f.Nazwa);
    return l;
}

QVector<TPomiar> Pomiary(const TMigawkaZasilacza &AZ)
{
    QVector<TPomiar> w;
    // Stale values are left out, not sent as old readings. An empty result therefore means no
    // fresh data, not a supply without measurements.
    if (!AZ.Aktualne || AZ.Podglad.TypZasilacza == tzNieznany)
        return w;
    for (const TWartosc &m : KWartosci) {
        const std::optional<double> v = m.Czytaj(AZ);
        if (!v)
            continue;
        QString k = QString::fromLatin1(m.Metryka).mid(int(qstrlen("vantrel_supply_")));
        if (m.Etykieta) {
            const QString e = QString::fromLatin1(m.Etykieta);
            // Takes the label's value from between the quotes. In output="1" the first quote is at
            // 7 and the last at 9, so one character from position 8 is cut out and the key becomes
            // aux_volts_1.
            const int a = e.indexOf(u'"');
            k += u'_' + e.mid(a + 1, e.lastIndexOf(u'"') - a - 1);
        }
        w.push_back({k, *v});
    }
    return w;
}

QVector<QPair<QString, bool>> StanFlag(const TMigawkaZasilacza &AZ)
{
    QVector<QPair<QString, bool>> w;
    // The type needs no test here: MigawkaZasilacza sets Aktualne only once a type is known.
    if (!AZ.Aktualne)
        return w;
    for (const TFlaga &f : KFlagi)
        w.push_back({QString::fromLatin1(f.Nazwa), f.Wartosc(AZ)});
    return w;
}

QByteArray Renderuj(const TMigawkaMonitora &AM)
{
    QByteArray out;
    // An estimate that saves repeated growing of the buffer, not a limit; longer text still fits.
    out.reserve(4096 + AM.Zasilacze.size() * 3200 + AM.Lacza.size() * 1600);

    Naglowek(out, "vantrel_build_info", "gauge", "Version of the running monitor.");
    Probka(out, "vantrel_build_info", Etykieta("version", AM.Wersja), "1");
    Naglowek(out, "vantrel_monitor_start_time_seconds", "gauge", "Start time of the monitor, Unix seconds.");
    Probka(out, "vantrel_monitor_start_time_seconds", {}, Liczba(AM.CzasStartu));
    Naglowek(out, "vantrel_store_errors_total", "counter", "Failed writes to the store since start.");
    Probka(out, "vantrel_store_errors_total", {}, Liczba(AM.BledyMagazynu));
    Naglowek(out, "vantrel_workspace_reloads_total", "counter", "Workspace files read again since start.");
    Probka(out, "vantrel_workspace_reloads_total", {}, Liczba(AM.PrzeladowaniaObszaru));
    Naglowek(out, "vantrel_supplies", "gauge", "Supplies in the watched workspace.");
    Probka(out, "vantrel_supplies", {}, QByteArray::number(AM.Zasilacze.size()));

    // The labels are escaped once per supply and used again for each series. id[i] belongs to
    // AM.Zasilacze[i], so the two must keep the same order and length.
    QVector<QByteArray> id;
    id.reserve(AM.Zasilacze.size());
    for (const TMigawkaZasilacza &z : AM.Zasilacze)
        id << Tozsamosc(z);

    Naglowek(out, "vantrel_supply_info", "gauge", "Identity of a supply; the value is always 1.");
    for (int i = 0; i < AM.Zasilacze.size(); ++i) {
        const TMigawkaZasilacza &z = AM.Zasilacze[i];
        const TPodglad &p = z.Podglad;
        // A supply that has never been read still gets its info series, with these labels empty;
        // Prometheus treats an empty label as an absent one. Freshness is not asked for, so the
        // identity stays when the data goes stale.
        const bool znany = z.Odczytany && p.TypZasilacza != tzNieznany;
        QByteArray e = id[i];
        e += ',' + Etykieta("family", znany ? NazwaRodziny(p.TypZasilacza) : QString());
        e += ',' + Etykieta("variant", znany ? NazwaMutacji(p.Mutacja) : QString());
        // Only the low byte holds the version in tenths: 0x0117 gives 0x17, which is 23, and so
        // "2.3".
        e += ',' + Etykieta("firmware", znany ? Wersja(p.WersjaPS & 0xFF) : QString());
        e += ',' + Etykieta("panel_version", znany && z.JestLCD ? Wersja(p.WersjaLCD) : QString());
        e += ',' + Etykieta("nameplate", znany ? Tabliczka(p) : QString());
        Probka(out, "vantrel_supply_info", e, "1");
    }

    Naglowek(out, "vantrel_supply_fresh", "gauge", "1 while the supply's last decoded preview is within the stale limit.");
    for (int i = 0; i < AM.Zasilacze.size(); ++i)
        Probka(out, "vantrel_supply_fresh", id[i], AM.Zasilacze[i].Aktualne ? "1" : "0");
    Naglowek(out, "vantrel_supply_link_error", "gauge", "1 while the supply's link reports a failure.");
    for (int i = 0; i < AM.Zasilacze.size(); ++i)
        Probka(out, "vantrel_supply_link_error", id[i], AM.Zasilacze[i].LaczeBlad ? "1" : "0");
    Naglowek(out, "vantrel_supply_data_age_seconds", "gauge", "Seconds since the supply's last decoded preview.");
    // Not tied to freshness, so the age goes on rising while a supply is silent. One that was
    // never read has -1 and gets no series.
    for (int i = 0; i < AM.Zasilacze.size(); ++i)
        if (AM.Zasilacze[i].WiekDanych >= 0)
            Probka(out, "vantrel_supply_data_age_seconds", id[i], Liczba(AM.Zasilacze[i].WiekDanych));

    Naglowek(out, "vantrel_supply_status", "gauge", "State and alarm bits of a fresh supply, one series a flag, 0 or 1.");
    for (int i = 0; i < AM.Zasilacze.size(); ++i) {
        const TMigawkaZasilacza &z = AM.Zasilacze[i];
        // Fresh, link error and age are written for stale supplies too; from here on a stale
        // supply has no series, so its last flags cannot pass for live ones.
        if (!z.Aktualne)
            continue;
        for (const TFlaga &f : KFlagi) {
            QByteArray e = id[i];
            e += ",flag=\"";
            e += f.Nazwa;
            e += '"';
            Probka(out, "vantrel_supply_status", e, f.Wartosc(z) ? "1" : "0");
        }
    }
    Naglowek(out, "vantrel_supply_alarm_word", "gauge", "Raw alarm and failure bits of a fresh supply.");
    // The cast picks the integer overload of Liczba, so all digits of a high word are kept:
    // 0x80000001 is written as 2147483649.
    for (int i = 0; i < AM.Zasilacze.size(); ++i)
        if (AM.Zasilacze[i].Aktualne)
            Probka(out, "vantrel_supply_alarm_word", id[i], Liczba(quint64(AM.Zasilacze[i].Podglad.BladAlarm)));

    const char *ostatnia = nullptr;
    for (const TWartosc &w : KWartosci) {
        // A heading is written only when the metric's name changes, so aux_volts for outputs 1 and
        // 2 shares one. It is written even if no supply has a value for it.
        if (!ostatnia || qstrcmp(ostatnia, w.Metryka) != 0) {
            const TOpis *o = Opis(w.Metryka);
            Naglowek(out, w.Metryka, "gauge", o ? o->Pomoc : "");
            ostatnia = w.Metryka;
        }
        for (int i = 0; i < AM.Zasilacze.size(); ++i) {
            const TMigawkaZasilacza &z = AM.Zasilacze[i];
            if (!z.Aktualne || z.Podglad.TypZasilacza == tzNieznany)
                continue;
            const std::optional<double> v = w.Czytaj(z);
            if (!v)
                continue;
            QByteArray e = id[i];
            if (w.Etykieta) {
                e += ',';
                e += w.Etykieta;
            }
            Probka(out, w.Metryka, e, Liczba(*v));
        }
    }
    // A metric family written twice would be refused by Prometheus: the table keeps each
    // family's rows together, which the loop above relies on.

    struct TLicznik
    {
        const char *Metryka;
        const char *Pomoc;
        // A pointer to a member lets one loop read every counter; adding one takes a row here and
        // no new code below.
        quint64 TStatystykaLacza::TKopia::*Pole;
    };
    static const TLicznik liczniki[] = {
        {"vantrel_link_requests_total", "Frames sent on the link, retransmissions included.", &TStatystykaLacza::TKopia::Zapytania},
        {"vantrel_link_retransmissions_total", "Frames sent again after a failed attempt.", &TStatystykaLacza::TKopia::Powtorzenia},
        {"vantrel_link_replies_total", "Good replies, exception replies included.", &TStatystykaLacza::TKopia::Odpowiedzi},
        {"vantrel_link_exception_replies_total", "Modbus exception replies.", &TStatystykaLacza::TKopia::Wyjatki},
        {"vantrel_link_timeouts_total", "Requests without a complete reply in time.", &TStatystykaLacza::TKopia::TimeOuty},
        {"vantrel_link_crc_errors_total", "Replies with a wrong CRC.", &TStatystykaLacza::TKopia::BledyCrc},
        {"vantrel_link_address_errors_total", "Replies from another address than asked.", &TStatystykaLacza::TKopia::BledyAdresu},
        {"vantrel_link_transport_errors_total", "Failures of the port or the connection.", &TStatystykaLacza::TKopia::BledyLacza},
        {"vantrel_link_connections_total", "TCP connections made to the converter.", &TStatystykaLacza::TKopia::Polaczenia},
    };
    // The labels of links, index for index with AM.Lacza, used by the counters and the histogram.
    QVector<QByteArray> idl;
    idl.reserve(AM.Lacza.size());
    for (const TMigawkaLacza &l : AM.Lacza)
        idl << Etykieta("link", l.Lacze);
    for (const TLicznik &c : liczniki) {
        Naglowek(out, c.Metryka, "counter", c.Pomoc);
        for (int i = 0; i < AM.Lacza.size(); ++i)
            Probka(out, c.Metryka, idl[i], Liczba(AM.Lacza[i].Statystyka.*c.Pole));
    }
    Naglowek(out, "vantrel_link_reply_duration_seconds", "histogram", "Time from a request sent to its good reply.");
    for (int i = 0; i < AM.Lacza.size(); ++i) {
        const TStatystykaLacza::TKopia &s = AM.Lacza[i].Statystyka;
        // Prometheus buckets are cumulative, while Kubelki counts each interval by itself. Counts
        // of 3, 2 and 1 are written as 3, 5 and 6.
        quint64 suma = 0;
        for (std::size_t k = 0; k < s.Kubelki.size(); ++k) {
            suma += s.Kubelki[k];
            // The limits are in microseconds and the metric in seconds, so 50000 would be written
            // as 0.05. A bucket past the last limit takes whatever was slower and is labelled
            // +Inf.
            const QByteArray le = k < TStatystykaLacza::KGraniceUs.size()
                                      ? Liczba(TStatystykaLacza::KGraniceUs[k] / 1e6)
                                      : QByteArrayLiteral("+Inf");
            Probka(out, "vantrel_link_reply_duration_seconds_bucket", idl[i] + ",le=\"" + le + '"', Liczba(suma));
        }
        Probka(out, "vantrel_link_reply_duration_seconds_sum", idl[i], Liczba(s.SumaUs / 1e6));
        // The running total, not a separate counter, so the count always equals the last bucket,
        // as the format requires.
        Probka(out, "vantrel_link_reply_duration_seconds_count", idl[i], Liczba(suma));
    }
    return out;
}

} // namespace Metryki
