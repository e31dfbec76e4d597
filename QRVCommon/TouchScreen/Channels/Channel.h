#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"

#include <QMetaType>
#include <QObject>
#include <QString>

// One channel strip of the touch screen's channel model: the strip it is shown as, its kind, its
// pairing, its name and what its processing carries.
class cChannel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ GetName NOTIFY ChannelNameChanged)

public:
    // The channel's own kind, as the on-screen surface tells strips apart.
    enum eChannelType : int {
        CT_INPUT = 0,
        CT_MIX = 1,
        CT_FX_RETURN = 2,
        CT_DCA = 3,
        CT_PAFL = 4,
        CT_OTHER = 5,
    };
    // The kind of processing the strip type has, which the copy/paste/reset and listen frames
    // test; follows the strip key.
    enum eInternalChannelType {
        INTERNAL_INPUT = 0,
        INTERNAL_MIX = 1,
        INTERNAL_FX_RETURN = 2,
        INTERNAL_DCA = 3,
        INTERNAL_MIDI_STRIP = 4,
    };

    // A channel of the configuration's channel model: its kind from the key, a mono channel or
    // the left of a pair, no name yet.
    cChannel(const sChannelStripKey& key, bool stereo, QObject* parent = nullptr);
    // leftHand: a mono channel, or the left channel of a stereo pair.
    cChannel(const sChannelStripKey& key, eChannelType type, bool stereo, bool leftHand, const QString& name,
             QObject* parent = nullptr);

    const sChannelStripKey& Key() const { return mKey; }
    const sChannelStripKey& GetChannelStripKey() const { return mKey; }
    eChannelType GetChannelType() const { return mType; }
    eInternalChannelType InternalType() const { return mInternalType; }
    UBYTE Number() const { return mKey.mChannelStripTypeNumber; }
    bool IsStereo() const { return mStereo; }
    bool IsLeftHand() const { return mLeftHand; }
    QString GetName() const { return mName; }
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

    void SetChannelStripKey(const sChannelStripKey& key);
    void SetStereo(bool stereo, bool leftHand);
    void SetName(const QString& name);

Q_SIGNALS:
    void ChannelStripKeyChanged();
    void StereoChanged(bool stereo);
    void ChannelNameChanged(QString name, cChannel* channel);

private:
    sChannelStripKey mKey;
    eChannelType mType;
    eInternalChannelType mInternalType;
    bool mStereo;
    bool mLeftHand;
    QString mName;
};

// QML frames and the on-screen surface take their channel as a property.
Q_DECLARE_METATYPE(cChannel*)
