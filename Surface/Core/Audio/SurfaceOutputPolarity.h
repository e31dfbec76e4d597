#pragma once

#include "KVNet/Core/NetObject.h"

class cNonVolatileStorageManager;
class cSurfaceChannelMapper;

// "Surface Output Socket Polarity": one inverted-polarity flag per output socket of the surface
// (14 local, 32 on its expander link, 128 on each of the expanders behind port-B slots 4 and 5),
// kept in storage and in scenes under one recall filter. Every change has the surface's router
// re-apply the output's gain sign.
class cSurfaceOutputPolarity : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Surface Output Socket Polarity";
    static constexpr UWORD kNumberOfLocalOutputs = 14;
    static constexpr UWORD kNumberOfQSnakeOutputs = 32;
    static constexpr UWORD kNumberOfPortBOutputs = 128;
    static constexpr UWORD kNumberOfOutputs = 302;
    static constexpr UWORD kLocalOutputsMethod = 0x1000;
    static constexpr UWORD kQSnakeOutputsMethod = 0x100E;
    static constexpr UWORD kPortBOutputsMethod = 0x102E;
    static constexpr UWORD kStartSentinel = 0x5A3C;
    static constexpr UWORD kEndSentinel = 0xC3A5;
    static constexpr UBYTE kRecordVersion = 3;
    static constexpr UWORD kRecordLength = 1 + kNumberOfOutputs;
    // Versions 2 carry the local and expander link groups only.
    static constexpr UWORD kVersion2RecordLength = 1 + kNumberOfLocalOutputs + kNumberOfQSnakeOutputs;

    // The mapper may be null (nothing is re-applied), as for an object standing alone.
    cSurfaceOutputPolarity(cNonVolatileStorageManager& storage, cSurfaceChannelMapper* mapper);
    ~cSurfaceOutputPolarity() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetRecallFilter(bool safe);
    // Set one flag as a form does, telling the router but no link.
    void NewSurfaceOutputPolarity(UBYTE output, bool inverted);
    void NewSurfaceQSnakePolarity(UBYTE output, bool inverted);
    void NewQSnakePortBPolarity(UBYTE slot, UBYTE output, bool inverted);

    // Flags in parameter order (0 to 301); out of range answers false.
    bool IsInverted(UWORD output) const;
    bool IsLocalOutputInverted(UBYTE output) const { return output < kNumberOfLocalOutputs && IsInverted(output); }
    bool IsQSnakeOutputInverted(UBYTE output) const;
    bool IsPortBOutputInverted(UBYTE slot, UBYTE output) const;
    bool GetDirty() const;

private:
    void SetStatus(const cKVNetMessage& message, bool respectFilter);
    void Reset();
    void UpdateCurrentStore(const cKVNetMessage& message);
    // Stores one flag and marks it changed; true when its value moved.
    bool StoreFlag(UWORD output, bool inverted);
    void Reapply(UWORD output);
    void InformFlag(UWORD output);
    void SetDirect(UWORD output, bool inverted);
    // The record's length for its version byte; 0 for a short or unknown record (traced).
    UWORD RecordLength(const cKVNetMessage& message) const;
    void WriteRecord(const bool* flags);

    cSurfaceChannelMapper* mMapper;
    UWORD* mStartSentinel = nullptr;
    UWORD* mEndSentinel = nullptr;
    bool* mFlags[4] = {};
    bool mDirty[kNumberOfOutputs] = {};
    bool mSafe[kNumberOfOutputs] = {};
    bool mTracking = false;
};
