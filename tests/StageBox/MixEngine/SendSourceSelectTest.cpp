#include "tests/StageBox/MixEngineTestRack.h"

#include "StageBox/Core/MixEngine/SendSourceSelect.h"
#include "StageBox/Core/MixEngine/SendSourceSelectDriver.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// "Send Source Select": each bus's source point of the input sends, written into the input mixer
// driver's send source index of that bus, stored, and recalled with scenes.

namespace {

// The rack with the send source selects of mono group 1 (bus 0), the left PAFL bus 1 (bus 13)
// and one unused index (17, the mono matrix), as the audio core builds them.
class cSendSourceSelectTestRack : public cMixEngineTestRack
{
public:
    cSendSourceSelect& Group() const { return Of(kMonoGroup); }
    cSendSourceSelect& PAFL() const { return Of(kPAFLLeft); }
    cSendSourceSelect& Unused() const { return Of(kMonoMatrix); }

private:
    cSendSourceSelect& Of(UBYTE index) const { return *Core().mSendSourceSelectDrivers[index]->GetSendSourceSelect(); }
};

TEST(SendSourceSelect, ObjectsCarryTheirBusNamesAndStartFromPostDelayWithAMMInputsPostPreamp)
{
    cSendSourceSelectTestRack rack;
    EXPECT_STREQ(rack.Group().GetName(), "Send Source Select, Mono Group 01 ");
    EXPECT_STREQ(rack.PAFL().GetName(), "Send Source Select, PAFL 01 Left");
    for (UBYTE mix : {cRackMixerTestSystem::kMonoGroup, cRackMixerTestSystem::kPAFLLeft}) {
        EXPECT_EQ(rack.InputDriver().GetSendSourcePoint(mix), IMSSI_POST_DELAY);
        EXPECT_EQ(rack.InputDriver().GetAMMSendSourcePoint(mix), IMSSI_POST_PREAMP) << "written at construction";
    }
    EXPECT_EQ(rack.InputDriver().GetAMMSendSourcePoint(cRackMixerTestSystem::kMonoMatrix), IMSSI_POST_DELAY)
        << "an unused index leaves the driver's initial index";
    EXPECT_EQ(rack.Request(rack.PAFL(), M_ALL_GET_CURRENT_STORE, {}),
              std::make_pair(UWORD(M_REPLY_OK), std::vector<UBYTE>{2, 7, 0}));
}

TEST(SendSourceSelect, EachSourcePointSetsItsSendSourceIndexAndIsPassedOn)
{
    struct sCase
    {
        UBYTE mPoint;
        eInputMixSendSourceIndex mIndex;
        const char* mTrace;
    };
    const sCase cases[] = {
        {0, IMSSI_POST_PREAMP, nullptr},
        {1, IMSSI_POST_PREAMP, "Invalid Mix Send Source - Source: 1. Setting to PostPreamp"},
        {2, IMSSI_POST_PREAMP, "Invalid Mix Send Source - Source: 2. Setting to PostPreamp"},
        {3, IMSSI_POST_INSERT_A_RETURN, nullptr},
        {4, IMSSI_POST_PEQ, nullptr},
        {5, IMSSI_POST_PEQ, "Invalid Mix Send Source - Source: 5. Setting to PostPEQ"},
        {6, IMSSI_POST_PEQ, "Invalid Mix Send Source - Source: 6. Setting to PostPEQ"},
        {7, IMSSI_POST_DELAY, nullptr},
    };
    cSendSourceSelectTestRack rack;
    const UBYTE pafl = cRackMixerTestSystem::kPAFLLeft;
    for (UWORD method : {cSendSourceSelect::kSourcePointMethod, cSendSourceSelect::kAMMPAFLInputSourceMethod}) {
        const bool amm = method == cSendSourceSelect::kAMMPAFLInputSourceMethod;
        rack.ListenTo(rack.PAFL(), method);
        for (const sCase& c : cases) {
            rack.ClearSent();
            rack.Log().Clear();
            rack.Send(rack.PAFL(), method, {c.mPoint});
            const eInputMixSendSourceIndex written =
                amm ? rack.InputDriver().GetAMMSendSourcePoint(pafl) : rack.InputDriver().GetSendSourcePoint(pafl);
            EXPECT_EQ(written, c.mIndex) << "point " << int(c.mPoint) << " amm " << amm;
            // The automatic mic mixer, linked to the AMM point, refuses the same points.
            const int refusals = c.mTrace == nullptr ? 0 : amm ? 2 : 1;
            EXPECT_EQ(rack.Log().ErrorCount(), refusals) << int(c.mPoint);
            if (c.mTrace != nullptr) {
                EXPECT_EQ(rack.Log().CountErrors(c.mTrace), 1);
            }
            ASSERT_EQ(rack.Sent(method).size(), 1u);
            EXPECT_EQ(PayloadOf(rack.Sent(method).front()), std::vector<UBYTE>{c.mPoint});
        }
    }
    EXPECT_EQ(rack.InputDriver().GetSendSourcePoint(cRackMixerTestSystem::kMonoGroup), IMSSI_POST_DELAY)
        << "other buses untouched";

    // An unused bus's object keeps and passes on its values but never reaches the driver.
    rack.ListenTo(rack.Unused(), cSendSourceSelect::kSourcePointMethod);
    rack.ClearSent();
    rack.Send(rack.Unused(), cSendSourceSelect::kSourcePointMethod, {4});
    EXPECT_EQ(rack.Unused().GetSource(), ICSP_POST_PEQ);
    EXPECT_EQ(rack.Sent(cSendSourceSelect::kSourcePointMethod).size(), 1u);
    EXPECT_EQ(rack.InputDriver().GetSendSourcePoint(cRackMixerTestSystem::kMonoMatrix), IMSSI_POST_DELAY);
}

TEST(SendSourceSelect, RecordsOfVersionOneAndTwoChangeAndReportOnlyWhatDiffers)
{
    cSendSourceSelectTestRack rack;
    cSendSourceSelect& group = rack.Group();
    const UBYTE mix = cRackMixerTestSystem::kMonoGroup;
    rack.ListenTo(group, cSendSourceSelect::kSourcePointMethod);
    rack.ListenTo(group, cSendSourceSelect::kAMMPAFLInputSourceMethod);

    rack.Request(group, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_EQ(rack.Request(group, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}),
              std::make_pair(UWORD(M_REPLY_FAIL), std::vector<UBYTE>{}));

    rack.Send(group, M_ALL_SET_CURRENT_STORE, {1, 4});
    EXPECT_EQ(rack.InputDriver().GetSendSourcePoint(mix), IMSSI_POST_PEQ);
    EXPECT_EQ(rack.Sent(cSendSourceSelect::kSourcePointMethod).size(), 1u);
    EXPECT_TRUE(rack.Sent(cSendSourceSelect::kAMMPAFLInputSourceMethod).empty()) << "version 1 has no AMM source";
    EXPECT_EQ(rack.Request(group, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}),
              std::make_pair(UWORD(M_REPLY_OK), std::vector<UBYTE>{2, 4, 0}));

    rack.ClearSent();
    rack.Send(group, M_ALL_SET_CURRENT_STORE, {2, 4, 3});
    EXPECT_TRUE(rack.Sent(cSendSourceSelect::kSourcePointMethod).empty()) << "unchanged";
    ASSERT_EQ(rack.Sent(cSendSourceSelect::kAMMPAFLInputSourceMethod).size(), 1u);
    EXPECT_EQ(rack.InputDriver().GetAMMSendSourcePoint(mix), IMSSI_POST_INSERT_A_RETURN);

    rack.Send(group, M_ALL_SET_CURRENT_STORE, {3, 0, 0});
    EXPECT_EQ(rack.Log().CountErrors("Mismatched version numbers: 3"), 1);
    group.SetRecallFilter(true);
    rack.Send(group, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {2, 0, 0});
    EXPECT_EQ(rack.Request(group, M_ALL_GET_CURRENT_STORE, {}).second, (std::vector<UBYTE>{2, 4, 3}));

    // Defaults are restored and both reported, whether or not they changed.
    rack.Send(group, M_ALL_SET_CURRENT_STORE, {2, 7, 3});
    rack.ClearSent();
    rack.Send(group, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(rack.InputDriver().GetAMMSendSourcePoint(mix), IMSSI_POST_PREAMP);
    EXPECT_EQ(PayloadOf(rack.Sent(cSendSourceSelect::kSourcePointMethod).at(0)), std::vector<UBYTE>{7});
    EXPECT_EQ(PayloadOf(rack.Sent(cSendSourceSelect::kAMMPAFLInputSourceMethod).at(0)), std::vector<UBYTE>{0});
    group.Reset();
    rack.Send(group, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {2, 4, 4});
    EXPECT_EQ(group.GetSource(), ICSP_POST_PEQ) << "a reset clears the safe";
}

// A point past the table is kept, passed on and taken by the driver as the last tap.
TEST(SendSourceSelect, TakesPointsBeyondTheLastAsTheLastTap)
{
    cSendSourceSelectTestRack rack;
    cSendSourceSelect& group = rack.Group();
    rack.ListenTo(group, cSendSourceSelect::kSourcePointMethod);
    rack.Send(group, cSendSourceSelect::kSourcePointMethod, {4});
    ASSERT_EQ(rack.InputDriver().GetSendSourcePoint(cRackMixerTestSystem::kMonoGroup), IMSSI_POST_PEQ);
    rack.ClearSent();
    rack.Send(group, cSendSourceSelect::kSourcePointMethod, {8});
    EXPECT_EQ(rack.Log().CountErrors("Unhandled Mix Send Source - Source: 8"), 1);
    EXPECT_EQ(rack.InputDriver().GetSendSourcePoint(cRackMixerTestSystem::kMonoGroup), IMSSI_POST_DELAY);
    EXPECT_EQ(PayloadOf(rack.Sent(cSendSourceSelect::kSourcePointMethod).at(0)), std::vector<UBYTE>{8});
    EXPECT_EQ(rack.Request(group, M_ALL_GET_CURRENT_STORE, {}).second, (std::vector<UBYTE>{2, 8, 0}));
    rack.Send(group, M_ALL_SET_CURRENT_STORE, {2, 7, 200});
    EXPECT_EQ(rack.Request(group, M_ALL_GET_CURRENT_STORE, {}).second, (std::vector<UBYTE>{2, 7, 200}));
}

TEST(SendSourceSelect, RefusesShortPayloadsAndShortRecords)
{
    cSendSourceSelectTestRack rack;
    cSendSourceSelect& group = rack.Group();
    rack.ListenTo(group, cSendSourceSelect::kSourcePointMethod);
    rack.Send(group, cSendSourceSelect::kSourcePointMethod, {});
    EXPECT_EQ(rack.Log().CountErrors("payload length 0, expected 1"), 1);
    rack.Send(group, M_ALL_SET_CURRENT_STORE, {2, 4});
    EXPECT_EQ(rack.Log().CountErrors("2 bytes, version 2 has 3"), 1);
    rack.Send(group, 0x1002, {4});
    EXPECT_EQ(rack.Log().CountErrors("Unknown Method: 4098"), 1);
    EXPECT_TRUE(rack.Sent(cSendSourceSelect::kSourcePointMethod).empty());
    EXPECT_EQ(rack.Request(group, M_ALL_GET_CURRENT_STORE, {}).second, (std::vector<UBYTE>{2, 7, 0}));
    EXPECT_EQ(rack.InputDriver().GetSendSourcePoint(cRackMixerTestSystem::kMonoGroup), IMSSI_POST_DELAY);
    EXPECT_EQ(rack.Request(group, M_ALL_RELATIVE_UPDATE_CURRENT_STORE, {2, 4, 0}).first, M_REPLY_FAIL);

    cSendSourceSelectDriver beyond("Send Source Select, Beyond", 64, rack.RackStorage(), &rack.InputDriver(), false);
    EXPECT_EQ(rack.Log().CountErrors("MixNumber out of range: 64"), 1);
    EXPECT_EQ(rack.Log().CountErrors("Mix 64 out of range"), 0) << "nothing reaches the input mixer driver";
}

TEST(SendSourceSelect, StoredPointsSurviveARestartAndAreWrittenAgain)
{
    cMixEngineTestRack rack;
    const UBYTE aux = cRackMixerTestSystem::kMonoAux;
    {
        cSendSourceSelect& select = *rack.Core().mSendSourceSelectDrivers[aux]->GetSendSourceSelect();
        EXPECT_STREQ(select.GetName(), "Send Source Select, Mono Aux 01 ");
        rack.Send(select, cSendSourceSelect::kSourcePointMethod, {4});
        rack.Send(select, cSendSourceSelect::kAMMPAFLInputSourceMethod, {3});
    }
    rack.Restart();
    EXPECT_EQ(rack.Core().mSendSourceSelectDrivers[aux]->GetSendSourceSelect()->GetSource(), ICSP_POST_PEQ);
    EXPECT_EQ(rack.InputDriver().GetSendSourcePoint(aux), IMSSI_POST_PEQ);
    EXPECT_EQ(rack.InputDriver().GetAMMSendSourcePoint(aux), IMSSI_POST_INSERT_A_RETURN);
}

} // namespace
