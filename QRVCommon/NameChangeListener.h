#pragma once

#include "QRVCommon/ChannelStripKey.h"

#include <QString>

// Told when the name of a strip it listens to changes. Declared this low so that the patch
// points, which sit below the name and colour client, can listen to it.
class cNameChangeListener
{
public:
    virtual ~cNameChangeListener() = default;
    virtual void NameChanged(sChannelStripKey key, QString name) = 0;
};
