/*
 * Gives a test one master, one scripted link and as many devices as it asks for. Urzadzenie()
 * creates a device and, unless told otherwise, attaches it to the link; Zglaszaj() then routes its
 * events into the link's log, so a test can compare one ordered list of transmissions and events.
 * The link starts with three retries.
 */
#pragma once
// A master, one scripted link and devices attached to it; status windows are TOknoTestowe.
#include "SkryptLacze.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class TLaczeFixture : public ::testing::Test
{
protected:
    TLaczeFixture()
    {
        Master.SetFabrykaOknaInfo([](TMbUrzadzenie *) { return new TOknoTestowe(); });
        Lacze = std::make_unique<TSkryptLacze>(&Master);
        Lacze->SetPowtorz(3);
    }
    ~TLaczeFixture() override
    {
        // Devices and link were built with a pointer to Master, so they go first; Master, a
        // member, is destroyed only after this body.
        Urzadzenia.clear();
        Lacze.reset();
    }

    TMbUrzadzenie *Urzadzenie(quint8 AAdres, bool APodlacz = true)
    {
        Urzadzenia.push_back(std::make_unique<TMbUrzadzenie>(&Master, AAdres));
        if (APodlacz)
            Lacze->PodlaczUrzadzenie(Urzadzenia.back().get());
        return Urzadzenia.back().get();
    }
    static TOknoTestowe *Okno(TMbUrzadzenie *AU) { return static_cast<TOknoTestowe *>(AU->OknoInfo()); }
    // Events go into the link's timeline, beside its transmissions.
    void Zglaszaj(TMbUrzadzenie *AU)
    {
        AU->OnErrTimeout = [this](TMbUrzadzenie *) { Lacze->Zapisz(QStringLiteral("timeout")); };
        AU->OnErrDane = [this](TMbUrzadzenie *) { Lacze->Zapisz(QStringLiteral("dane")); };
        AU->OnRozlacz = [this](TMbUrzadzenie *) { Lacze->Zapisz(QStringLiteral("rozlacz")); };
        AU->OnErrException = [this](TMbLacze *, const QString &m) { Lacze->Zapisz(QStringLiteral("wyjatek:") + m); };
    }

    TMbMaster Master;
    std::unique_ptr<TSkryptLacze> Lacze;
    std::vector<std::unique_ptr<TMbUrzadzenie>> Urzadzenia;
};
