#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/MixerConfigurationSettings.h"

#include <QObject>
#include <QString>

class cChannel;
class cChannelManager;

// A strip key bound for the proxy's whole life, pointing at whichever channel stands for that
// strip under the current mixer configuration, so that views listing strips by key keep their
// rows across reconfigurations. Main thread.
class cChannelProxy : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)

public:
    cChannelProxy(const sChannelStripKey& key, cChannelManager* channels, const sMixerConfigurationSettings& mixer,
                  QObject* parent = nullptr);

    const sChannelStripKey& GetKey() const { return mKey; }
    // Null while no channel stands for the key.
    cChannel* GetChannel() const { return mChannel; }

    // Empty without a channel.
    QString name() const;
    bool IsValid() const;
    bool IsLeftHandSide() const;
    bool IsStereo() const;
    cChannel* GetPairedChannel() const;
    // The proxy of the socket feeding the channel's preamp, as the channel follows its patch;
    // null without a channel or such a socket.
    QObject* GetPreampSocket() const;
    // 0 without a channel.
    int GetMixOutputNumber() const;
    // The type name and the key's own number, the same across reconfigurations while the proxy is
    // consistent: "Input 0". Empty without a channel.
    QString GetConsistentUniqueName() const;
    // No channel, or a channel carrying the proxy's own key.
    bool IsConsistent() const;

public Q_SLOTS:
    void MixerConfigChanged(const sMixerConfigurationSettings& MixerConfig);

Q_SIGNALS:
    void nameChanged(QString Name);
    void ReceivePointUpdated();

private:
    void Disconnect();

    const sChannelStripKey mKey;
    cChannelManager* const mChannels;
    cChannel* mChannel = nullptr;
};
