#pragma once

#include "tests/StageBox/FX/FXTestRack.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

// A program loaded with some slots' values, and Y words it must have written.
struct sFXLoadCase
{
    const char* mName;
    UWORD mProgram;
    std::vector<std::pair<UBYTE, UWORD>> mValues;
    std::vector<std::pair<ULONG, ULONG>> mWords;  // Y address, word
};

// Unit 1 ("FX Manager 01") of a test rack as a screen drives it: a record loads a program, a
// parameter message is taken up on the next tick; words are read back from the unit's core.
class cFXRackUnit
{
public:
    static constexpr ULONG kP = 0x200;
    static constexpr ULONG kR = 0x800;
    static constexpr ULONG kK = 0x240;
    static constexpr ULONG kM = 0x500;
    static constexpr ULONG kReturnMute = 0x604;

    // False when the program does not load.
    bool Load(UWORD program, const std::vector<std::pair<UBYTE, UWORD>>& values)
    {
        return mRack.Load(0, cFXTestRack::RecordOf(program, values));
    }

    // The message alone; the unit takes it up on the next tick.
    void Post(UBYTE slot, UWORD value) { mRack.Send(0, slot, value); }
    // The message and the tick that takes it up.
    void Send(UBYTE slot, UWORD value)
    {
        Post(slot, value);
        mRack.Tick();
    }

    // Loads the case's program and expects its words, with the return open again.
    void ExpectLoadWords(const sFXLoadCase& c)
    {
        SCOPED_TRACE(c.mName);
        if (!Load(c.mProgram, c.mValues))
        {
            ADD_FAILURE() << "the program did not load";
            return;
        }
        for (const auto& [address, word] : c.mWords)
        {
            EXPECT_EQ(Y(address), word) << std::hex << "Y:0x" << address;
        }
        EXPECT_EQ(Y(kReturnMute), 0x7FFFFFu);
    }

    std::optional<ULONG> Y(ULONG address) { return mRack.CoreOf(0).GetLastYMemWord(address); }
    std::optional<ULONG> X(ULONG address) { return mRack.CoreOf(0).GetLastXMemWord(address); }

    cKVNetTestSystem mSystem;
    cFXTestRack mRack{mSystem};
};
