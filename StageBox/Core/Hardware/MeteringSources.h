#pragma once

#include "KVNet/Core/NetObject.h"

#include <array>
#include <vector>

class cMeteringDriver;
class cMeteringRepeaterBase;

// "Metering Sources": every tick, while enabled, the rack's meters in dB go to each linked object
// as six block parameters (inputs, input dynamics points, mixes, DSP meters and two dynamics
// blocks), 6524 bytes in all; the metering repeater fans them out. It rests while a cycle would
// repeat the last to a rack repeater settled at silence and nobody else, until a meter word, a
// message to it or one to that repeater wakes it.
class cMeteringSources : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 7;
    static constexpr UWORD kEnableMethod = 0x1000;
    static constexpr UWORD kFirstBlockMethod = 0x1001;
    static constexpr int kNumberOfBlocks = 6;

    cMeteringSources(const char* name, const cMeteringDriver& driver);
    ~cMeteringSources() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    bool IsEnabled() const { return mEnabled != 0; }
    // The payload length of block parameter n (0 to 5).
    UWORD GetBlockLength(int block) const;
    // Fills mMessage with block n as it would go out now.
    void BuildBlock(int block);
    const cKVNetMessage& GetBlockMessage() const { return mMessage; }
    // The rack's own repeater of these blocks, or null: without one the blocks go out every tick.
    void SetSettlingReceiver(cMeteringRepeaterBase* repeater);
    // The driver read a changed meter word (any thread).
    void NoteWordsChanged() { WakeForTicksFromAnyThread(); }

private:
    // One value of a block: the meter word it shows and how far its level is shifted down.
    struct sMeterValue
    {
        UWORD mWord;
        UBYTE mShift;
    };

    void AddInputValues(int block, int firstInputBlock, int points, const UBYTE* shifts);
    void AddBlockValues(int block, int area, int firstBlock, int channels, int points, const UBYTE* shifts);

    // Whether nobody fed by these blocks could tell a repeat of the last cycle from none.
    bool CanRestOnARepeat() const;

    const cMeteringDriver& mDriver;
    UBYTE mEnabled = 1;
    cMeteringRepeaterBase* mSettlingReceiver = nullptr;
    bool mCycleSent = false;
    ULONG mCycleGeneration = 0;
    std::array<std::vector<sMeterValue>, kNumberOfBlocks> mLayouts;
    // Each block's payload as last built and the driver's generation of words it was built from:
    // an idle rack's meters stay the same, and converting them again every tick would cost more
    // than the rest of its tick.
    std::array<std::vector<UBYTE>, kNumberOfBlocks> mBuiltPayloads;
    std::array<ULONG, kNumberOfBlocks> mBuiltGenerations{};
    std::array<bool, kNumberOfBlocks> mBuilt{};
};
