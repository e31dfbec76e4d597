#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlBackEnd.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlBank.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlStrip.h"
#include "tests/QRVEditor/EditorSettingsFixture.h"
#include "tests/QRVEditor/OnScreenSurface/RecordingLinkCommands.h"
#include "tests/support/KVNetTestSystem.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

sChannelStripKey Input(int number)
{
    return {CST_INPUT, UBYTE(number)};
}

const cSurfaceHardwareDiscoveryBase* VaroA()
{
    static cSurfaceHardwareDiscoveryBase hardware;
    hardware.SetUnitType(UNIT_TYPE_VARO_A);
    return &hardware;
}

// A VaroA's back end over a channel model the test fills: inputs 0 to 31 (28 and 29 a stereo
// pair), stereo aux 0 and DCA 0.
class SurfaceChannelModelTest : public EditorSettingsFixture
{
protected:
    void SetUp() override
    {
        EditorSettingsFixture::SetUp();
        qRegisterMetaType<UWORD>("UWORD");
        for (int i = 0; i < 32; ++i) {
            const bool stereo = i == 28 || i == 29;
            mChannels.push_back(std::make_unique<cChannel>(Input(i), cChannel::CT_INPUT, stereo, i != 29,
                                                           QStringLiteral("Ip %1").arg(i + 1)));
            mManager.AddChannel(mChannels.back().get());
        }
        mChannels.push_back(std::make_unique<cChannel>(sChannelStripKey{CST_DCA, 0}, cChannel::CT_DCA, false, true,
                                                       QStringLiteral("DCA 1")));
        mManager.AddChannel(mChannels.back().get());
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        holder->SetBankSwitcherManager(&mClient);
        holder->SetChannelManager(&mManager);
        holder->SetChannelSelectListener(&mSelect);
        holder->SetSceneManagerIntermediateClient(&mScenes);
        // Layer A shows inputs 1 to 12 on the left and 13 to 20 on the right.
        mClient.SetVisibleChannelStripKeys(BANK_LEFT, 0, Keys(0, 12));
        mClient.SetVisibleChannelStripKeys(BANK_RIGHT, 0, Keys(12, 8));
        cMessagesPollLocker lock;
        mBackEnd = std::make_unique<cSurfaceQmlBackEnd>(UNIT_TYPE_VARO_A);
    }
    void TearDown() override
    {
        {
            cMessagesPollLocker lock;
            mBackEnd.reset();
        }
        cUIManagerHolder::DeleteInstance();
        EditorSettingsFixture::TearDown();
    }
    static QList<sChannelStripKey> Keys(int first, int count, int blankFrom = 1000)
    {
        QList<sChannelStripKey> keys;
        for (int i = 0; i < count; ++i)
            keys.append(i >= blankFrom ? sChannelStripKey() : Input(first + i));
        return keys;
    }
    cSurfaceQmlBank& Left() { return *mBackEnd->bankList()->at(0); }
    cSurfaceQmlBank& Right() { return *mBackEnd->bankList()->at(1); }
    // The channel numbers the bank's strips show, -1 for none.
    static std::vector<int> Shown(cSurfaceQmlBank& bank)
    {
        std::vector<int> shown;
        for (int i = 0; i < bank.channelStripList()->count(); ++i) {
            const cChannel* channel = bank.channelStripList()->at(i)->GetChannel();
            shown.push_back(channel != nullptr ? channel->GetChannelStripKey().mChannelStripTypeNumber : -1);
        }
        return shown;
    }
    // The surface lights one layer key of the bank, as its layer changes.
    static void LightLayer(cSurfaceQmlBank& bank, int layer)
    {
        for (int i = 0; i < bank.layerSwitchDrivers()->count(); ++i)
            bank.layerSwitchDrivers()->at(i)->WriteSwitch(i == layer ? 1 : 0);
    }

    cKVNetTestSystem mSystem{false};
    cLinkCommandRecorder mRecorder;
    cRecordingEventLogger mLog;
    std::vector<std::unique_ptr<cChannel>> mChannels;
    cChannelManager mManager;
    cUIBankSwitcherManager mClient{VaroA()};
    cUIChannelSelectListener mSelect;
    cSceneManagerIntermediateClient mScenes;
    std::unique_ptr<cSurfaceQmlBackEnd> mBackEnd;
};

TEST_F(SurfaceChannelModelTest, BanksShowTheirLayersChannelsOrTheSpill)
{
    EXPECT_EQ(Shown(Left()), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(Shown(Right()), (std::vector<int>{12, 13, 14, 15, 16, 17, 18, 19}));

    mClient.SetVisibleChannelStripKeys(BANK_RIGHT, 1, Keys(24, 8));
    mClient.SetVisibleChannelStripKeys(BANK_LEFT, 1, Keys(0, 12));
    mClient.SetLayer(BANK_LEFT, 1);
    EXPECT_EQ(Shown(Right())[0], 12) << "another bank's layer";
    mClient.SetLayer(BANK_RIGHT, 1);
    EXPECT_EQ(Shown(Right())[0], 24);

    mClient.SetSpillChannelStripKeys(BANK_RIGHT, 1, Keys(4, 8, 2));
    mClient.SetBankSpilt(BANK_RIGHT, true);
    EXPECT_EQ(Shown(Right()), (std::vector<int>{4, 5, -1, -1, -1, -1, -1, -1}));
    mClient.SetBankSpilt(BANK_RIGHT, false);
    EXPECT_EQ(Shown(Right())[0], 24) << "the layer's strips again";

    mClient.SetVisibleChannelStripKeys(BANK_RIGHT, 1, Keys(0, 12));
    EXPECT_EQ(mLog.CountErrors("Size mismatch"), 1);
    EXPECT_EQ(Shown(Right())[0], 24) << "the strips keep their channels";
}

// A reconfiguration gives the channel model's channels other strips while the surface keeps
// showing the same ones: each strip takes the channel that now stands for its strip.
TEST_F(SurfaceChannelModelTest, StripsTakeTheChannelsOfTheirStripsAgainAfterAReconfiguration)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const struct
    {
        const char* mChange;
        std::function<void()> mTell;
    } changes[] = {
        {"mixer configuration", [holder] { Q_EMIT holder->MixerConfigurationChanged(false); }},
        {"show's mixer configuration", [holder] { Q_EMIT holder->MixerConfigurationChanged(true); }},
        {"input configuration", [holder] { Q_EMIT holder->InputConfigurationChanged(); }},
    };
    cChannel* thirteen = mManager.GetChannel(Input(12));
    cChannel* twentyFive = mManager.GetChannel(Input(24));
    for (const auto& change : changes) {
        thirteen->SetChannelStripKey(Input(24));
        twentyFive->SetChannelStripKey(Input(12));
        change.mTell();
        EXPECT_EQ(Right().channelStripList()->at(0)->GetChannel(), twentyFive) << change.mChange;
        EXPECT_EQ(Shown(Right())[0], 12) << change.mChange;
        // And back, for the next change.
        thirteen->SetChannelStripKey(Input(12));
        twentyFive->SetChannelStripKey(Input(24));
        change.mTell();
    }
}

TEST_F(SurfaceChannelModelTest, AStereoPairShowsStOnItsLeftChannelOnly)
{
    QList<sChannelStripKey> keys = Keys(0, 12);
    keys[0] = Input(28);
    keys[1] = Input(29);
    QSignalSpy announced(Left().channelStripList()->at(0), &cSurfaceQmlStrip::showStereoChanged);
    mClient.SetVisibleChannelStripKeys(BANK_LEFT, 0, keys);
    EXPECT_TRUE(Left().channelStripList()->at(0)->showStereo());
    EXPECT_FALSE(Left().channelStripList()->at(1)->showStereo());
    EXPECT_FALSE(Left().channelStripList()->at(2)->showStereo());
    EXPECT_EQ(announced.count(), 1);
}

TEST_F(SurfaceChannelModelTest, TabWalksTheValidStripsAcrossTheLayers)
{
    mBackEnd->setSelectedBank(&Left());
    LightLayer(Left(), 0);
    // Layer A shows inputs 1 to 3 only, layer B inputs 21 and 22 from its third strip.
    mClient.SetVisibleChannelStripKeys(BANK_LEFT, 0, Keys(0, 12, 3));
    QList<sChannelStripKey> layerB = Keys(0, 12, 0);
    layerB[2] = Input(20);
    layerB[3] = Input(21);
    mClient.SetVisibleChannelStripKeys(BANK_LEFT, 1, layerB);

    mBackEnd->tabPressed();
    EXPECT_EQ(mSelect.GetSelectedKey(), Input(0)) << "the first valid strip of the current layer";
    Left().channelStripList()->at(0)->selSwitchDriver()->WriteSwitch(1);
    mBackEnd->backTabPressed();
    EXPECT_EQ(mSelect.GetSelectedKey(), Input(21)) << "before the first, the last of the layer before (F, B...)";

    Left().channelStripList()->at(0)->selSwitchDriver()->WriteSwitch(0);
    Left().channelStripList()->at(2)->selSwitchDriver()->WriteSwitch(1);
    Left().layerSwitchDrivers()->at(1)->WriteSwitch(0);
    LightLayer(Left(), 0);
    mBackEnd->tabPressed();
    EXPECT_EQ(mSelect.GetSelectedKey(), Input(20)) << "past the last valid strip, the next layer's first";
    EXPECT_TRUE(Left().layerSwitchDrivers()->at(1)->GetValue()) << "the bank's layer key is pressed";

    // Six layers without a valid strip: nothing changes.
    for (UBYTE layer = 0; layer < 6; ++layer)
        mClient.SetVisibleChannelStripKeys(BANK_LEFT, layer, Keys(0, 12, 0));
    mSelect.SelectChannel(Input(7));
    mBackEnd->tabPressed();
    EXPECT_EQ(mSelect.GetSelectedKey(), Input(7));
}

TEST_F(SurfaceChannelModelTest, SceneNamesFollowTheirNumbersAndHeaders)
{
    mScenes.SetSceneName(4, "Verse");
    mScenes.SetSceneIndexes(4, 4);
    QCoreApplication::processEvents();
    EXPECT_EQ(mBackEnd->currentSceneName(), "Verse");
    EXPECT_EQ(mBackEnd->goSceneName(), "Verse");
    QSignalSpy current(mBackEnd.get(), &cSurfaceQmlBackEnd::currentSceneNameChanged);
    QSignalSpy go(mBackEnd.get(), &cSurfaceQmlBackEnd::goSceneNameChanged);
    mScenes.SetSceneName(4, "Chorus");
    QCoreApplication::processEvents();
    EXPECT_EQ(mBackEnd->currentSceneName(), "Chorus");
    EXPECT_EQ(mBackEnd->goSceneName(), "Chorus");
    EXPECT_EQ(current.count(), 1);
    EXPECT_EQ(go.count(), 1);
    mScenes.SetLastSceneRecalled(4);
    EXPECT_EQ(mBackEnd->lastRecalledSceneName(), "Chorus");
}

TEST_F(SurfaceChannelModelTest, OnlyADCASpillShowsTheSpillIndicator)
{
    cQtSignalSlotSwitchDriver* spill = mBackEnd->GetSpillActiveDriver();
    spill->WriteSwitch(1);
    mBackEnd->ChangeSpillChannel(mChannels[3].get());
    EXPECT_FALSE(mBackEnd->currentlySpilling()) << "an input's spill";
    mBackEnd->ChangeSpillChannel(mChannels.back().get());
    EXPECT_TRUE(mBackEnd->currentlySpilling());
    spill->WriteSwitch(0);
    EXPECT_FALSE(mBackEnd->currentlySpilling());
}

} // namespace
