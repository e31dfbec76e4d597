#pragma once

#include "KVNet/Core/NetObject.h"

#include <array>
#include <vector>

class cMeteringDriver;

// "Metering Sources": every tick, while enabled, the rack's meters in dB go to each linked object
// as six block parameters (inputs, input dynamics points, mixes, DSP meters and two dynamics
// blocks), 6524 bytes in all; the metering repeater fans them out.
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

private:
    // One value of a block: the meter word it shows and how far its level is shifted down.
    struct sMeterValue
    {
        UWORD mWord;
        UBYTE mShift;
    };

    void AddInputValues(int block, int firstInputBlock, int points, const UBYTE* shifts);
    void AddBlockValues(int block, int area, int firstBlock, int channels, int points, const UBYTE* shifts);

    const cMeteringDriver& mDriver;
    UBYTE mEnabled = 1;
    std::array<std::vector<sMeterValue>, kNumberOfBlocks> mLayouts;
};
