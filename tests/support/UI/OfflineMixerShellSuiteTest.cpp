#include "tests/support/UI/OfflineMixerShellSuiteTest.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "Surface/Core/Surface.h"

#include <functional>

namespace {

cStageBoxDiscoveryObject& RackDiscovery()
{
    return *cDiscovery::Instance()->GetStageBoxDiscoveryObject();
}

} // namespace

void cOfflineMixerShellSuiteTest::SetUpTestSuite()
{
    cProjectUIUtility::Init();
    cOfflineShellSuiteTest::SetUpTestSuite();
    sFactoryMixer = RackDiscovery().GetMixerConfiguration();
    sSuiteMixer = sFactoryMixer;
    sSuiteMixer.mNumberOfMonoAuxes = 4;
    sSuiteMixer.mNumberOfStereoAuxes = 2;
    sSuiteMixer.mNumberOfMonoFXSends = 2;
    sSuiteMixer.mNumberOfStereoFXSends = 1;
    sSuiteMixer.mNumberOfPAFLs = 2;
    sSuiteMixer.mMainMixMode = MAIN_MIX_MODE_LR_M;
    sConfigured = Configure(sSuiteMixer);
}

void cOfflineMixerShellSuiteTest::TearDownTestSuite()
{
    Configure(sFactoryMixer);
    cOfflineShellSuiteTest::TearDownTestSuite();
}

void cOfflineMixerShellSuiteTest::SetUp()
{
    ASSERT_TRUE(sConfigured) << "the rack took the suite's mixer configuration";
}

bool cOfflineMixerShellSuiteTest::Configure(const sMixerConfigurationSettings& mixer)
{
    RackDiscovery().SendMixerConfigurationSetMessage(&mixer, false);
    const auto settleUntil = [](const std::function<bool()>& condition) {
        for (int pass = 0; pass < 400 && !condition(); ++pass)
            SettleShell();
        return condition();
    };
    if (!settleUntil([&] { return RackDiscovery().GetMixerConfiguration() == mixer; }))
        return false;
    {
        cMessagesPollLocker lock;
        System().Surface().NewMixerConfiguration(false, true);
    }
    return settleUntil([&] {
        System().PassReportsToTheHolder();
        return Holder().GetChannelManager()->CurrentMixerConfiguration() == mixer &&
               System().Surface().GetMixerConfiguration() == mixer;
    });
}
