#include "Common/MIDI/MIDIMatch/MIDIMatchBranchNodeEndpoint.h"
#include "Common/MIDI/MIDIMatch/MIDIMatchManager.h"
#include "Common/MIDI/MIDIMatch/MIDIMatchTriggerListener.h"
#include "Common/MIDI/MIDIMatch/MIDIRunningStatusFixer.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using tMatches = std::vector<std::pair<int, std::vector<UBYTE>>>;

class cRecordingMatchListener : public cMIDIMatchTriggerListener
{
public:
    void MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& bytes) override
    {
        mMatches.emplace_back(identifier, bytes);
        if (mOnMatch)
            mOnMatch(identifier);
    }

    tMatches mMatches;
    std::function<void(int)> mOnMatch;
};

// "B0 07 **": hexadecimal digits are exact nibbles, "*" any nibble, blanks are ignored.
sMIDIMatchByteListIdentifier Pattern(int identifier, const std::string& text)
{
    sMIDIMatchByteListIdentifier pattern;
    pattern.mIdentifier = identifier;
    for (char character : text) {
        if (character == ' ')
            continue;
        sMIDIMatchNibble nibble;
        if (character == '*')
            nibble.mWildcard = true;
        else
            nibble.mValue = static_cast<UBYTE>(std::stoi(std::string(1, character), nullptr, 16));
        pattern.mNibbles.push_back(nibble);
    }
    return pattern;
}

class MIDIMatchManager : public ::testing::Test
{
protected:
    void Feed(const std::vector<UBYTE>& bytes)
    {
        for (UBYTE byte : bytes)
            mManager.ProcessByte(byte);
    }

    void Register(int identifier, const std::string& text)
    {
        ASSERT_TRUE(mManager.AddMIDIMatchNibbleListIdentifierToTree(Pattern(identifier, text)));
    }

    cRecordingEventLogger mLog;
    cRecordingMatchListener mListener;
    cMIDIMatchManager mManager{&mListener};
};

TEST_F(MIDIMatchManager, WildcardAndExactPatternsWithASharedPrefixEachFireOnce)
{
    Register(1, "B0 07 **");
    Register(2, "B0 07 40");

    Feed({0xB0, 0x07, 0x40});
    EXPECT_EQ(mListener.mMatches, (tMatches{{1, {0xB0, 0x07, 0x40}}, {2, {0xB0, 0x07, 0x40}}}));

    mListener.mMatches.clear();
    Feed({0xB0, 0x07, 0x41});
    EXPECT_EQ(mListener.mMatches, (tMatches{{1, {0xB0, 0x07, 0x41}}}));

    // The shared prefix is one branch of the tree: B, 0, 0, 7, then the wildcard in front.
    const cMIDIMatchBranchNode* node = &mManager.GetRootBranchNode();
    for (int depth = 0; depth < 4; ++depth) {
        ASSERT_EQ(node->GetChildBranchNodes().size(), 1u);
        node = node->GetChildBranchNodes().front().get();
    }
    ASSERT_EQ(node->GetChildBranchNodes().size(), 2u);
    EXPECT_TRUE(node->GetChildBranchNodes()[0]->GetMIDIMatchByte().mWildcard);
    EXPECT_EQ(node->GetChildBranchNodes()[1]->GetMIDIMatchByte().mValue, 4);
    EXPECT_EQ(node->GetAllChildrensBranchNodeEndpoints().size(), 2u);
    EXPECT_EQ(mLog.ErrorCount(), 0);
}

TEST_F(MIDIMatchManager, MatchesRunOnAStreamWhoseRunningStatusWasRepaired)
{
    Register(1, "90 3E **");
    Register(2, "C0 06");
    cMIDIRunningStatusFixer fixer;
    std::vector<UBYTE> repaired;

    fixer.FixRunningStatus({0x90, 0x3C, 0x7F, 0xF8, 0x3E, 0x7F, 0xC0, 0x05, 0x06}, repaired);
    Feed(repaired);

    EXPECT_EQ(mListener.mMatches, (tMatches{{1, {0x90, 0x3E, 0x7F}}, {2, {0xC0, 0x06}}}));
}

TEST_F(MIDIMatchManager, MatchesStartOnlyAtAByteBoundary)
{
    Register(1, "0B 0C");

    // The nibbles 0 B 0 C arrive, but from a low nibble on.
    Feed({0x00, 0xB0, 0xC0});
    EXPECT_TRUE(mListener.mMatches.empty());

    Feed({0x0B, 0x0C});
    EXPECT_EQ(mListener.mMatches, (tMatches{{1, {0x0B, 0x0C}}}));
}

TEST_F(MIDIMatchManager, OverlappingRepeatsOfAPatternFireOncePerCompleteMatch)
{
    Register(1, "90 90 90");

    // Matches begin at every byte; once one completes, those that would reuse its bytes are blocked.
    Feed(std::vector<UBYTE>(6, 0x90));

    EXPECT_EQ(mListener.mMatches, (tMatches{{1, {0x90, 0x90, 0x90}}, {1, {0x90, 0x90, 0x90}}}));
}

TEST_F(MIDIMatchManager, RemovingAPatternPrunesOnlyTheBranchItAloneUsed)
{
    Register(1, "B0 07 40");
    Register(2, "B0 10 **");
    const cMIDIMatchBranchNode& root = mManager.GetRootBranchNode();

    mManager.RemoveMIDIMatchIdentifierFromTree(1);

    EXPECT_FALSE(mManager.EndpointIdentifierExists(1));
    EXPECT_TRUE(mManager.EndpointIdentifierExists(2));
    ASSERT_EQ(root.GetChildBranchNodes().size(), 1u);
    const cMIDIMatchBranchNode& b = *root.GetChildBranchNodes().front();
    ASSERT_EQ(b.GetChildBranchNodes().size(), 1u);
    const cMIDIMatchBranchNode& zero = *b.GetChildBranchNodes().front();
    ASSERT_EQ(zero.GetChildBranchNodes().size(), 1u);
    EXPECT_EQ(zero.GetChildBranchNodes().front()->GetMIDIMatchByte().mValue, 1);
    EXPECT_EQ(root.GetAllChildrensBranchNodeEndpoints().size(), 1u);

    mManager.RemoveMIDIMatchIdentifierFromTree(2);
    EXPECT_FALSE(root.HasChildBranchNodes());
    EXPECT_TRUE(root.GetAllChildrensBranchNodeEndpoints().empty());

    mManager.RemoveMIDIMatchIdentifierFromTree(2);
    EXPECT_EQ(mLog.ErrorCount(), 0);
}

TEST_F(MIDIMatchManager, RemovingAPatternDiscardsOnlyTheMatchesInsideItsBranch)
{
    Register(1, "B0 07 40");
    Register(2, "90 07 41");
    Feed({0xB0, 0x07});
    mManager.RemoveMIDIMatchIdentifierFromTree(1);
    EXPECT_TRUE(mManager.GetProcessStates().empty());

    // Registered again, the pattern starts afresh: the earlier B0 07 does not count.
    Register(1, "B0 07 40");
    Feed({0x40});
    EXPECT_TRUE(mListener.mMatches.empty());

    Register(3, "90 07 40");
    Feed({0x90, 0x07});
    mManager.RemoveMIDIMatchIdentifierFromTree(3);
    Feed({0x41});
    EXPECT_EQ(mListener.mMatches, (tMatches{{2, {0x90, 0x07, 0x41}}}));
}

TEST_F(MIDIMatchManager, RefusesARepeatedIdentifierAndKeepsTheFirstPattern)
{
    Register(5, "C0 **");

    EXPECT_FALSE(mManager.AddMIDIMatchNibbleListIdentifierToTree(Pattern(5, "D0 **")));
    EXPECT_EQ(mLog.CountErrors("Identifier 5 is alread in use"), 1);

    Feed({0xC0, 0x01, 0xD0, 0x02});
    EXPECT_EQ(mListener.mMatches, (tMatches{{5, {0xC0, 0x01}}}));

    // Removing the identifier leaves nothing behind that could still fire.
    mManager.RemoveMIDIMatchIdentifierFromTree(5);
    Feed({0xC0, 0x01, 0xD0, 0x02});
    EXPECT_EQ(mListener.mMatches.size(), 1u);
    EXPECT_FALSE(mManager.GetRootBranchNode().HasChildBranchNodes());
}

TEST_F(MIDIMatchManager, RefusesPatternsThatAreNotWholeBytesOfNibbles)
{
    sMIDIMatchByteListIdentifier outOfRange = Pattern(3, "B0");
    outOfRange.mNibbles[1].mValue = 16;
    const std::vector<sMIDIMatchByteListIdentifier> refused = {Pattern(1, ""), Pattern(2, "B07"), outOfRange};

    for (const sMIDIMatchByteListIdentifier& pattern : refused) {
        SCOPED_TRACE(pattern.mIdentifier);
        EXPECT_FALSE(mManager.AddMIDIMatchNibbleListIdentifierToTree(pattern));
        EXPECT_FALSE(mManager.EndpointIdentifierExists(pattern.mIdentifier));
    }
    EXPECT_EQ(mLog.CountErrors("has 0 nibbles, not whole bytes"), 1);
    EXPECT_EQ(mLog.CountErrors("has 3 nibbles, not whole bytes"), 1);
    EXPECT_EQ(mLog.CountErrors("MIDI match 3 has the nibble value 16"), 1);
    EXPECT_FALSE(mManager.GetRootBranchNode().HasChildBranchNodes());
}

TEST_F(MIDIMatchManager, AListenerCannotChangeThePatternsWhileAByteIsProcessed)
{
    Register(1, "F8");
    mListener.mOnMatch = [this](int identifier) {
        mManager.RemoveMIDIMatchIdentifierFromTree(identifier);
        mManager.AddMIDIMatchNibbleListIdentifierToTree(Pattern(9, "FA"));
    };

    Feed({0xF8, 0xF8});

    EXPECT_EQ(mListener.mMatches.size(), 2u);
    EXPECT_TRUE(mManager.EndpointIdentifierExists(1));
    EXPECT_FALSE(mManager.EndpointIdentifierExists(9));
    EXPECT_EQ(mLog.CountErrors("MIDI match 1 cannot be removed while a byte is processed"), 2);
    EXPECT_EQ(mLog.CountErrors("MIDI match 9 cannot be added while a byte is processed"), 2);
}

TEST_F(MIDIMatchManager, ArbitraryBytesOnlyEverFireWithBytesTheirPatternAccepts)
{
    const std::map<int, std::string> patterns = {
        {1, "B0 07 **"}, {2, "B0 07 40"}, {3, "** **"}, {4, "9* 3C **"}, {5, "F0 ** ** F7"}, {6, "** 00 ** 00"}};
    for (const auto& entry : patterns)
        Register(entry.first, entry.second);

    std::mt19937 generator(20240611);
    std::uniform_int_distribution<int> anyByte(0, 255);
    for (int index = 0; index < 20000; ++index) {
        mManager.ProcessByte(static_cast<UBYTE>(anyByte(generator)));
        if (index == 10000) {
            mManager.RemoveMIDIMatchIdentifierFromTree(6);
            mManager.RemoveMIDIMatchIdentifierFromTree(2);
        }
    }

    ASSERT_FALSE(mListener.mMatches.empty());
    for (const auto& match : mListener.mMatches) {
        const std::string text = patterns.at(match.first);
        std::string compact;
        for (char character : text) {
            if (character != ' ')
                compact.push_back(character);
        }
        ASSERT_EQ(match.second.size() * 2, compact.size());
        for (size_t index = 0; index < compact.size(); ++index) {
            const UBYTE byte = match.second[index / 2];
            const int nibble = index % 2 == 0 ? byte >> 4 : byte & 0x0F;
            if (compact[index] != '*') {
                EXPECT_EQ(nibble, std::stoi(std::string(1, compact[index]), nullptr, 16)) << match.first;
            }
        }
    }
    EXPECT_EQ(mLog.ErrorCount(), 0);
}

TEST(MIDIMatchBranchNodeEndpoint, ShowsItsPatternAsHexDigitsAndStars)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"90 **", "90**"}, {"B0 07 **", "B007**"}, {"Fa 0b", "FA0B"}};
    for (const auto& entry : cases) {
        cMIDIMatchBranchNodeEndpoint endpoint(nullptr, 1, Pattern(1, entry.first).mNibbles);
        EXPECT_EQ(endpoint.GetStringToMatch(), entry.second);
    }
}

TEST(MIDIMatchBranchNodeEndpoint, TriggerPacksTheReceivedNibblesIntoBytes)
{
    cRecordingEventLogger log;
    cRecordingMatchListener listener;
    cMIDIMatchBranchNodeEndpoint endpoint(&listener, 7, Pattern(7, "B0 **").mNibbles);

    endpoint.TriggerAction({0x0B, 0x00, 0x07, 0x0F});
    EXPECT_EQ(listener.mMatches, (tMatches{{7, {0xB0, 0x7F}}}));

    cMIDIMatchBranchNodeEndpoint orphan(nullptr, 8, Pattern(8, "B0").mNibbles);
    orphan.TriggerAction({0x0B, 0x00});
    EXPECT_EQ(log.CountErrors("MIDI match 8 has no listener"), 1);
}

} // namespace
