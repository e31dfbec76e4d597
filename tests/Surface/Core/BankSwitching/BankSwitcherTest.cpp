#include "KVNet/Core/ContinuousController.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/SurfaceChannels.h"
#include "tests/Surface/Core/BankSwitching/SurfaceModelFixture.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using B = cBankSwitcher;

std::vector<UBYTE> Pair(eChannelStripType type, UBYTE number)
{
    return {UBYTE(type), number};
}

// What each position of a bank shows, as (type, number) pairs.
std::vector<std::vector<UBYTE>> Shown(const cBankSwitcher& bank)
{
    std::vector<std::vector<UBYTE>> shown;
    for (UBYTE strip = 0; strip < bank.GetNumberOfStrips(); ++strip) {
        const cChannelStripControl* object = bank.GetShownStrip(strip);
        shown.push_back(object != nullptr ? Pair(object->GetType(), object->GetNumber()) : std::vector<UBYTE>{});
    }
    return shown;
}

std::vector<UBYTE> Entry(const std::vector<UBYTE>& table, size_t entry, size_t offset = 0)
{
    return {table[offset + 2 * entry], table[offset + 2 * entry + 1]};
}

// An assignment table of layers x strips pairs, all empty but the entries given.
std::vector<UBYTE> Table(const cBankSwitcher& bank, const std::vector<std::pair<size_t, std::vector<UBYTE>>>& entries)
{
    std::vector<UBYTE> table(size_t(B::kMaximumLayers) * bank.GetNumberOfStrips() * 2, 0);
    for (const auto& entry : entries) {
        table[2 * entry.first] = entry.second[0];
        table[2 * entry.first + 1] = entry.second[1];
    }
    return table;
}

// On every surface type each link the banks and their manager ask for is made: none names an
// element that type's board lacks, so none is left waiting for an object that never comes.
TEST(BankSwitcherTest, EveryTypeLinksOnlyTheElementsItHas)
{
    for (eUnitType type : {UNIT_TYPE_VARO_A, UNIT_TYPE_VARO_B, UNIT_TYPE_VARO_C, UNIT_TYPE_NIMO_A, UNIT_TYPE_NIMO_B,
                           UNIT_TYPE_NIMO_C}) {
        SCOPED_TRACE(int(type));
        cSurfaceModel model(type);
        const cSystemBuilder* builder = gSystemBuilder.Load();
        ASSERT_NE(builder, nullptr);
        EXPECT_EQ(builder->GetLinksQueued(), 0);
        EXPECT_GT(builder->GetLinksMade(), 0u);
        EXPECT_EQ(model.System().Log().CountErrors("Can't find"), 0);
    }
}

// A stored block whose end sentinel is wrong is not trusted in part: the bank takes its factory
// assignments and the manager its first-start settings, whatever else the block holds.
TEST(BankSwitcherTest, AWrongSentinelLoadsTheWholeDefaults)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    cBankSwitcher& left = model.Bank(BANK_LEFT);
    model.Post(left, B::P_ASSIGNMENTS, Table(left, {{0, Pair(CST_DCA, 3)}, {13, Pair(CST_INPUT, 40)}}));
    model.Post(model.Manager(), cBankSwitcherManager::P_SHOW_PEAK_BAND, {0});
    model.Restart();
    ASSERT_EQ(model.Bank(BANK_LEFT).GetAssignment(0, 0), (sStripConfig{CST_DCA, 3}));
    ASSERT_FALSE(model.Manager().GetShowPeakBand());

    const auto breakEndSentinels = [](QByteArray& contents) {
        for (UWORD sentinel : {B::kEndSentinel, cBankSwitcherManager::kEndSentinel}) {
            const char stored[2] = {char(sentinel & 0xFF), char(sentinel >> 8)};
            const QByteArray pattern(stored, 2);
            for (int at = contents.indexOf(pattern); at >= 0; at = contents.indexOf(pattern, at + 2))
                contents[at] = char(contents[at] ^ 0x5A);
        }
    };
    model.RestartWithStorage(breakEndSentinels);
    EXPECT_EQ(model.Bank(BANK_LEFT).GetAssignment(0, 0), (sStripConfig{CST_INPUT, 0}));
    EXPECT_EQ(model.Bank(BANK_LEFT).GetAssignment(1, 1), (sStripConfig{CST_INPUT, 13}));
    EXPECT_TRUE(model.Manager().GetShowPeakBand());
}

// Only the left bank of a NimoA has strips; the others exist and publish an empty table.
TEST(BankSwitcherTest, ANimoAHasStripsOnTheLeftBankOnly)
{
    cSurfaceModel model(UNIT_TYPE_NIMO_A);
    EXPECT_EQ(model.Bank(BANK_LEFT).GetNumberOfStrips(), 12);
    for (eBank empty : {BANK_MIDDLE, BANK_RIGHT}) {
        EXPECT_EQ(model.Bank(empty).GetNumberOfStrips(), 0);
        cRecordingNetObject client("Empty Bank Client", 2);
        AddListener(model.System(), model.Bank(empty), B::P_ASSIGNMENTS, client, PARAMETER_BASE, true);
        ASSERT_EQ(client.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
        EXPECT_EQ(client.ReceivedWithMethod(PARAMETER_BASE)[0].GetLength(), 0);
    }
}

// A first start shows inputs 0 to 11 on layer 0 of the left bank, a stereo pair taking one
// position; the other banks get the mains, auxes, groups, FX and monitors.
TEST(BankSwitcherTest, AFirstStartShowsTheFactoryAssignments)
{
    sInputConfigurationSettings inputs;
    inputs.mIsStereo[0] = 1;
    cSurfaceModel model(UNIT_TYPE_VARO_A, SurfaceModelMixerConfiguration(), inputs);
    const std::vector<std::vector<UBYTE>> left = Shown(model.Bank(BANK_LEFT));
    EXPECT_EQ(left[0], Pair(CST_INPUT, 0));
    EXPECT_EQ(left[1], Pair(CST_INPUT, 2));
    EXPECT_EQ(left[11], Pair(CST_INPUT, 12));
    EXPECT_EQ(model.Bank(BANK_LEFT).GetAssignment(1, 0), (sStripConfig{CST_INPUT, 13}));
    const cBankSwitcher& right = model.Bank(BANK_RIGHT);
    EXPECT_EQ(Shown(right)[0], Pair(CST_MAIN, 0));
    EXPECT_EQ(Shown(right)[1], Pair(CST_NONE, 0)) << "main 1 does not exist with stereo mains";
    EXPECT_EQ(Shown(right)[6], Pair(CST_MONO_AUX, 0));
    EXPECT_EQ(right.GetAssignment(3, 0), (sStripConfig{CST_INPUT, 46}));
    EXPECT_EQ(right.GetAssignment(3, 6), (sStripConfig{CST_MONO_WEDGE, 0}));
    EXPECT_EQ(right.GetAssignment(3, 7), (sStripConfig{CST_STEREO_IEM, 0}));
}

// An FX return whose return is long shows the unused strip and is published as type 0 until the
// rack reports the return short.
TEST(BankSwitcherTest, ALongFXReturnIsShownAsUnusedUntilItIsShort)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    cBankSwitcher& right = model.Bank(BANK_RIGHT);
    cRecordingNetObject& client = model.Listen(right, {B::P_VISIBLE_ASSIGNMENTS, B::P_LAYER});
    model.Post(right, B::P_LAYER, {2});
    EXPECT_EQ(model.LastHeard(client, B::P_LAYER), std::vector<UBYTE>{2});
    // Entry 20 of the factory table, FX return 0, is layer 2's strip 4.
    EXPECT_EQ(right.GetAssignment(2, 4), (sStripConfig{CST_FX_RETURN, 0}));
    EXPECT_EQ(Shown(right)[4], Pair(CST_NONE, 0));

    model.Rack("Channel Mapper").SetParameter(0x127, 0x0100);
    model.Deliver();
    EXPECT_EQ(Shown(right)[4], Pair(CST_FX_RETURN, 0));
    const std::vector<UBYTE> visible = model.LastHeard(client, B::P_VISIBLE_ASSIGNMENTS);
    ASSERT_EQ(visible.size(), 6u * 8 * 2);
    EXPECT_EQ(Entry(visible, 20), Pair(CST_FX_RETURN, 0));
    EXPECT_EQ(Entry(visible, 21), Pair(CST_NONE, 0)) << "return 1 is still long";
}

// A frozen position keeps its strip on every layer, and the visible table says so; the
// assignments themselves stay.
TEST(BankSwitcherTest, AFrozenPositionKeepsItsStripOnEveryLayer)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    cBankSwitcher& left = model.Bank(BANK_LEFT);
    cRecordingNetObject& client = model.Listen(left, {B::P_VISIBLE_ASSIGNMENTS});
    model.Post(left, B::P_FROZEN + 3, {1});
    model.Post(left, B::P_LAYER, {1});
    EXPECT_EQ(Shown(left)[3], Pair(CST_INPUT, 3));
    EXPECT_EQ(Shown(left)[4], Pair(CST_INPUT, 16));
    const std::vector<UBYTE> visible = model.LastHeard(client, B::P_VISIBLE_ASSIGNMENTS);
    for (size_t layer = 0; layer < 6; ++layer)
        EXPECT_EQ(Entry(visible, layer * 12 + 3), Pair(CST_INPUT, 3)) << layer;
    EXPECT_EQ(left.GetAssignment(1, 3), (sStripConfig{CST_INPUT, 15}));

    model.Post(left, B::P_FROZEN + 3, {0});
    EXPECT_EQ(Shown(left)[3], Pair(CST_INPUT, 15));
}

// The assignment table travels both ways, is kept over a restart, and refuses what it cannot
// hold; a bad layer or position changes nothing.
TEST(BankSwitcherTest, AssignmentsSurviveARestartAndBadOnesAreRefused)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    cBankSwitcher& left = model.Bank(BANK_LEFT);
    const std::vector<UBYTE> table =
        Table(left, {{0, Pair(CST_DCA, 3)}, {13, Pair(CST_MONO_GROUP, 1)}, {71, Pair(CST_STEREO_MATRIX, 0)}});
    model.Post(left, B::P_ASSIGNMENTS, table);
    EXPECT_EQ(Shown(left)[0], Pair(CST_DCA, 3));
    model.Restart();
    cBankSwitcher& again = model.Bank(BANK_LEFT);
    EXPECT_EQ(again.GetAssignment(1, 1), (sStripConfig{CST_MONO_GROUP, 1}));
    EXPECT_EQ(again.GetAssignment(5, 11), (sStripConfig{CST_STEREO_MATRIX, 0}));
    EXPECT_EQ(Shown(again)[0], Pair(CST_DCA, 3));

    std::vector<UBYTE> bad = table;
    bad[2] = 17;
    model.Post(again, B::P_ASSIGNMENTS, bad);
    EXPECT_EQ(again.GetAssignment(0, 1), (sStripConfig{CST_NONE, 0}));
    model.Post(again, B::P_LAYER, {6});
    EXPECT_EQ(again.GetCurrentLayer(), 0);
    model.Post(again, B::P_MUTE + 20, {1});
    model.Post(again, B::P_FADER + 12, {0, 196});
    EXPECT_EQ(model.System().Log().CountErrors("refused: the bank has 12"), 2);
}

// A bank whose assignments the recall filter keeps ignores a scene's record; the others take it.
TEST(BankSwitcherTest, ARecallLeavesTheAssignmentsOfASafeBank)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mOther.mStripAssigns[BANK_LEFT] = true;
    model.Surface().SetRecallFiltersAndRoleID(filter, 0);
    for (eBank bank : {BANK_LEFT, BANK_RIGHT}) {
        cBankSwitcher& switcher = model.Bank(bank);
        std::vector<UBYTE> record{1, switcher.GetNumberOfStrips()};
        record.resize(2 + 6 * 2 * size_t(switcher.GetNumberOfStrips()), 0);
        record[2] = CST_DCA;
        record[3] = 7;
        model.Post(switcher, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
    }
    EXPECT_EQ(model.Bank(BANK_LEFT).GetAssignment(0, 0), (sStripConfig{CST_INPUT, 0}));
    EXPECT_EQ(model.Bank(BANK_RIGHT).GetAssignment(0, 0), (sStripConfig{CST_DCA, 7}));

    model.Surface().SetRecallFiltersAndRoleID(cSurfaceSceneSafesOrRecallFilter(), 0);
    std::vector<UBYTE> record(2 + 6 * 2 * 12, 0);
    record[0] = 1;
    record[1] = 12;
    model.Post(model.Bank(BANK_LEFT), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
    EXPECT_EQ(model.Bank(BANK_LEFT).GetAssignment(0, 0), (sStripConfig{CST_NONE, 0}));
}

// The scene record: version 1, the strip count, then every entry's type and number.
TEST(BankSwitcherTest, TheSceneRecordHoldsTheAssignmentTable)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    cBankSwitcher& right = model.Bank(BANK_RIGHT);
    cRecordingNetObject requester("Scene Requester", 2);
    const auto record = LastReplyOf(RequestFromObject(model.System(), right, M_ALL_GET_CURRENT_STORE, {}, requester));
    EXPECT_EQ(record.first, M_REPLY_OK);
    ASSERT_EQ(record.second.size(), 6u * 8 * 2 + 2);
    EXPECT_EQ(record.second[0], 1);
    EXPECT_EQ(record.second[1], 8);
    EXPECT_EQ(Entry(record.second, 6, 2), Pair(CST_MONO_AUX, 0));

    // Version 2 changes nothing; the same content is neither reloaded nor published again, but the
    // positions are still reported unfrozen.
    cRecordingNetObject& client = model.Listen(right, {B::P_ASSIGNMENTS, B::P_FROZEN, B::P_FROZEN + 7});
    std::vector<UBYTE> version2 = record.second;
    version2[0] = 2;
    version2[2] = CST_DCA;
    model.Post(right, M_ALL_SET_CURRENT_STORE, version2);
    EXPECT_EQ(right.GetAssignment(0, 0), (sStripConfig{CST_MAIN, 0}));
    EXPECT_EQ(model.System().Log().CountErrors("Bank switcher versions mismatch"), 1);
    model.Post(right, M_ALL_SET_CURRENT_STORE, record.second);
    EXPECT_TRUE(client.ReceivedWithMethod(B::P_ASSIGNMENTS).empty());
    EXPECT_EQ(model.Heard(client, B::P_FROZEN), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_EQ(model.Heard(client, B::P_FROZEN + 7), (std::vector<std::vector<UBYTE>>{{0}}));

    // Tracking changes: no change since the start of tracking is answered with a failure.
    model.Post(right, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_EQ(LastReplyOf(RequestFromObject(model.System(), right, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, requester))
                  .first,
              M_REPLY_FAIL);
    model.Post(right, M_ALL_SET_CURRENT_STORE, record.second);
    EXPECT_EQ(LastReplyOf(RequestFromObject(model.System(), right, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, requester))
                  .first,
              M_REPLY_OK);
}

// A record of a bank with another strip count is laid out by layer and strip; a short record or
// one naming an unknown type is refused whole.
TEST(BankSwitcherTest, ARecordOfAnotherStripCountIsLaidOutByLayerAndStrip)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    cBankSwitcher& left = model.Bank(BANK_LEFT);
    // Eight strips a layer: layer l, strip s holds input 10 l + s.
    std::vector<UBYTE> record{1, 8};
    for (UBYTE layer = 0; layer < 6; ++layer) {
        for (UBYTE strip = 0; strip < 8; ++strip) {
            record.push_back(CST_INPUT);
            record.push_back(UBYTE(10 * layer + strip));
        }
    }
    cRecordingNetObject& client = model.Listen(left, {B::P_ASSIGNMENTS});
    model.Post(left, M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(left.GetAssignment(0, 7), (sStripConfig{CST_INPUT, 7}));
    EXPECT_EQ(left.GetAssignment(0, 8), (sStripConfig{CST_NONE, 0}));
    EXPECT_EQ(left.GetAssignment(3, 2), (sStripConfig{CST_INPUT, 32}));
    EXPECT_EQ(left.GetAssignment(5, 7), (sStripConfig{CST_INPUT, 57}));
    EXPECT_EQ(client.ReceivedWithMethod(B::P_ASSIGNMENTS).size(), 1u);

    // A record of twelve strips into a bank of eight keeps the first eight of each layer.
    cBankSwitcher& right = model.Bank(BANK_RIGHT);
    std::vector<UBYTE> wide{1, 12};
    for (UBYTE entry = 0; entry < 72; ++entry) {
        wide.push_back(CST_INPUT);
        wide.push_back(entry);
    }
    model.Post(right, M_ALL_SET_CURRENT_STORE, wide);
    EXPECT_EQ(right.GetAssignment(1, 0), (sStripConfig{CST_INPUT, 12}));
    EXPECT_EQ(right.GetAssignment(1, 7), (sStripConfig{CST_INPUT, 19}));

    std::vector<UBYTE> shortRecord = record;
    shortRecord.pop_back();
    shortRecord[2] = CST_DCA;
    model.Post(left, M_ALL_SET_CURRENT_STORE, shortRecord);
    std::vector<UBYTE> unknown = record;
    unknown[4] = 20;
    unknown[2] = CST_DCA;
    model.Post(left, M_ALL_SET_CURRENT_STORE, unknown);
    EXPECT_EQ(left.GetAssignment(0, 0), (sStripConfig{CST_INPUT, 0}));
    EXPECT_EQ(client.ReceivedWithMethod(B::P_ASSIGNMENTS).size(), 1u);
}

// A layer's peak flag goes to its peers as it changes and not again while it holds: a strip of
// the layer peaking on either side lights it, a long FX strip or a strip of another layer does not.
TEST(BankSwitcherTest, ALayersPeakGoesOutOnlyWhenItChanges)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    model.Tick();
    cBankSwitcher& left = model.Bank(BANK_LEFT);
    cBankSwitcher& right = model.Bank(BANK_RIGHT);
    cRecordingNetObject& leftClient = model.Listen(left, {UWORD(B::P_LAYER_PEAK), UWORD(B::P_LAYER_PEAK + 1)});
    cRecordingNetObject& rightClient = model.Listen(right, {UWORD(B::P_LAYER_PEAK + 2)});
    model.Tick(3);
    const std::vector<std::vector<UBYTE>> off{{0}};
    ASSERT_EQ(model.Heard(leftClient, B::P_LAYER_PEAK), off) << "the flag once as the peer links";
    ASSERT_EQ(model.Heard(rightClient, B::P_LAYER_PEAK + 2), off);

    // Input 0 is layer 0's first strip of the left bank; FX return 0, long, layer 2's fifth of
    // the right bank.
    const auto peak = [&](eChannelStripType type, UWORD side, UBYTE on) {
        model.Post(*model.Strip(type, 0), side, {on});
        model.Tick(3);
    };
    peak(CST_INPUT, cChannelStripControl::P_PEAK_LEFT, 1);
    peak(CST_INPUT, cChannelStripControl::P_PEAK_RIGHT, 1);
    peak(CST_INPUT, cChannelStripControl::P_PEAK_LEFT, 0);
    peak(CST_FX_RETURN, cChannelStripControl::P_PEAK_LEFT, 1);
    EXPECT_EQ(model.Heard(leftClient, B::P_LAYER_PEAK), (std::vector<std::vector<UBYTE>>{{0}, {1}}));
    peak(CST_INPUT, cChannelStripControl::P_PEAK_RIGHT, 0);
    EXPECT_EQ(model.Heard(leftClient, B::P_LAYER_PEAK), (std::vector<std::vector<UBYTE>>{{0}, {1}, {0}}));
    EXPECT_EQ(model.Heard(leftClient, B::P_LAYER_PEAK + 1), off);
    EXPECT_EQ(model.Heard(rightClient, B::P_LAYER_PEAK + 2), off) << "a long FX return lights no layer";
}

// A peer that links while a layer peaks hears the flag at once, whether its link asks for the
// first value or not, and no repeat of it on the ticks after.
TEST(BankSwitcherTest, APeerLinkedLaterHearsTheCurrentPeakOnce)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    cBankSwitcher& left = model.Bank(BANK_LEFT);
    model.Post(*model.Strip(CST_INPUT, 0), cChannelStripControl::P_PEAK_LEFT, {1});
    model.Tick(2);
    for (bool sync : {false, true}) {
        SCOPED_TRACE(sync);
        cRecordingNetObject client(sync ? "Synchronised Peak Client" : "Peak Client", 2);
        AddListener(model.System(), left, B::P_LAYER_PEAK, client, PARAMETER_BASE, sync);
        EXPECT_EQ(client.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
        model.Tick(3);
        ASSERT_EQ(client.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
        EXPECT_EQ(PayloadOf(client.ReceivedWithMethod(PARAMETER_BASE)[0]), std::vector<UBYTE>{1});
        EXPECT_EQ(model.System().Log().CountErrors("Method undefined"), 0);
    }
}

// The manager counts the strip objects whose peak is on, either side, as their flags change,
// and a strip that goes while peaking leaves the count.
TEST(BankSwitcherTest, TheManagerCountsPeakingStripsAsTheirFlagsChange)
{
    struct sStep
    {
        UBYTE mInput;
        UWORD mSide;
        UBYTE mOn;
        int mCount;
    };
    constexpr UWORD kLeft = cChannelStripControl::P_PEAK_LEFT;
    constexpr UWORD kRight = cChannelStripControl::P_PEAK_RIGHT;
    const sStep steps[] = {
        {0, kLeft, 1, 1}, {0, kLeft, 1, 1},  {0, kRight, 1, 1}, {0, kLeft, 0, 1}, {5, kRight, 1, 2},
        {0, kRight, 0, 1}, {0, kRight, 0, 1}, {5, kLeft, 1, 1},  {5, kRight, 0, 1}, {5, kLeft, 0, 0},
        {7, kLeft, 1, 1},
    };
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    for (const sStep& step : steps) {
        model.Post(*model.Strip(CST_INPUT, step.mInput), step.mSide, {step.mOn});
        EXPECT_EQ(model.Manager().GetPeakingStripCount(), step.mCount)
            << "input " << int(step.mInput) << (step.mSide == kLeft ? " left " : " right ") << int(step.mOn);
    }
    sInputConfigurationSettings stereo;
    stereo.mIsStereo[3] = 1;
    model.ChangeInputConfiguration(stereo);
    EXPECT_EQ(model.Manager().GetPeakingStripCount(), 0) << "the strips made again peak no more";
    EXPECT_EQ(model.System().Log().CountErrors("none counted"), 0);
}

} // namespace
