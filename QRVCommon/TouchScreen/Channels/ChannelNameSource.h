#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/ColourChangeListener.h"
#include "QRVCommon/LCDBacklightColours.h"
#include "QRVCommon/NameChangeListener.h"

#include <QColor>
#include <QString>

// Where the touch screen's channels read and change the names and display colours of their
// strips: the name and colour client, which mirrors the rack's. The client tells each listener of
// a key (a channel among them) through its NameChanged and ColourChanged. Without a source a
// channel keeps the name it was given and shows no colour.
class cChannelNameSource
{
public:
    virtual ~cChannelNameSource() = default;

    virtual QString GetName(const sChannelStripKey& key) const = 0;
    virtual eLCDBacklightColours GetLCDBacklightColour(const sChannelStripKey& key) const = 0;
    virtual QColor GetQColor(const sChannelStripKey& key) const = 0;
    // The colour a display shows for an LCD colour.
    virtual QColor DisplayColour(eLCDBacklightColours colour) const = 0;

    virtual void SetName(const sChannelStripKey& key, const QString& name) = 0;
    virtual void ResetName(const sChannelStripKey& key) = 0;
    virtual void SetColour(const sChannelStripKey& key, eLCDBacklightColours colour) = 0;

    virtual void ListenToNameChanges(cNameChangeListener* listener, const sChannelStripKey& key) = 0;
    virtual void StopListeningToNameChanges(cNameChangeListener* listener, const sChannelStripKey& key) = 0;
    virtual void ListenToColourChanged(cColourChangeListener* listener, const sChannelStripKey& key) = 0;
    virtual void StopListeningToColourChanged(cColourChangeListener* listener, const sChannelStripKey& key) = 0;
};
