#pragma once

#include "KVNet/Core/NetObject.h"

#include <memory>

class cChannelMapper;
class cNonVolatileStorageManager;

// "Output Socket Polarity": one inverted-polarity flag per patchable output socket (32 local,
// 32 on each expander link, 128 behind each I/O port), kept in storage and in scenes. A
// changed flag has the channel mapper route the output again with the new invert. Each output
// has a safe flag of its own for recalls.
class cOutputPolarity : public cNetObject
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
    ~cOutputPolarity() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Every output's safe flag.
    void SetRecallFilter(bool safe);

    // Output n of the flags in parameter order (0 to 479).
    bool IsInverted(UWORD output) const;
    bool IsLocalOutputInverted(UWORD output) const { return output < 32 && IsInverted(output); }
    bool IsQSnakeOutputInverted(UBYTE link, UWORD output) const;
    bool IsIOPortOutputInverted(UBYTE port, UWORD output) const;
    bool IsTracking() const { return mTracking; }
    bool IsDirty(UWORD output) const { return output < kNumberOfOutputs && mDirty[output]; }

private:
    void SetStatus(const cKVNetMessage& message, bool respectSafes);
    void GetStatus(const cKVNetMessage& request);
    void Reset();
    void UpdateCurrentStore(const cKVNetMessage& message);
    // Stores one flag; true when it changed. Applying routes the output again and tells the
    // links.
    bool StoreFlag(UWORD output, bool inverted, bool apply);
    void Reroute(UWORD output);
    void InformFlag(UWORD output);
    // The record's length for its version byte, 0 for an unknown version (traced).
    UWORD RecordLength(const cKVNetMessage& message) const;
    void WriteRecord(const bool* flags);

    cChannelMapper& mMapper;
    UWORD* mStartSentinel = nullptr;
    UWORD* mEndSentinel = nullptr;
    bool* mFlags[6] = {};
    bool mDirty[kNumberOfOutputs] = {};
    bool mSafe[kNumberOfOutputs] = {};
    bool mTracking = false;
};
