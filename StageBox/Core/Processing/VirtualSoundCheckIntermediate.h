#pragma once

#include "KVNet/Core/NetObject.h"

// The link point of an input channel's (or stereo pair's) virtual soundcheck switch, the channel
// mapper's virtual input active flag of that input. It keeps both channels of a pair at the
// pair's state.
class cVirtualSoundCheckIntermediate : public cNetObject
{
public:
    static constexpr UWORD kStateMethod = PARAMETER_BASE + 0;
    // The right channel of a pair.
    static constexpr UWORD kRightStateMethod = PARAMETER_BASE + 1;
    // The channel mapper's flag of input 0; input n at + n.
    static constexpr UWORD kMapperFirstInputActiveMethod = PARAMETER_BASE + 6;

    // channel: 0-based, the left one of a pair when stereo.
    cVirtualSoundCheckIntermediate(const char* name, UBYTE channel, bool stereo);
    ~cVirtualSoundCheckIntermediate() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    bool GetState() const { return mState; }

private:
    void CreateAssignments();
    void InformState(UWORD method);

    UBYTE mChannel;
    bool mStereo;
    bool mState = false;
};
