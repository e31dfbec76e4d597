#include "Common/MIDI/MIDIMatch/MIDIRunningStatusFixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct sRunningStatusCase
{
    const char* mName;
    std::vector<UBYTE> mInput;
    std::vector<UBYTE> mExpected;
};

const std::vector<sRunningStatusCase> kRunningStatusCases = {
    {"note on", {0x90, 0x3C, 0x7F, 0x3E, 0x7F}, {0x90, 0x3C, 0x7F, 0x90, 0x3E, 0x7F}},
    {"program change", {0xC0, 0x05, 0x06}, {0xC0, 0x05, 0xC0, 0x06}},
    {"channel pressure", {0xDF, 0x10, 0x20, 0x30}, {0xDF, 0x10, 0xDF, 0x20, 0xDF, 0x30}},
    {"pitch bend", {0xE0, 0x00, 0x40, 0x01, 0x40}, {0xE0, 0x00, 0x40, 0xE0, 0x01, 0x40}},
    {"real time inside a message", {0x90, 0x3C, 0xF8, 0x7F, 0x3E, 0xFE, 0x7F},
     {0x90, 0x3C, 0xF8, 0x7F, 0x90, 0x3E, 0xFE, 0x7F}},
    {"sysex data", {0x90, 0x3C, 0x7F, 0xF0, 0x01, 0x02, 0x03, 0xF7, 0x04, 0x05},
     {0x90, 0x3C, 0x7F, 0xF0, 0x01, 0x02, 0x03, 0xF7, 0x04, 0x05}},
    {"real time inside sysex", {0xF0, 0x01, 0xF8, 0x02, 0xF7}, {0xF0, 0x01, 0xF8, 0x02, 0xF7}},
    {"system common ends running status", {0xB0, 0x07, 0x40, 0xF3, 0x02, 0x07, 0x41},
     {0xB0, 0x07, 0x40, 0xF3, 0x02, 0x07, 0x41}},
    {"channel status ends sysex", {0xF0, 0x01, 0x80, 0x3C, 0x00, 0x3D, 0x00},
     {0xF0, 0x01, 0x80, 0x3C, 0x00, 0x80, 0x3D, 0x00}},
    {"data before any status", {0x3C, 0x7F, 0x00}, {0x3C, 0x7F, 0x00}},
};

TEST(MIDIRunningStatusFixer, GivesEveryChannelMessageItsStatusByte)
{
    for (const sRunningStatusCase& entry : kRunningStatusCases) {
        SCOPED_TRACE(entry.mName);
        cMIDIRunningStatusFixer fixer;
        std::vector<UBYTE> output = {0x55};
        fixer.FixRunningStatus(entry.mInput, output);
        EXPECT_EQ(output, entry.mExpected);
    }
}

TEST(MIDIRunningStatusFixer, KeepsItsStateBetweenCalls)
{
    for (const sRunningStatusCase& entry : kRunningStatusCases) {
        SCOPED_TRACE(entry.mName);
        cMIDIRunningStatusFixer fixer;
        std::vector<UBYTE> joined;
        std::vector<UBYTE> output;
        for (UBYTE byte : entry.mInput) {
            fixer.FixRunningStatus({byte}, output);
            joined.insert(joined.end(), output.begin(), output.end());
        }
        EXPECT_EQ(joined, entry.mExpected);
    }
}

TEST(MIDIRunningStatusFixer, RealTimeBytesAreF8ToFF)
{
    EXPECT_FALSE(cMIDIRunningStatusFixer::IsSystemRealTime(0xF7));
    EXPECT_TRUE(cMIDIRunningStatusFixer::IsSystemRealTime(0xF8));
    EXPECT_TRUE(cMIDIRunningStatusFixer::IsSystemRealTime(0xFF));
    EXPECT_FALSE(cMIDIRunningStatusFixer::IsSystemRealTime(0x7F));
}

} // namespace
