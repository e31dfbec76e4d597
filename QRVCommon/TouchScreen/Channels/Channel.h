#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"

#include <QMetaType>

// One channel strip of the touch screen's channel model: its kind, its 0-based number within the
// kind, whether it is stereo, and what it carries. Made by the channel manager.
class cChannel
{
public:
    enum eInternalChannelType
    {
        INTERNAL_INPUT = 0,
        INTERNAL_MIX = 1,
        INTERNAL_FX_RETURN = 2,
        INTERNAL_DCA = 3,
        INTERNAL_MIDI_STRIP = 4,
    };

    cChannel(const sChannelStripKey& key, bool stereo);

    const sChannelStripKey& Key() const { return mKey; }
    eInternalChannelType InternalType() const { return mInternalType; }
    UBYTE Number() const { return mKey.mChannelStripTypeNumber; }
    bool IsStereo() const { return mStereo; }
    bool IsMain() const { return mKey.mChannelStripType == CST_MAIN; }
    bool IsFXSend() const;
    // Inputs and mixes have a compressor; FX returns, DCAs and MIDI strips have none.
    bool HasComp() const;
    // What the strip's processing holds, by kind: inputs carry a preamp (with its model), the
    // filters and a gate; inputs and mixes a parametric EQ and both dynamics inserts; FX returns
    // the FX unit's parametric EQ; stereo strips a stereo image.
    bool HasChannelTypeGotPreamp() const { return mInternalType == INTERNAL_INPUT; }
    bool HasPreampModel() const { return mInternalType == INTERNAL_INPUT; }
    bool HasStereoImage() const { return mStereo; }
    bool HasHPF() const { return mInternalType == INTERNAL_INPUT; }
    bool HasLPF() const { return mInternalType == INTERNAL_INPUT; }
    bool HasGate() const { return mInternalType == INTERNAL_INPUT; }
    bool HasPEQ() const { return mInternalType == INTERNAL_INPUT || mInternalType == INTERNAL_MIX; }
    bool HasFXUnitPEQ() const { return mInternalType == INTERNAL_FX_RETURN; }
    bool HasValidDynamicsInsertA() const { return HasComp(); }
    bool HasValidDynamicsInsertB() const { return HasComp(); }
    // Whether the strip's input comes from a socket fitted with a preamp. The touch screen's
    // patching model does not follow the rack's sockets yet, so no source is known: false.
    bool HasPreampSocketSource() const { return false; }

private:
    sChannelStripKey mKey;
    eInternalChannelType mInternalType;
    bool mStereo;
};

// QML frames take their channel as a property.
Q_DECLARE_METATYPE(cChannel*)
