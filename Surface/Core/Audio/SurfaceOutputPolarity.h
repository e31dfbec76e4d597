#pragma once

#include "QRVCommon/OutputPolarityBase.h"

class cNonVolatileStorageManager;
class cSurfaceChannelMapper;

// "Surface Output Socket Polarity": one inverted-polarity flag per output socket of the surface
// (14 local, 32 on its expander link, 128 on each of the expanders behind port-B slots 4 and 5),
// kept in storage and in scenes under one recall filter. Every change has the surface's router
// re-apply the output's gain sign.
class cSurfaceOutputPolarity : public cOutputPolarityBase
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
    // Unregisters before the router the flags apply to can no longer be reached.
    ~cSurfaceOutputPolarity() override;

    // Set one flag as a form does, telling the router but no link.
    void NewSurfaceOutputPolarity(UBYTE output, bool inverted);
    void NewSurfaceQSnakePolarity(UBYTE output, bool inverted);
    void NewQSnakePortBPolarity(UBYTE slot, UBYTE output, bool inverted);

    bool IsLocalOutputInverted(UBYTE output) const { return output < kNumberOfLocalOutputs && IsInverted(output); }
    bool IsQSnakeOutputInverted(UBYTE output) const;
    bool IsPortBOutputInverted(UBYTE slot, UBYTE output) const;

private:
    void Reapply(UWORD output) override;
    void SetDirect(UWORD output, bool inverted);

    cSurfaceChannelMapper* mMapper;
};
