#pragma once

#include "QRVCommon/OutputPolarityBase.h"

class cChannelMapper;
class cNonVolatileStorageManager;

// "Output Socket Polarity": one inverted-polarity flag per patchable output socket (32 local,
// 32 on each expander link, 128 behind each I/O port), kept in storage and in scenes. A
// changed flag has the channel mapper route the output again with the new invert. Each output
// has a safe flag of its own for recalls.
class cOutputPolarity : public cOutputPolarityBase
{
public:
    static constexpr const char* kObjectName = "Output Socket Polarity";
    static constexpr UWORD kNumberOfOutputs = 480;
    static constexpr UWORD kNumberOfLocalAndQSnakeOutputs = 96;
    static constexpr UWORD kLocalOutputsMethod = 0x1000;
    static constexpr UWORD kQSnake1OutputsMethod = 0x1020;
    static constexpr UWORD kQSnake2OutputsMethod = 0x1040;
    static constexpr UWORD kIOPortOutputsMethod = 0x1060;
    static constexpr UWORD kStartSentinel = 14117;
    static constexpr UWORD kEndSentinel = 28604;
    static constexpr UBYTE kRecordVersion = 2;
    static constexpr UWORD kRecordLength = 1 + kNumberOfOutputs;
    static constexpr UWORD kVersion1RecordLength = 1 + kNumberOfLocalAndQSnakeOutputs;

    cOutputPolarity(cNonVolatileStorageManager& storage, cChannelMapper& mapper);
    // Unregisters before the router the flags apply to can no longer be reached.
    ~cOutputPolarity() override;

    bool IsLocalOutputInverted(UWORD output) const { return output < 32 && IsInverted(output); }
    bool IsQSnakeOutputInverted(UBYTE link, UWORD output) const;
    bool IsIOPortOutputInverted(UBYTE port, UWORD output) const;

private:
    void Reapply(UWORD output) override;

    cChannelMapper& mMapper;
};
