#pragma once

#include "QRVCommon/ChannelStripKey.h"

#include <QList>
#include <QObject>

class cChannel;

// The user interface's channels, found by the strip that shows them. The channels are their
// owners'; one deleted leaves the list by itself.
class cChannelManager : public QObject
{
    Q_OBJECT

public:
    explicit cChannelManager(QObject* parent = nullptr);

    void AddChannel(cChannel* channel);
    // None for strip type none or a strip no channel shows.
    cChannel* GetChannel(const sChannelStripKey& key) const;

private:
    QList<cChannel*> mChannels;
};
