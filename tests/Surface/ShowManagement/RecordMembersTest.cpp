#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "Surface/Core/ShowManagement/AudioClockSourceArchiverRestorer.h"
#include "Surface/Core/ShowManagement/MeteringRepeaterArchiverRestorer.h"
#include "Surface/Core/ShowManagement/PEQAttributesArchiverRestorer.h"
#include "Surface/Core/ShowManagement/SignalGeneratorArchiverRestorer.h"
#include "tests/Surface/ShowManagement/OptionMembersFixture.h"
#include "tests/support/ParameterMessaging.h"

#include <QFile>

// The members that keep a rack or surface object's stored record: what they write, what a show's
// file sends back, and every answer and file they refuse.

namespace {

const char* const kClockFile = "AudioClockSource/AudioClockSource.dat";

TEST_F(OptionMembersTest, ARecordFileSendsItsBytesOrNothingWhenItIsNotOfItsForm)
{
    cAudioClockSourceArchiverRestorer member("");
    mShows.Settle();
    ASSERT_TRUE(member.IsTargetFound());
    cRackObjectStandIn& clock = Rack("Audio Clock Source");
    const struct
    {
        const char* mCase;
        QByteArray mFile;
        bool mSent;
        QByteArray mRecord;
    } cases[] = {
        {"as written", "1\n1,2,\n", true, QByteArray("\1\2", 2)},
        {"empty record", "1\n\n", true, QByteArray()},
        {"a number without its comma is not sent", "1\n1,3", true, QByteArray("\1", 1)},
        {"a lone number without its comma", "1\n7", true, QByteArray()},
        {"low eight bits, no number is 0", "1\n258,x,\n", true, QByteArray("\2\0", 2)},
        {"spaces and a missing line end", "1\n 1 , 4 ,", true, QByteArray("\1\4", 2)},
        {"another version", "2\n1,2,\n", false, QByteArray()},
        {"no version", "one\n1,2,\n", false, QByteArray()},
        {"longer than the record", "1\n1,2,3,\n", false, QByteArray()},
        {"a line past the bound", "1\n" + QByteArray(400, '1') + ",\n", false, QByteArray()},
        {"more lines than the form", "1\n1,2,\n7\n", false, QByteArray()},
    };
    for (const auto& c : cases) {
        clock.mSets.clear();
        mShows.mSystem.Log().Clear();
        WriteTreeFile(kClockFile, c.mFile);
        member.Restore(Tree(), 10);
        mShows.Settle();
        EXPECT_TRUE(member.GetRestoreComplete());
        ASSERT_EQ(clock.mSets.size(), c.mSent ? 1u : 0u) << c.mCase;
        if (c.mSent) {
            EXPECT_EQ(clock.mSets[0], c.mRecord) << c.mCase;
        } else {
            EXPECT_TRUE(Traced("Invalid Version")) << c.mCase;
        }
    }

    // An older show without the file leaves the clock alone, silently.
    clock.mSets.clear();
    mShows.mSystem.Log().Clear();
    ASSERT_TRUE(QFile::remove(TreeFile(kClockFile)));
    member.Restore(Tree(), 5);
    mShows.Settle();
    EXPECT_TRUE(clock.mSets.empty());
    EXPECT_EQ(mShows.mSystem.Log().ErrorCount(), 0);
}

TEST_F(OptionMembersTest, AnArchiveWaitsForTheTargetsOwnAnswerAndWritesOnlyARecordOfItsForm)
{
    cAudioClockSourceArchiverRestorer member("");
    cRecordingNetObject stranger("Stranger", 1);
    mShows.Settle();
    cRackObjectStandIn& clock = Rack("Audio Clock Source");

    clock.mSilent = true;
    member.Archive(Tree());
    mShows.Settle();
    EXPECT_EQ(clock.mRequests, 1);
    EXPECT_FALSE(member.GetArchiveComplete());
    // A reply from another object is no record.
    PostToObject(mShows.mSystem, member, M_REPLY_OK, {9, 9}, stranger.GetHandle());
    EXPECT_FALSE(member.GetArchiveComplete());
    EXPECT_FALSE(QFile::exists(TreeFile(kClockFile)));

    clock.mSilent = false;
    clock.mRecord = QByteArray("\1\2", 2);
    member.Archive(Tree());
    mShows.Settle();
    ASSERT_TRUE(member.GetArchiveComplete());
    EXPECT_FALSE(member.GetArchiveFailed());
    EXPECT_EQ(ReadTreeFile(kClockFile), QByteArray("1\n1,2,\n"));
    EXPECT_EQ(member.GetState(), cRecordArchiverRestorer::IDLE);

    const struct
    {
        const char* mCase;
        QByteArray mRecord;
        bool mRefuse;
        bool mFailed;
        QByteArray mFile;
    } cases[] = {
        {"empty record", QByteArray(), false, false, "1\n\n"},
        {"refused", QByteArray("\1\2", 2), true, false, QByteArray()},
        {"longer than its form", QByteArray("\1\2\3", 3), false, true, QByteArray()},
    };
    for (const auto& c : cases) {
        QFile::remove(TreeFile(kClockFile));
        clock.mRecord = c.mRecord;
        clock.mRefuse = c.mRefuse;
        member.Archive(Tree());
        mShows.Settle();
        ASSERT_TRUE(member.GetArchiveComplete()) << c.mCase;
        EXPECT_EQ(member.GetArchiveFailed(), c.mFailed) << c.mCase;
        EXPECT_EQ(ReadTreeFile(kClockFile), c.mFile) << c.mCase;
    }
    EXPECT_TRUE(Traced("Archive Failure"));

    // A refusal nobody waits for is traced and leaves the member idle.
    mShows.mSystem.Log().Clear();
    PostToObject(mShows.mSystem, member, M_REPLY_FAIL, {}, clock.GetHandle());
    EXPECT_TRUE(Traced("M_REPLY_FAIL, in State 0"));
}

// A stray refusal that reaches a member before the answer to its lookup does not end the
// lookup: the member still finds its target.
TEST_F(OptionMembersTest, AStrayRefusalDoesNotEndTheLookup)
{
    cAudioClockSourceArchiverRestorer member("");
    cKVNetMessage refusal(0);
    refusal.mConnectionId = LOCAL_CONNECTION_ID;
    refusal.mDestination = member.GetHandle();
    refusal.mSource = INVALID_HANDLE;
    refusal.mMethod = M_REPLY_FAIL;
    SyscallSendMessage(refusal);
    mShows.Settle();
    EXPECT_TRUE(Traced("M_REPLY_FAIL, in State 0"));
    EXPECT_TRUE(member.IsTargetFound());
}

TEST_F(OptionMembersTest, AMemberWithoutItsTargetCompletesAtOnceAndSendsNothing)
{
    cPEQAttributesArchiverRestorer member("", "Input PEQ Attributes Archiver Restorer", "No Such PEQ Attributes");
    mShows.Settle();
    EXPECT_FALSE(member.IsTargetFound());
    member.Archive(Tree());
    EXPECT_TRUE(member.GetArchiveComplete());
    EXPECT_FALSE(member.GetArchiveFailed());
    EXPECT_TRUE(Traced("cPEQAttributesArchiverRestorer::Seek Failed / Incomplete."));
    EXPECT_FALSE(QDir(TreeFile("PEQAttributes")).exists());
    WriteTreeFile("PEQAttributes/No Such PEQ Attributes.dat", "1\n1,1,\n");
    const ULONG before = mShows.mSystem.DeliverAll();
    member.Restore(Tree(), 10);
    EXPECT_EQ(mShows.mSystem.DeliverAll(), before);
    // The attributes have a file in every show that knows them.
    ASSERT_TRUE(QFile::remove(TreeFile("PEQAttributes/No Such PEQ Attributes.dat")));
    member.Restore(Tree(), 10);
    EXPECT_TRUE(Traced("Could not read from file"));
}

TEST_F(OptionMembersTest, TheSignalGeneratorKeepsTheSurfacesAssignFlagsBesideTheRecord)
{
    cSignalGeneratorArchiverRestorer member("", *mShows.mRackDiscovery);
    mShows.Settle();
    cRackObjectStandIn& generator = Rack("Signal Generator Manager");
    for (UBYTE assign : {0, 5, 63})
        mShows.mRackDiscovery->SetSigGenAssign(assign, true);
    member.Archive(Tree());
    mShows.Settle();
    const QList<QByteArray> lines = ReadTreeFile("SignalGenerator/SignalGenerator.dat").split('\n');
    ASSERT_EQ(lines.size(), 67);
    EXPECT_EQ(lines[1], "1,2,3,232,255,246,0,");
    EXPECT_EQ(lines[2 + 5], "true");
    EXPECT_EQ(lines[2 + 4], "false");
    EXPECT_EQ(lines[2 + 63], "true");

    // Another version changes neither the generator nor the flags.
    WriteTreeFile("SignalGenerator/SignalGenerator.dat", "2\n1,0,0,0,0,0,0,\n");
    member.Restore(Tree(), 10);
    mShows.Settle();
    EXPECT_TRUE(generator.mSets.empty());
    EXPECT_TRUE(mShows.mRackDiscovery->GetSigGenAssign(5));
    EXPECT_TRUE(Traced("Invalid Version"));

    // Only the two record lines: the record goes back and every flag is off.
    WriteTreeFile("SignalGenerator/SignalGenerator.dat", "1\n1,0,0,100,0,0,1,\n");
    member.Restore(Tree(), 10);
    mShows.Settle();
    ASSERT_EQ(generator.mSets.size(), 1u);
    EXPECT_EQ(generator.mSets[0], QByteArray("\1\0\0\x64\0\0\1", 7));
    for (int assign = 0; assign < 64; ++assign)
        ASSERT_FALSE(mShows.mRackDiscovery->GetSigGenAssign(UBYTE(assign))) << assign;
}

TEST_F(OptionMembersTest, TheMeteringRepeatersBallisticsAreWholeWordsAndAShowWithoutThemGivesTheDefaults)
{
    cMeteringRepeaterArchiverRestorer member;
    mShows.Settle();
    mRepeater->LoadDefaults();
    member.Archive(Tree());
    mShows.Settle();
    ASSERT_TRUE(member.GetArchiveComplete());
    const QByteArray defaults = "1\n1," + QByteArray::number(GainToUWORD(10240)) + "," +
                                QByteArray::number(GainToUWORD(-384)) + ",25,\n";
    EXPECT_EQ(ReadTreeFile("MeteringRepeater/MeteringRepeater.dat"), defaults);

    WriteTreeFile("MeteringRepeater/MeteringRepeater.dat", "1\n1,100,200,40,\n");
    member.Restore(Tree(), 10);
    mShows.Settle();
    EXPECT_EQ(mRepeater->GetHold(), 40);
    EXPECT_EQ(mRepeater->GetAttack(), UWORDToGain(100));

    // Parts after the fourth are not read.
    WriteTreeFile("MeteringRepeater/MeteringRepeater.dat", "1\n1,110,200,30,7,8,\n");
    member.Restore(Tree(), 10);
    mShows.Settle();
    EXPECT_EQ(mRepeater->GetHold(), 30);
    EXPECT_EQ(mRepeater->GetAttack(), UWORDToGain(110));

    // Two commas give three parts, too few: nothing changes.
    WriteTreeFile("MeteringRepeater/MeteringRepeater.dat", "1\n1,100,50\n");
    member.Restore(Tree(), 10);
    mShows.Settle();
    EXPECT_TRUE(Traced("Datalist is missing Data - number of items = 3"));
    EXPECT_EQ(mRepeater->GetHold(), 30);

    // No folder at all: the defaults.
    QDir(TreeFile("MeteringRepeater")).removeRecursively();
    member.Restore(Tree(), 10);
    mShows.Settle();
    EXPECT_EQ(mRepeater->GetHold(), cMeteringRepeaterBase::kDefaultHold);
    EXPECT_EQ(mRepeater->GetAttack(), cMeteringRepeaterBase::kDefaultAttack);
    EXPECT_EQ(mRepeater->GetDecay(), cMeteringRepeaterBase::kDefaultDecay);
}

} // namespace
