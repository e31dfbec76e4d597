#include "Surface/Core/ShowManagement/AMMPAFLSourcePointArchiverRestorer.h"
#include "Surface/Core/ShowManagement/PAFLSettingsArchiverRestorer.h"
#include "Surface/Core/ShowManagement/TalkbackArchiverRestorer.h"
#include "tests/Surface/ShowManagement/MemberRoundTrip.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <QFile>

#include <memory>
#include <set>
#include <string>

// The members that keep the monitoring set-up in a show: the PAFL settings, talkback and the
// automatic mic mixer's PAFL source point.

namespace {

using cPAFL = cPAFLSettingsArchiverRestorer;

class MonitoringMembersTest : public ::testing::Test
{
protected:
    QDir Tree() const { return QDir(mShows.Folder("Show")); }
    QString TreeFile(const QString& relative) const { return mShows.Folder("Show/" + relative); }
    std::string Rack(const char* name) const { return std::string(mShows.mRackDiscovery->GetUnitPrefix()) + name; }
    // The holder's parameter and the member's linked as the system builder links mirrors.
    void Mirror(const cNetObject& holder, UWORD holderParameter, const cNetObject& member, UWORD parameter)
    {
        AddListener(mShows.mSystem, holder, holderParameter, member, parameter, true);
        AddListener(mShows.mSystem, member, parameter, holder, holderParameter, false);
    }
    // What the member informed, as (parameter, value) in order.
    std::vector<std::pair<UWORD, UWORD>> Informed() const
    {
        std::vector<std::pair<UWORD, UWORD>> informed;
        for (const cKVNetMessage& message : mListener.Received())
            informed.emplace_back(message.mMethod, message.GetLength() == 2 ? message.GetDataBufferUWORD(0)
                                                                            : message.GetDataBufferUBYTE(0));
        return informed;
    }
    // Every parameter of the member heard by the listener.
    void ListenTo(const cNetObject& member, UWORD first, UWORD count)
    {
        for (UWORD parameter = first; parameter < first + count; ++parameter)
            AddListener(mShows.mSystem, member, parameter, mListener, UWORD(parameter - first + PARAMETER_BASE), false);
        mListener.ClearReceived();
    }

    cShowFixture mShows;
    cRecordingNetObject mListener{"Listener", 200};
};

TEST_F(MonitoringMembersTest, EveryMemberBringsItsValuesBackAndAPartialRecallOnlyTheSurfaces)
{
    cRecordingNetObject gains(Rack("Main PAFL Gains").c_str(), 0x78);
    cRecordingNetObject bankSwitcher("Bank Switcher Manager", 0x16);
    cRecordingNetObject talkback("Talkback Settings", 1);
    cRecordingNetObject attenuator(Rack("Talkback Digital Attenuator").c_str(), 1);
    cRecordingNetObject mixer(Rack("AutoMicMixer").c_str(), 0x496);
    cPAFL* pafl = nullptr;
    cTalkbackArchiverRestorer* talk = nullptr;
    cAMMPAFLSourcePointArchiverRestorer* amm = nullptr;
    auto members = [&](cShowFileManager& manager) {
        sShowMembers set;
        auto first = std::make_unique<cPAFL>(&manager);
        auto second = std::make_unique<cTalkbackArchiverRestorer>(&manager);
        auto third =
            std::make_unique<cAMMPAFLSourcePointArchiverRestorer>(manager.Services().mRackDiscovery->GetUnitPrefix());
        pafl = first.get();
        talk = second.get();
        amm = third.get();
        set.mMainSet.push_back(std::move(first));
        set.mMainSet.push_back(std::move(second));
        set.mMainSet.push_back(std::move(third));
        return set;
    };
    auto linked = [&] {
        // The gain from main 2 to PAFL bus 4, left.
        Mirror(gains, 0x1000 + 10 * 1 + 3, *pafl, cPAFL::P_LEFT_GAIN + 10 * 1 + 3);
        Mirror(bankSwitcher, 0x1015, *pafl, cPAFL::P_SURFACE_PAFL_BUS);
        Mirror(talkback, 0x1000, *talk, cTalkbackArchiverRestorer::P_LATCHING);
        Mirror(attenuator, 0x1000, *talk, cTalkbackArchiverRestorer::P_TRIM);
        Mirror(mixer, 0x1495, *amm, 0x1495);
    };
    auto word = [&](cRecordingNetObject& holder, UWORD parameter, UWORD value) {
        PostToObject(mShows.mSystem, holder, parameter, {UBYTE(value >> 8), UBYTE(value & 0xFF)});
    };
    const std::vector<sMemberCase> cases = {
        {"PAFL gain", false, [&](int value) { word(gains, 0x100D, UWORD(0x7000 + value)); },
         [&] { return gains.Value(0xD) - 0x7000; }},
        {"surface PAFL bus", true,
         [&](int value) { SendParameterBytes(mShows.mSystem, bankSwitcher, 0x1015, {UBYTE(value + 4)}); },
         [&] { return bankSwitcher.Value(0x15) - 4; }},
        {"talkback latching", true,
         [&](int value) { SendParameterBytes(mShows.mSystem, talkback, 0x1000, {UBYTE(value - 1)}); },
         [&] { return talkback.Value(0) + 1; }},
        {"talkback trim", false, [&](int value) { word(attenuator, 0x1000, UWORD(0x8000 + value)); },
         [&] { return attenuator.Value(0) - 0x8000; }},
        {"talkback assignment", false,
         [&](int value) { mShows.mRackDiscovery->SetTalkBackAssign(17, value == 1); },
         [&] { return mShows.mRackDiscovery->GetTalkBackAssign(17) ? 1 : 2; }},
        {"AMM PAFL source point", false,
         [&](int value) { SendParameterBytes(mShows.mSystem, mixer, 0x1495, {UBYTE(value == 1 ? 3 : 4)}); },
         [&] { return mixer.Value(0x495) == 3 ? 1 : 2; }},
    };
    RunMemberRoundTrip(mShows, members, cases, linked);
    // The partial recall left the mirror holding the rack's own gain.
    EXPECT_EQ(pafl->GetValue(cPAFL::P_LEFT_GAIN + 13), 0x7002);

    const QString show = mShows.UserShows() + "Round Trip.tar.gz";
    const QString paflFile = StoredShowFile(show, "PAFLSettings/PAFLSettings.dat");
    const QStringList lines = paflFile.split('\n');
    ASSERT_EQ(lines.size(), 3) << qPrintable(paflFile);
    EXPECT_EQ(lines[0], "4");
    EXPECT_EQ(lines[2], "");
    const QStringList items = lines[1].split(',');
    ASSERT_EQ(items.size(), 163);
    EXPECT_EQ(items[162], "");
    EXPECT_EQ(items[0], "false");
    // Bus 4 (n = 3), main 2 (k = 1): item 42 + 2 * (6n + k).
    EXPECT_EQ(items[41 + 2 * (6 * 3 + 1)], QString::number(0x7001));
    EXPECT_EQ(items[161], "5");
    const QStringList talkLines = StoredShowFile(show, "Talkback/Talkback.dat").split('\n');
    ASSERT_EQ(talkLines.size(), 69);
    EXPECT_EQ(talkLines[0], "1");
    EXPECT_EQ(talkLines[1 + 17], "true");
    EXPECT_EQ(talkLines[1 + 16], "false");
    EXPECT_EQ(talkLines[65], "false");
    EXPECT_EQ(talkLines[67], QString::number(0x8001));
    EXPECT_EQ(StoredShowFile(show, "AMMPAFLSOURCE/AMMPAFLSourcePoint.dat"), "1\n3\n");
}

QByteArray PAFLFile(int version, int items, const char* item = "1")
{
    QByteArray line;
    for (int index = 0; index < items; ++index)
        line += QByteArray(item) + ',';
    return QByteArray::number(version) + '\n' + line + '\n';
}

TEST_F(MonitoringMembersTest, APAFLFileSendsWhatItsVersionHolds)
{
    mShows.Build([](cShowFileManager&) { return sShowMembers(); });
    cPAFL member(mShows.mManager.get());
    ListenTo(member, PARAMETER_BASE, cPAFL::kNumberOfParameters);
    const UWORD gain = cPAFL::P_LEFT_GAIN;
    struct sCase
    {
        QByteArray mText; // empty: no file
        size_t mSent;
        const char* mTrace;
    };
    const sCase cases[] = {
        {PAFLFile(4, 162), 162, nullptr},
        // PAFL bus 1's three switches and its external input, the follow rules, the trims and
        // delay, the 120 gains and the surface bus.
        {PAFLFile(3, 130), 131, nullptr},
        {PAFLFile(2, 22), 11, nullptr},
        {PAFLFile(1, 24), 11, nullptr},
        {PAFLFile(5, 162), 0, "Invalid Version"},
        {PAFLFile(4, 163), 0, "Invalid Version"},
        {PAFLFile(4, 161), 0, "Invalid Version"},
        {PAFLFile(4, 162, "123456"), 0, "Invalid Version"},
        {QByteArray(), 0, "Error in reading file"},
    };
    for (const sCase& test : cases) {
        mListener.ClearReceived();
        mShows.mSystem.Log().Clear();
        QFile::remove(TreeFile("PAFLSettings/PAFLSettings.dat"));
        if (!test.mText.isEmpty())
            WriteMemberFile(TreeFile("PAFLSettings/PAFLSettings.dat"), test.mText);
        member.Restore(Tree(), 10);
        mShows.mSystem.DeliverAll();
        const auto informed = Informed();
        EXPECT_EQ(informed.size(), test.mSent) << test.mText.left(40).constData();
        if (test.mTrace != nullptr)
            EXPECT_TRUE(mShows.mSystem.Log().HasError(test.mTrace)) << test.mTrace;
        if (test.mSent == 131) {
            std::set<UWORD> sent;
            for (const auto& value : informed)
                sent.insert(value.first);
            EXPECT_TRUE(sent.count(cPAFL::P_EXTERNAL_INPUT_SWITCH) && sent.count(cPAFL::P_ADDITIVE_MODE) &&
                        !sent.count(cPAFL::P_ADDITIVE_MODE + 1) && sent.count(gain + 59) &&
                        !sent.count(cPAFL::P_EXTERNAL_INPUT_TRIM + 1));
            // Older files know no surface bus: it goes out as 0.
            EXPECT_EQ(informed.back(), std::make_pair(UWORD(cPAFL::P_SURFACE_PAFL_BUS), UWORD(0)));
        }
    }
}

TEST_F(MonitoringMembersTest, TalkbackAndTheSourcePointRefuseWhatTheyCannotRead)
{
    mShows.Build([](cShowFileManager&) { return sShowMembers(); });
    cTalkbackArchiverRestorer talkback(mShows.mManager.get());
    cAMMPAFLSourcePointArchiverRestorer amm(mShows.mRackDiscovery->GetUnitPrefix());
    ListenTo(talkback, PARAMETER_BASE, 3);
    QByteArray lines = "1\n";
    for (int mix = 0; mix < 64; ++mix)
        lines += mix == 5 ? "true\n" : "false\n";
    const QByteArray whole = lines + "false\ntrue\n32768\n";
    struct sCase
    {
        QByteArray mText;
        size_t mSent;
        const char* mTrace;
    };
    const sCase cases[] = {
        {whole, 3, nullptr},
        {"2" + whole.mid(1), 0, "Invalid Talkback Version"},
        {lines + "false\ntrue\n", 0, "Invalid Talkback Version"},
    };
    for (const sCase& test : cases) {
        mListener.ClearReceived();
        mShows.mSystem.Log().Clear();
        mShows.mRackDiscovery->SetTalkBackAssign(5, false);
        WriteMemberFile(TreeFile("Talkback/Talkback.dat"), test.mText);
        talkback.Restore(Tree(), 10);
        mShows.mSystem.DeliverAll();
        EXPECT_EQ(Informed().size(), test.mSent);
        EXPECT_EQ(mShows.mRackDiscovery->GetTalkBackAssign(5), test.mSent != 0);
        if (test.mTrace != nullptr)
            EXPECT_TRUE(mShows.mSystem.Log().HasError(test.mTrace));
    }

    ListenTo(amm, 0x1495, 1);
    const std::pair<const char*, int> points[] = {{"1\n259\n", 3}, {"1\n7", 7}, {"2\n4\n", -1}};
    for (const auto& point : points) {
        mListener.ClearReceived();
        WriteMemberFile(TreeFile("AMMPAFLSOURCE/AMMPAFLSourcePoint.dat"), point.first);
        amm.Restore(Tree(), 10);
        mShows.mSystem.DeliverAll();
        const auto informed = Informed();
        if (point.second < 0) {
            EXPECT_TRUE(informed.empty());
            EXPECT_TRUE(mShows.mSystem.Log().HasError("Unhandled Version 2"));
        } else {
            ASSERT_EQ(informed.size(), 1u);
            EXPECT_EQ(informed[0].second, point.second);
        }
    }
}

} // namespace
