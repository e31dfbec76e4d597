#pragma once

#include "KVNet/Core/FaderLookup.h"
#include "KVNet/Core/KVNetMessage.h"
#include "Surface/Core/BankSwitching/BankSwitcher.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// A client on the position parameters of a bank switcher: what each position sent, by kind
// ("fader", "text", ...), as the surface's hardware objects and the on-screen surface receive it.
// Each question first delivers what is under way, as a position's values reach them at once.
class cBankRecorder
{
public:
    cBankRecorder(cKVNetTestSystem& system, cBankSwitcher& bank)
        : mSystem(system)
        , mBank(bank)
    {
        using B = cBankSwitcher;
        const std::pair<const char*, sKind> kinds[] = {
            {"raw", {B::P_FADER, WORD}},
            {"mute", {B::P_MUTE, BYTE}},
            {"dca mute", {B::P_DCA_MUTE, BYTE}},
            {"in dca", {B::P_IN_DCA, BYTE}},
            {"safe", {B::P_SCENE_SAFE, BYTE}},
            {"gate", {B::P_GATE_ACTIVE, BYTE}},
            {"pafl", {B::P_PAFL, BYTE}},
            {"mix", {B::P_MIX, BYTE}},
            {"mix led", {B::P_MIX_LED, BYTE}},
            {"pre icon", {B::P_PRE_ICON, BYTE}},
            {"on icon", {B::P_ON_ICON, BYTE}},
            {"peaking", {B::P_PEAKING, BYTE}},
            {"gain range", {B::P_GAIN_ROTARY_RANGE, UPPER}},
            {"pan range", {B::P_PAN_ROTARY_RANGE, UPPER}},
            {"gain", {B::P_GAIN_ROTARY, WORD}},
            {"pan", {B::P_PAN_ROTARY, WORD}},
            {"sends", {B::P_SOR_ROTARY, WORD}},
            {"meter", {B::P_METER, SIGNED}},
            {"meter second", {B::P_METER, SECOND_SIGNED}},
            {"gr", {B::P_GR_METER, SIGNED}},
            {"pre mode", {B::P_PRE_POST_MODE, BYTE}},
            {"mix mode", {B::P_MIX_ASSIGN_MODE, BYTE}},
            {"text", {B::P_TEXT, NOTHING}},
            {"top text", {B::P_TOP_TEXT, NOTHING}},
            {"lower", {B::P_LOWER_DISPLAY, BYTE}},
            {"colour", {B::P_COLOUR, BYTE}},
            {"rotary colour", {B::P_ROTARY_COLOUR, BYTE}},
            {"rotary type", {B::P_ROTARY_TYPE, BYTE}},
        };
        for (const auto& kind : kinds)
            mKinds[kind.first] = kind.second;
        for (UWORD rotary = 0; rotary < NUMBER_OF_CUSTOM_ROTARIES; ++rotary) {
            const UWORD offset = UWORD(B::kMaximumStrips * rotary);
            mKinds["custom " + std::to_string(rotary)] = {UWORD(B::P_CUSTOM_ROTARY + offset), WORD};
            mKinds["custom range " + std::to_string(rotary)] = {UWORD(B::P_CUSTOM_ROTARY_RANGE + offset), UPPER};
        }
        const UBYTE strips = bank.GetNumberOfStrips();
        for (const auto& kind : mKinds) {
            for (UBYTE strip = 0; strip < strips; ++strip) {
                const UWORD method = UWORD(kind.second.mBase + strip);
                // The rotary types have slots for the first twelve positions only.
                if (kind.second.mBase != B::P_ROTARY_TYPE || method < B::P_SPILL_SHOWN)
                    AddListener(system, bank, method, mClient, method, false);
            }
        }
        system.DeliverAll();
        mClient.ClearReceived();
    }

    // The last value of that kind the position sent, -1 for none. A fader's is the gain of the
    // position the bank holds for it (it sends a position only when it moves).
    int Value(const std::string& what, UBYTE strip) const
    {
        mSystem.DeliverAll();
        if (what == "fader")
            return mBank.GetFaderPosition(strip) != 0xFFFF ? int(mBank.GetCurrentFaderValue(strip)) : -1;
        const auto found = mKinds.find(what);
        if (found == mKinds.end())
            return -1;
        const std::vector<cKVNetMessage> sent = mClient.ReceivedWithMethod(UWORD(found->second.mBase + strip));
        if (sent.empty())
            return -1;
        const cKVNetMessage& last = sent.back();
        switch (found->second.mDecode) {
        case BYTE:
            return last.GetDataBufferUBYTE(0);
        case WORD:
            return last.GetDataBufferUWORD(0);
        case UPPER:
            return last.GetDataBufferUWORD(2);
        case SIGNED:
            return last.GetDataBufferSWORD(0);
        case SECOND_SIGNED:
            return last.GetDataBufferSWORD(2);
        case NOTHING:
            break;
        }
        return 0;
    }
    int Count(const std::string& what, UBYTE strip) const
    {
        mSystem.DeliverAll();
        const auto found = mKinds.find(what == "fader" ? std::string("raw") : what);
        return found != mKinds.end()
                   ? int(mClient.ReceivedWithMethod(UWORD(found->second.mBase + strip)).size())
                   : 0;
    }
    // The gain a fader shows for a level: that of the fader law's position nearest to it.
    static int OnFader(UWORD gain)
    {
        return GetFaderLawTable()[cFaderLookup(FADER_LAW_LAST_POSITION).GetIndex(gain) & 0xFF];
    }
    // The position's last main and top texts, empty for none.
    std::string Text(UBYTE strip) const { return LastText(cBankSwitcher::P_TEXT, strip); }
    std::string TopText(UBYTE strip) const { return LastText(cBankSwitcher::P_TOP_TEXT, strip); }
    void Clear()
    {
        mSystem.DeliverAll();
        mClient.ClearReceived();
    }

private:
    enum eDecode { BYTE, WORD, UPPER, SIGNED, SECOND_SIGNED, NOTHING };
    struct sKind
    {
        UWORD mBase;
        eDecode mDecode;
    };

    std::string LastText(UWORD base, UBYTE strip) const
    {
        mSystem.DeliverAll();
        const std::vector<cKVNetMessage> sent = mClient.ReceivedWithMethod(UWORD(base + strip));
        if (sent.empty())
            return std::string();
        const cKVNetMessage& last = sent.back();
        std::string text;
        for (UWORD i = 0; i < last.GetLength() && last.GetDataBufferUBYTE(i) != 0; ++i)
            text.push_back(char(last.GetDataBufferUBYTE(i)));
        return text;
    }

    cKVNetTestSystem& mSystem;
    const cBankSwitcher& mBank;
    std::map<std::string, sKind> mKinds;
    cRecordingNetObject mClient{"Bank Positions Client", 0x600};
};
