#include "QRVCommon/NameColourManager.h"
#include "QRVCommon/StageBox/PortBPlusManager.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/FX/FXGlobalTapTempo.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "QRVCommon/Expanders/QSnakeDriverBase.h"
#include "StageBox/Core/Hardware/StageBoxMicPreDriver.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeAnalogueInputDriver.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeDigitalInputDriver.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeDigitalOutputDriver.h"
#include "StageBox/Core/MixEngine/ChannelGangingMaster.h"
#include "StageBox/Core/MixEngine/InputChannel.h"
#include "StageBox/Core/MixEngine/MixChannel.h"
#include "StageBox/Core/MixEngine/SendSourceSelect.h"
#include "StageBox/Core/MixEngine/SendSourceSelectDriver.h"
#include "StageBox/Core/MixEngine/SourceSelectorController.h"
#include "StageBox/Core/Processing/AutoMicMixer.h"
#include "StageBox/Core/Processing/DigitalAttenuator.h"
#include "StageBox/Core/Processing/DigitalAttenuatorDriver.h"
#include "StageBox/Core/Processing/DirectOutputGlobal.h"
#include "StageBox/Core/Processing/DynamicsManager.h"
#include "StageBox/Core/Processing/DynamicsUnit.h"
#include "StageBox/Core/Processing/ParametricEQ.h"
#include "StageBox/Core/Processing/ParametricEQDriver.h"
#include "StageBox/Core/Scenes/RoleManager.h"
#include "StageBox/Core/Scenes/SceneSafeManager.h"
#include "tests/StageBox/AudioCore/AudioCoreFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Bus 0 a mono group, 1 and 2 a stereo group (a pair starting on an odd bus), 3 a mono FX send,
// 4 a mono aux, 5 and 6 a stereo FX send, 7 and 8 the stereo main, 9 and 10 a PAFL pair.
sMixerConfigurationSettings FilterTestConfiguration()
{
    return MixerConfiguration(1, 1, 1, 1, 1, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1);
}

// Inputs 3 and 4 (2 and 3 counted from 0) form a stereo pair.
sIPStereoConfigurationData FilterTestStereoInputs()
{
    sIPStereoConfigurationData stereo;
    stereo.mIsStereo[1] = 1;
    return stereo;
}

bool InputTrimSafe(const cAudioCoreDM& core, UBYTE input)
{
    return core.mInputChannels[input]->GetDigitalAttenuatorDriver()->GetDigitalAttenuator()->IsSafe();
}

bool MixTrimSafe(const cAudioCoreDM& core, UBYTE bus)
{
    return core.mMixChannels[bus]->GetDigitalAttenuatorDriver()->GetDigitalAttenuator()->IsSafe();
}

bool SelectSafe(const cAudioCoreDM& core, UBYTE select)
{
    return core.mSendSourceSelectDrivers[select]->GetSendSourceSelect()->IsSafe();
}

bool NameSafe(const cAudioCoreDM& core, cAudioCoreDM::eNameStore store, UBYTE channel)
{
    return core.mNameColourManagers[store]->GetChannelNameFilter(0, channel);
}

bool NameInUpdate(const cAudioCoreDM& core, cAudioCoreDM::eNameStore store, UBYTE channel)
{
    return core.mNameColourManagers[store]->GetChannelNameFilter(1, channel);
}

typedef cStageBoxSceneSafesOrRecallFilter tFilter;

struct sFilterCase
{
    const char* mWhat;
    std::function<void(tFilter&)> mSet;
    std::function<bool(const cAudioCoreDM&)> mGuarded;
    bool mExpected;
};

class AudioCoreRecallFiltersTest : public AudioCoreFixture
{
protected:
    void SetUp() override
    {
        AudioCoreFixture::SetUp();
        Build(FilterTestConfiguration(), FilterTestStereoInputs());
    }

    // Each case alone, then an empty filter: the filter in force is the last one given, never
    // what earlier ones left behind.
    template <typename Apply>
    void RunCases(const std::vector<sFilterCase>& cases, Apply apply)
    {
        auto filter = std::make_unique<tFilter>();
        auto empty = std::make_unique<tFilter>();
        for (const sFilterCase& test : cases) {
            SCOPED_TRACE(test.mWhat);
            *filter = tFilter();
            // A scene's filter carries the configuration it was stored under; this one the present.
            filter->mMixerConfiguration = FilterTestConfiguration();
            test.mSet(*filter);
            apply(*filter);
            EXPECT_EQ(test.mGuarded(*mCore), test.mExpected);
            apply(*empty);
            EXPECT_FALSE(test.mGuarded(*mCore));
        }
    }
};

TEST_F(AudioCoreRecallFiltersTest, ARecallFilterReachesWhatItGuardsAndTheRightHalfOfAPairFollowsTheLeft)
{
    using N = cAudioCoreDM;
    const std::vector<sFilterCase> cases = {
        {"input pair's trim", [](tFilter& f) { f.mInput[2].mTrim = true; },
         [](const N& core) { return InputTrimSafe(core, 3); }, true},
        {"input pair's name", [](tFilter& f) { f.mInput[2].mNameColour = true; },
         [](const N& core) { return NameSafe(core, N::NS_INPUT, 3); }, true},
        {"right input's own trim", [](tFilter& f) { f.mInput[3].mTrim = true; },
         [](const N& core) { return InputTrimSafe(core, 3); }, false},
        {"mono input's trim", [](tFilter& f) { f.mInput[5].mTrim = true; },
         [](const N& core) { return InputTrimSafe(core, 5); }, true},
        {"mono input's neighbour", [](tFilter& f) { f.mInput[4].mTrim = true; },
         [](const N& core) { return InputTrimSafe(core, 5); }, false},
        {"odd stereo group's trim", [](tFilter& f) { f.mMix[1].mExternalInputTrim = true; },
         [](const N& core) { return MixTrimSafe(core, 2); }, true},
        {"odd stereo group's select", [](tFilter& f) { f.mMix[1].mSendSourceSelect = true; },
         [](const N& core) { return SelectSafe(core, 2); }, true},
        {"group name", [](tFilter& f) { f.mMix[1].mNameColour = true; },
         [](const N& core) { return NameSafe(core, N::NS_STEREO_GROUP, 0); }, true},
        {"main pair's select", [](tFilter& f) { f.mMix[7].mSendSourceSelect = true; },
         [](const N& core) { return SelectSafe(core, 8); }, true},
        {"PAFL pair's trim", [](tFilter& f) { f.mMix[9].mExternalInputTrim = true; },
         [](const N& core) { return MixTrimSafe(core, 10); }, true},
        {"FX send bus's mix filter", [](tFilter& f) { f.mMix[3].mExternalInputTrim = true; },
         [](const N& core) { return MixTrimSafe(core, 3); }, false},
        {"mono FX send's select", [](tFilter& f) { f.mFXSend[0].mSendSourceSelect = true; },
         [](const N& core) { return SelectSafe(core, 3); }, true},
        {"stereo FX send's right select", [](tFilter& f) { f.mFXSend[1].mSendSourceSelect = true; },
         [](const N& core) { return SelectSafe(core, 6); }, true},
        {"stereo FX send's name", [](tFilter& f) { f.mFXSend[1].mNameColour = true; },
         [](const N& core) { return NameSafe(core, N::NS_STEREO_FX_SEND, 0); }, true},
        {"unconfigured FX send's name", [](tFilter& f) { f.mFXSend[5].mNameColour = true; },
         [](const N& core) { return NameSafe(core, N::NS_MONO_FX_SEND, 5); }, true},
        {"unconfigured FX send's select", [](tFilter& f) { f.mFXSend[5].mSendSourceSelect = true; },
         [](const N& core) { return SelectSafe(core, 0); }, false},
        {"FX unit", [](tFilter& f) { f.mFX[15].mUnit = true; },
         [](const N& core) { return core.mFXManagerDrivers[15]->GetRecallFilter(); }, true},
        {"FX return left leg's name", [](tFilter& f) { f.mFXReturn[2].mNameColour = true; },
         [](const N& core) { return NameSafe(core, N::NS_FX_RETURN, 1); }, true},
        {"FX return right leg's name", [](tFilter& f) { f.mFXReturn[3].mNameColour = true; },
         [](const N& core) { return NameSafe(core, N::NS_FX_RETURN, 1); }, false},
        {"DCA name", [](tFilter& f) { f.mDCA[23].mNameColour = true; },
         [](const N& core) { return NameSafe(core, N::NS_DCA, 23); }, true},
        {"patch bays", [](tFilter& f) { f.mOther.mChannelMapper.mOutputPatchbay = true; },
         [](const N& core) { return core.GetChannelMapper()->GetRecallFilter().mOutputPatchbay; }, true},
        {"ganging", [](tFilter& f) { f.mOther.mGanging = true; },
         [](const N& core) { return core.mChannelGanging->IsSafe(); }, true},
        {"direct output source", [](tFilter& f) { f.mOther.mGlobalDirectOutputSource = true; },
         [](const N& core) { return core.mDirectOutputGlobal->IsSafe(); }, true},
        {"tap tempo", [](tFilter& f) { f.mOther.mFXGlobalTapTempo = true; },
         [](const N& core) { return core.mFXTapTempo->mRecallFilter; }, true},
        {"auto mic mixer", [](tFilter& f) { f.mOther.mAMM = true; },
         [](const N& core) { return core.mAutoMicMixer->IsSafe(); }, true},
        {"last source selector", [](tFilter& f) { f.mOther.mSourceSelector[19] = true; },
         [](const N& core) { return core.mSourceSelectorControllers[19]->IsSafe(); }, true},
        {"last local preamp", [](tFilter& f) { f.mPreamp[63].mSafe = true; },
         [](const N& core) { return core.mMicPreDriver->GetRecallFilter(63); }, true},
        {"expander preamp", [](tFilter& f) { f.mPreamp[64].mSafe = true; },
         [](const N& core) { return core.mMicPreDriver->GetRecallFilter(0); }, false},
        {"dynamics unit", [](tFilter& f) { f.mDynamicsProcessors.mUnit[63] = true; },
         [](const N& core) { return core.mDynamicsManager->GetUnit(63)->IsSafe(); }, true},
        {"rack expander's analogue input", [](tFilter& f) { f.mPreamp[64 + 63].mSafe = true; },
         [](const N& core) { return core.mQSnakeAnalogueInputDriver->GetRecallFilter(63); }, true},
        {"rack expander's digital input", [](tFilter& f) { f.mPreamp[64 + 62].mSafe = true; },
         [](const N& core) { return core.mQSnakeDigitalInputDriver->GetRecallFilter(31); }, true},
        {"rack expander's odd socket", [](tFilter& f) { f.mPreamp[64 + 63].mSafe = true; },
         [](const N& core) { return core.mQSnakeDigitalInputDriver->GetRecallFilter(31); }, false},
        {"last option card's analogue input", [](tFilter& f) { f.mPreamp[511].mSafe = true; },
         [](const N& core) { return core.mPortBAnalogueInputDrivers[2]->GetRecallFilter(127); }, true},
        {"first option card's digital input", [](tFilter& f) { f.mPreamp[128].mSafe = true; },
         [](const N& core) { return core.mPortBDigitalInputDrivers[0]->GetRecallFilter(0); }, true},
        {"FX return PEQ", [](tFilter& f) { f.mFX[3].mPEQ = true; },
         [](const N& core) { return core.mFXReturnPEQDrivers[7]->GetParametricEQ()->IsSafe(); }, true},
        {"talkback filter", [](tFilter& f) { f.mOther.mTalkbackHPF = true; },
         [](const N& core) { return core.mTalkbackHPFDriver->GetParametricEQ()->IsSafe(); }, true},
        {"rack expander link", [](tFilter& f) { f.mOther.mAuvoStereo = true; },
         [](const N& core) { return core.mQSnakeDriver->GetNetObject().mRecallFilter; }, true},
        {"expander digital outputs", [](tFilter& f) { f.mOther.mLinxOutputSampleRate = true; },
         [](const N& core) { return core.mQSnakeDigitalOutputDriver->GetRecallFilter(31); }, true},
    };
    RunCases(cases, [this](const tFilter& filter) { mCore->SetRecallFilters(filter, 0); });
}

TEST_F(AudioCoreRecallFiltersTest, TheGlobalSafesAndTheRolesJoinTheScenesFilter)
{
    auto globalSafes = std::make_unique<tFilter>();
    globalSafes->mInput[0].mTrim = true;
    mCore->mSceneSafeManager->SetSceneSafes(*globalSafes);
    auto roleSafes = std::make_unique<tFilter>();
    roleSafes->mInput[1].mTrim = true;
    mCore->mRoleManager->GetRoleSceneSafeManager(2)->SetSceneSafes(*roleSafes);
    auto scene = std::make_unique<tFilter>();
    scene->mInput[4].mTrim = true;

    struct sRoleCase
    {
        UBYTE mRole;
        bool mRoleSafe;
    };
    for (const sRoleCase& test : {sRoleCase{2, true}, sRoleCase{0, false}, sRoleCase{1, false}}) {
        SCOPED_TRACE(int(test.mRole));
        mCore->SetRecallFilters(*scene, test.mRole);
        EXPECT_TRUE(InputTrimSafe(*mCore, 0));
        EXPECT_EQ(InputTrimSafe(*mCore, 1), test.mRoleSafe);
        EXPECT_TRUE(InputTrimSafe(*mCore, 4));
        EXPECT_FALSE(InputTrimSafe(*mCore, 5));
    }
}

TEST_F(AudioCoreRecallFiltersTest, AnUpdateScopeReachesTheNameStoresThroughEachStripsOwnArea)
{
    using N = cAudioCoreDM;
    const std::vector<sFilterCase> cases = {
        {"input pair", [](tFilter& f) { f.mInput[2].mNameColour = true; },
         [](const N& core) { return NameInUpdate(core, N::NS_INPUT, 2); }, true},
        {"right input", [](tFilter& f) { f.mInput[3].mNameColour = true; },
         [](const N& core) { return NameInUpdate(core, N::NS_INPUT, 3); }, false},
        {"stereo group", [](tFilter& f) { f.mMix[1].mNameColour = true; },
         [](const N& core) { return NameInUpdate(core, N::NS_STEREO_GROUP, 0); }, true},
        {"mono aux", [](tFilter& f) { f.mMix[4].mNameColour = true; },
         [](const N& core) { return NameInUpdate(core, N::NS_MONO_AUX, 0); }, true},
        {"main", [](tFilter& f) { f.mMix[7].mNameColour = true; },
         [](const N& core) { return NameInUpdate(core, N::NS_MAIN, 0); }, true},
        {"mono FX send", [](tFilter& f) { f.mFXSend[0].mNameColour = true; },
         [](const N& core) { return NameInUpdate(core, N::NS_MONO_FX_SEND, 0); }, true},
        {"stereo FX send", [](tFilter& f) { f.mFXSend[1].mNameColour = true; },
         [](const N& core) { return NameInUpdate(core, N::NS_STEREO_FX_SEND, 0); }, true},
        {"FX send bus's mix area", [](tFilter& f) { f.mMix[5].mNameColour = true; },
         [](const N& core) { return NameInUpdate(core, N::NS_STEREO_FX_SEND, 0); }, false},
        {"FX return", [](tFilter& f) { f.mFXReturn[30].mNameColour = true; },
         [](const N& core) { return NameInUpdate(core, N::NS_FX_RETURN, 15); }, true},
        {"DCA", [](tFilter& f) { f.mDCA[23].mNameColour = true; },
         [](const N& core) { return NameInUpdate(core, N::NS_DCA, 23); }, true},
    };
    RunCases(cases, [this](const tFilter& filter) { mCore->SetUpdateFilters(filter); });
}

TEST_F(AudioCoreRecallFiltersTest, AreaNumbersBeyondTheirAreaChangeNothing)
{
    sInputSceneSafeRecallFilter input;
    input.mTrim = true;
    sMixSceneSafeRecallFilter mix;
    mix.mExternalInputTrim = true;
    mCore->InputRecallFilterChanged(128, input);
    mCore->MixRecallFilterChanged(64, mix);
    mCore->FXRecallFilterChanged(16, sFXSceneSafeRecallFilter{true, true});
    mCore->FXSendRecallFilterChanged(16, sFXSendSceneSafeRecallFilter());
    mCore->FXReturnRecallFilterChanged(32, sFXReturnSceneSafeRecallFilter());
    mCore->DCARecallFilterChanged(255, sDCASceneSafeRecallFilter{true, true, true});
    mCore->IORecallFilterChanged(64, sIOSceneSafeRecallFilter{true});
    mCore->QSnakeIORecallFilterChanged(64, sIOSceneSafeRecallFilter{true});
    mCore->PortBPlusQSnakeIORecallFilterChanged(3, 0, sIOSceneSafeRecallFilter{true});
    mCore->PortBPlusQSnakeIORecallFilterChanged(0, 128, sIOSceneSafeRecallFilter{true});
    EXPECT_FALSE(InputTrimSafe(*mCore, 127));
    EXPECT_FALSE(mCore->mPortBAnalogueInputDrivers[2]->GetRecallFilter(0));
    EXPECT_FALSE(mCore->mPortBAnalogueInputDrivers[0]->GetRecallFilter(127));
    EXPECT_FALSE(MixTrimSafe(*mCore, 63));
    EXPECT_FALSE(mCore->mMicPreDriver->GetRecallFilter(63));
}

} // namespace
