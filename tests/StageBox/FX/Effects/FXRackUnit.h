#pragma once

#include "tests/StageBox/FX/FXTestRack.h"
#include "tests/support/ParameterMessaging.h"

#include <optional>
#include <utility>
#include <vector>

// Unit 1 ("FX Manager 01") of a test rack as a screen drives it: a record loads a program, a
// parameter message is taken up on the next tick; words are read back from the unit's core.
class cFXRackUnit
{
public:
    static constexpr ULONG kP = 0x200;
    static constexpr ULONG kR = 0x800;
    static constexpr ULONG kK = 0x240;
    static constexpr ULONG kM = 0x500;

    bool Load(UWORD program, const std::vector<std::pair<UBYTE, UWORD>>& values)
    {
        std::vector<UBYTE> record = cFXTestRack::Record(4, program);
        for (const auto& [slot, value] : values)
        {
            cFXTestRack::SetRecordValue(record, slot, value);
        }
        PostToObject(mSystem, mRack.Unit(0), M_ALL_SET_CURRENT_STORE, record);
        return mRack.SettleLoads() && mRack.Unit(0).GetActiveProgramType() == program;
    }

    void Send(UBYTE slot, UWORD value)
    {
        PostToObject(mSystem, mRack.Unit(0), UWORD(cFXManagerNetObject::kFirstValueMethod + slot), FXWord(value));
        mRack.Tick();
    }

    std::optional<ULONG> Y(ULONG address) { return mRack.CoreOf(0).GetLastYMemWord(address); }
    std::optional<ULONG> X(ULONG address) { return mRack.CoreOf(0).GetLastXMemWord(address); }

    cKVNetTestSystem mSystem;
    cFXTestRack mRack{mSystem};
};
