#pragma once

#include "QRVCommon/ChannelStripKey.h"

#include <QMetaType>
#include <QObject>
#include <QString>

// One channel of the user interface: the strip it is shown as, its own kind, its pairing and
// its name.
class cChannel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ GetName NOTIFY ChannelNameChanged)

public:
    enum eChannelType : int {
        CT_INPUT = 0,
        CT_MIX = 1,
        CT_FX_RETURN = 2,
        CT_DCA = 3,
        CT_PAFL = 4,
        CT_OTHER = 5,
    };

    // leftHand: a mono channel, or the left channel of a stereo pair.
    cChannel(const sChannelStripKey& key, eChannelType type, bool stereo, bool leftHand, const QString& name,
             QObject* parent = nullptr);

    const sChannelStripKey& GetChannelStripKey() const { return mKey; }
    eChannelType GetChannelType() const { return mType; }
    bool IsStereo() const { return mStereo; }
    bool IsLeftHand() const { return mLeftHand; }
    QString GetName() const { return mName; }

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
    bool mStereo;
    bool mLeftHand;
    QString mName;
};

Q_DECLARE_METATYPE(cChannel*)
