#include "Surface/Core/Strips/StripFXReturnChannel.h"
#include "Surface/Core/Strips/StripInputChannel.h"
#include "tests/Surface/Core/Strips/StripRackFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Input 1 and FX return 1 on the fixture's rack, the two strips that show a channel's sends.
class StripSendsTest : public StripRackFixture
{
protected:
    std::unique_ptr<cChannelStripControl> Input()
    {
        return std::make_unique<cStripInputChannel>(kInputName, Config(CST_INPUT, 0), mSettings.Manager(),
                                                    &mRackDiscovery, &mMirror, nullptr, nullptr, nullptr, mRackPorts);
    }
    std::unique_ptr<cChannelStripControl> FXReturn()
    {
        return std::make_unique<cStripFXReturnChannel>(kFXReturnName, Config(CST_FX_RETURN, 0), mSettings.Manager(),
                                                       &mRackDiscovery);
    }

    static constexpr const char* kInputName = "Surface Strip, Input Channel 01";
    static constexpr const char* kFXReturnName = "Surface Strip, FX Return Channel 01";
    const cQSnakeStatusManager* mRackPorts[3] = {};
};

// Every send range the rack sends a strip shows on the selected mix's keys, sends rotary or pan
// (mix 0 a mono group, 12 a mono aux, 22 a stereo aux, 34 a mono matrix, 36 a stereo one); each
// strip takes its matrix sends at its own parameters. A payload too short for its range is
// refused and shows nothing.
TEST_F(StripSendsTest, EachSendRangeFromTheRackShowsOnTheSelectedMix)
{
    const struct
    {
        const char* mStrip;
        std::function<std::unique_ptr<cChannelStripControl>()> mMake;
        UWORD mMatrixOn;
        UWORD mMatrixPre;
        UWORD mMatrixLevel;
        UWORD mMatrixPan;
    } strips[] = {
        {kInputName, [this] { return Input(); }, 0x117E, 0x11BE, 0x11FE, 0x123E},
        {kFXReturnName, [this] { return FXReturn(); }, 0x1177, 0x11B7, 0x11F7, 0x1237},
    };
    for (const auto& kind : strips) {
        SCOPED_TRACE(kind.mStrip);
        const std::unique_ptr<cChannelStripControl> strip = kind.mMake();
        mSystem.DeliverAll();
        strip->Connect(&mListener);
        const struct
        {
            eChannelStripType mType;
            UBYTE mMix;
            UWORD mRange;
            std::vector<UBYTE> mPayload;
            const char* mShown;
            int mValue;
        } cases[] = {
            {CST_MONO_GROUP, 0, 0x1037, {1}, "on icon", 1},
            {CST_MONO_AUX, 12, 0x1077, {1}, "on icon", 1},
            {CST_MONO_AUX, 12, 0x10B7, {1}, "pre icon", 1},
            {CST_MONO_AUX, 12, 0x10F7, {0x70, 0x00}, "sends", 0x7000},
            {CST_STEREO_AUX, 22, 0x1137, {0x00, 20}, "pan", 20},
            {CST_MONO_MATRIX, 34, kind.mMatrixOn, {1}, "on icon", 1},
            {CST_MONO_MATRIX, 34, kind.mMatrixPre, {1}, "pre icon", 1},
            {CST_MONO_MATRIX, 34, kind.mMatrixLevel, {0x70, 0x00}, "sends", 0x7000},
            {CST_STEREO_MATRIX, 36, kind.mMatrixPan, {0x00, 50}, "pan", 50},
        };
        for (const auto& entry : cases) {
            const UWORD method = UWORD(entry.mRange + entry.mMix);
            SCOPED_TRACE(std::to_string(method));
            strip->SelectMixChannel(entry.mType, 0, entry.mMix);
            const int before = mBank.Value(entry.mShown, 0);
            ASSERT_NE(before, entry.mValue);
            const int refusals = mSystem.Log().CountErrors(kind.mStrip);
            Post(*strip, method, std::vector<UBYTE>(entry.mPayload.begin(), entry.mPayload.end() - 1));
            EXPECT_EQ(mSystem.Log().CountErrors(kind.mStrip), refusals + 1);
            EXPECT_EQ(mBank.Value(entry.mShown, 0), before);
            Post(*strip, method, entry.mPayload);
            EXPECT_EQ(mBank.Value(entry.mShown, 0), entry.mValue);
        }
    }
}

} // namespace
