#include "StageBox/Core/Hardware/DSPManager.h"
#include "StageBox/Core/Hardware/FPGADynProc.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"
#include "StageBox/Core/Hardware/FPGAMixProc.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "QRVCommon/USBManager.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FPGAAudioProcessors, ListenWordsAndConstantsAreKeptPerProcessor)
{
    cKVNetTestSystem system;
    cFPGAInputProc input;
    cFPGAMixProc mix;
    cFPGADynProc dynamics;

    EXPECT_EQ(input.GetListenUnitPtr(0), 40);
    EXPECT_EQ(input.GetListenPointPtr(3), 39);
    EXPECT_EQ(mix.GetListenUnitPtr(1), 30);
    EXPECT_EQ(mix.GetListenPointPtr(2), 27);
    EXPECT_EQ(dynamics.GetListenUnitPtr(3), 31);
    EXPECT_EQ(dynamics.GetListenPointPtr(0), 24);
    EXPECT_EQ(mix.GetListenUnitPtr(4), 0xFFFF);
    EXPECT_EQ(system.Log().CountErrors("Listen channel out of range: 4"), 1);

    mix.WriteConstantsMemoryAsULONG(29, 7);
    mix.WriteConstantsMemoryAsULONG(29, 9);
    EXPECT_EQ(mix.GetLastConstantsWord(29), 9u);
    EXPECT_EQ(input.GetLastConstantsWord(29), 35006560u) << "each processor has its own constants";

    mix.SetMixDirectOutCoefficient(63, 0x1FFFFF);
    mix.SetMixDirectOutCoefficient(64, 1);
    EXPECT_EQ(mix.GetLastMixDirectOutCoefficient(63), 0x1FFFFFu);
    EXPECT_FALSE(mix.GetLastMixDirectOutCoefficient(0).has_value());
    EXPECT_EQ(system.Log().CountErrors("Mix out of range: 64"), 1);
}

TEST(DSPManager, CoresKeepTheirMemoryWritesInOrderAndMissingCoresAreNull)
{
    cKVNetTestSystem system;
    cDSPManager manager;
    cDSPM5637x* fx = manager.GetFxDSP(7);
    ASSERT_NE(fx, nullptr);
    ASSERT_NE(manager.GetMonitorDSP(1), nullptr);
    EXPECT_NE(manager.GetFxDSP(0), fx);

    fx->ClearWrites();
    fx->WriteULONGXMem(0x600, 0x80000000);
    fx->WriteULONGYMem(1536, 0x7FFFFF);
    fx->WriteULONGXMem(2, 0);
    fx->WriteULONGXMem(0x600, 1);

    const std::vector<cDSPM5637x::sMemoryWrite> expected = {{0x600, 0x80000000}, {2, 0}, {0x600, 1}};
    EXPECT_EQ(fx->GetXMemWrites(), expected);
    EXPECT_EQ(fx->GetLastXMemWord(0x600), 1u);
    EXPECT_EQ(fx->GetLastYMemWord(1536), 0x7FFFFFu);
    EXPECT_FALSE(fx->GetLastYMemWord(2).has_value());

    EXPECT_EQ(manager.GetFxDSP(8), nullptr);
    EXPECT_EQ(manager.GetMonitorDSP(2), nullptr);
    EXPECT_EQ(system.Log().CountErrors("DSPNumber = 8, out of range!"), 1);
    EXPECT_EQ(system.Log().CountErrors("DSPNumber = 2, out of range!"), 1);

    cDSPManager bare(false);
    EXPECT_EQ(bare.GetFxDSP(0), nullptr);
    EXPECT_EQ(bare.GetMonitorDSP(0), nullptr);
}

TEST(USBManager, KeepsPortPinsAndTheOfflineState)
{
    cUSBManager usb;
    EXPECT_FALSE(usb.IsHardwareOffline());
    EXPECT_FALSE(usb.GetPortPin(73).has_value());

    usb.USBSetPortPin(73, true);
    usb.SetHardwareOffline(true);

    EXPECT_EQ(usb.GetPortPin(73), true);
    EXPECT_TRUE(usb.IsHardwareOffline());
    usb.SetHardwareOffline(false);
    EXPECT_FALSE(usb.IsHardwareOffline());
}

TEST(RKIdentification, HoldsTheDefaultConfigurationUntilANewOneIsStored)
{
    cKVNetTestSystem system;
    cRKIdentification identity;
    const sMixerConfigurationSettings& held = identity.GetMixerConfiguration();
    EXPECT_EQ(held.mNumberOfMonoGroups, 10);
    EXPECT_EQ(held.mNumberOfMonoAuxes, 10);
    EXPECT_EQ(held.mMainMixMode, MAIN_MIX_MODE_LR);
    EXPECT_TRUE(held.mMainLRStereo);
    EXPECT_EQ(held.mNumberOfPAFLs, 1);
    EXPECT_EQ(held.mNumberOfStereoGroups + held.mNumberOfMonoFXSends + held.mNumberOfStereoFXSends +
                  held.mNumberOfStereoAuxes + held.mNumberOfStereoMatrices + held.mNumberOfMonoMatrices,
              0);

    const sMixerConfigurationSettings next{4, 2, 2, 1, 8, 2, MAIN_MIX_MODE_LCR, true, 2, 4, 2};
    EXPECT_TRUE(identity.SetMixerConfiguration(next));
    EXPECT_FALSE(identity.SetMixerConfiguration(next));
    EXPECT_EQ(held.mNumberOfStereoMatrices, 2) << "holders of the reference see the change";

    sIPStereoConfigurationData pairs;
    pairs.mIsStereo[0] = 1;
    pairs.mIsStereo[63] = 0xFF;
    EXPECT_FALSE(identity.IsInputPairStereo(0));
    identity.SetInputStereoConfiguration(pairs);
    EXPECT_TRUE(identity.IsInputPairStereo(0));
    EXPECT_FALSE(identity.IsInputPairStereo(1));
    EXPECT_TRUE(identity.IsInputPairStereo(63));
    EXPECT_EQ(identity.GetInputStereoConfiguration().mIsStereo[63], 0xFF);
    EXPECT_FALSE(identity.IsInputPairStereo(64));
    EXPECT_EQ(system.Log().CountErrors("Input pair out of range: 64"), 1);
}

} // namespace
