#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlBackEnd.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlStrip.h"
#include "tests/QRVEditor/EditorSettingsFixture.h"
#include "tests/QRVEditor/OnScreenSurface/RecordingLinkCommands.h"
#include "tests/support/KVNetTestSystem.h"

#include <QSignalSpy>

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

const cSurfaceHardwareDiscoveryBase* SendsVaroA()
{
    static cSurfaceHardwareDiscoveryBase hardware;
    hardware.SetUnitType(UNIT_TYPE_VARO_A);
    return &hardware;
}

std::unique_ptr<cChannel> MakeChannel(eChannelStripType type, UBYTE number)
{
    return std::make_unique<cChannel>(sChannelStripKey{type, number}, false);
}

// A strip beside a back end's own (numbered past them), shown a channel by the test, while the
// test selects the mix.
class SurfaceQmlStripSendsTest : public EditorSettingsFixture
{
protected:
    void SetUp() override
    {
        EditorSettingsFixture::SetUp();
        cUIManagerHolder::Instance()->SetBankSwitcherManager(&mBankSwitcher);
        cMessagesPollLocker lock;
        mBackEnd = std::make_unique<cSurfaceQmlBackEnd>(UNIT_TYPE_VARO_A);
        mStrip = std::make_unique<cSurfaceQmlStrip>(99, 3, 30, mBackEnd.get(), nullptr);
    }
    void TearDown() override
    {
        {
            cMessagesPollLocker lock;
            mStrip.reset();
            mBackEnd.reset();
        }
        cUIManagerHolder::Instance()->SetCurrentMixChannel(nullptr);
        cUIManagerHolder::DeleteInstance();
        EditorSettingsFixture::TearDown();
    }
    void Show(cChannel* strip, cChannel* mix)
    {
        mStrip->SetChannel(strip);
        cUIManagerHolder::Instance()->SetCurrentMixChannel(mix);
    }

    cKVNetTestSystem mSystem{false};
    cLinkCommandRecorder mRecorder;
    cUIBankSwitcherManager mBankSwitcher{SendsVaroA()};
    std::unique_ptr<cSurfaceQmlBackEnd> mBackEnd;
    std::unique_ptr<cSurfaceQmlStrip> mStrip;
};

// The send controls light where the strip's channel has a send to the selected mix: a level
// behind the fader, an on switch behind the "On" and "Pre" keys.
TEST_F(SurfaceQmlStripSendsTest, TheSendsToTheSelectedMixAreHighlighted)
{
    struct
    {
        eChannelStripType mStrip;
        eChannelStripType mMix;
        bool mNoSendsOnFaders;
        bool mLevel;
        bool mPrePostOn;
    } const cases[] = {
        {CST_INPUT, CST_MONO_AUX, false, true, true},
        {CST_INPUT, CST_STEREO_AUX, true, false, true},  // the faders show no sends
        {CST_INPUT, CST_MAIN, false, false, false},      // the main is no send
        {CST_MAIN, CST_MONO_GROUP, false, false, false}, // the main feeds no group
        {CST_MONO_MATRIX, CST_MONO_AUX, false, false, false},
        {CST_DCA, CST_MONO_AUX, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mStrip) + " to " + std::to_string(c.mMix));
        const auto strip = MakeChannel(c.mStrip, 2);
        const auto mix = MakeChannel(c.mMix, 1);
        mBankSwitcher.NewNoSendsOnFadersSlot(c.mNoSendsOnFaders);
        Show(strip.get(), mix.get());
        EXPECT_EQ(mStrip->mixChannel(), mix.get());
        EXPECT_EQ(mStrip->highlightLevel(), c.mLevel);
        EXPECT_EQ(mStrip->highlightPrePostOn(), c.mPrePostOn);
        Show(nullptr, nullptr);
        EXPECT_FALSE(mStrip->highlightLevel());
        EXPECT_FALSE(mStrip->highlightPrePostOn());
    }
}

// Each highlight is announced when it changes, whichever of the strip's channel, the mix, its
// strip type or the faders' sends changed it, and only then.
TEST_F(SurfaceQmlStripSendsTest, AHighlightIsAnnouncedOnlyWhenItChanges)
{
    const auto input = MakeChannel(CST_INPUT, 0);
    const auto aux = MakeChannel(CST_MONO_AUX, 0);
    QSignalSpy level(mStrip.get(), &cSurfaceQmlStrip::highlightLevelChanged);
    QSignalSpy prePostOn(mStrip.get(), &cSurfaceQmlStrip::highlightPrePostOnChanged);
    QSignalSpy mix(mStrip.get(), &cSurfaceQmlStrip::mixChannelChanged);
    Show(input.get(), aux.get());
    EXPECT_EQ(level.count(), 1);
    EXPECT_EQ(prePostOn.count(), 1);
    EXPECT_EQ(mix.count(), 1);

    cUIManagerHolder::Instance()->SetCurrentMixChannel(aux.get());
    mBankSwitcher.NewNoSendsOnFadersSlot(false);
    EXPECT_EQ(level.count(), 1);
    EXPECT_EQ(mix.count(), 1);

    mBankSwitcher.NewNoSendsOnFadersSlot(true);
    EXPECT_EQ(level.count(), 2);
    EXPECT_EQ(prePostOn.count(), 1);
    mBankSwitcher.NewNoSendsOnFadersSlot(false);
    EXPECT_TRUE(mStrip->highlightLevel());

    // The mix channel's strip becomes the main: no send any more.
    aux->SetChannelStripKey({CST_MAIN, 0});
    EXPECT_EQ(mix.count(), 2);
    EXPECT_FALSE(mStrip->highlightLevel());
    EXPECT_FALSE(mStrip->highlightPrePostOn());
}

// The same channel may be the strip's and the selected mix: letting go of it as the strip's
// keeps the mix's hold on it.
TEST_F(SurfaceQmlStripSendsTest, TheStripsChannelMayAlsoBeTheMix)
{
    const auto aux = MakeChannel(CST_MONO_AUX, 0);
    const auto input = MakeChannel(CST_INPUT, 0);
    Show(aux.get(), aux.get());
    mStrip->SetChannel(input.get());
    QSignalSpy mix(mStrip.get(), &cSurfaceQmlStrip::mixChannelChanged);
    aux->SetChannelStripKey({CST_STEREO_AUX, 0});
    EXPECT_EQ(mix.count(), 1);

    // A mix channel deleted while selected leaves the strip without one.
    auto doomed = MakeChannel(CST_MONO_AUX, 3);
    cUIManagerHolder::Instance()->SetCurrentMixChannel(doomed.get());
    doomed.reset();
    cUIManagerHolder::Instance()->SetCurrentMixChannel(nullptr);
    EXPECT_EQ(mStrip->mixChannel(), nullptr);
    EXPECT_FALSE(mStrip->highlightLevel());
}

// A strip whose channel has no socket with a preamp asks for no pad link.
TEST_F(SurfaceQmlStripSendsTest, WithoutAPreampThePadIsNotLinked)
{
    const auto input = MakeChannel(CST_INPUT, 4);
    mRecorder.mLinks.clear();
    mStrip->SetChannel(input.get());
    mStrip->PreampChanged();
    for (const sRecordedLink& link : mRecorder.mLinks)
        EXPECT_EQ(link.mSourceParameter == 0x1004, false) << link;
}

} // namespace
