#pragma once

#include "QRVCommon/MixerConfigurationSettings.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

// cOfflineShellSuiteTest on an offline rack whose mixer the suite switches, as the mixer
// configuration form applies it, to one with what the factory configuration lacks: stereo auxes,
// FX sends, a second PAFL bus and a third main (left, right and mono). The factory one is put
// back after the suite.
class cOfflineMixerShellSuiteTest : public cOfflineShellSuiteTest
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // The set message to the rack, the rack's report handed on as the application does (the
    // surface first, then the UI manager holder); true once all three have it.
    static bool Configure(const sMixerConfigurationSettings& mixer);
    // The suite's mixer: 4 mono and 2 stereo auxes, 2 mono and 1 stereo FX sends, 2 PAFL buses,
    // main mode 3; the rest as the factory has it.
    static const sMixerConfigurationSettings& SuiteMixer() { return sSuiteMixer; }

private:
    static inline sMixerConfigurationSettings sFactoryMixer{};
    static inline sMixerConfigurationSettings sSuiteMixer{};
    static inline bool sConfigured = false;
};
