#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "Surface/Core/Strips/StripTypes.h"

#include <QMetaType>
#include <QObject>

// What one custom rotary controls, as the user interface shows it: its mode and, for a send
// level, the strip of the send's bus.
struct sCustomRotaryDefinition
{
    eCustomRotaryMode mMode = CUSTOM_ROTARY_MODE_UNUSED;
    sChannelStripKey mSendStrip;

    bool operator==(const sCustomRotaryDefinition& other) const
    {
        return mMode == other.mMode && mSendStrip == other.mSendStrip;
    }
    bool operator!=(const sCustomRotaryDefinition& other) const { return !(*this == other); }
};

// The user interface's view of the surface's four custom rotaries, announced as they change.
class cUICustomRotaryManager : public QObject
{
    Q_OBJECT

public:
    explicit cUICustomRotaryManager(QObject* parent = nullptr);

    // A rotary outside 0 to 3 reads as unused.
    sCustomRotaryDefinition GetCustomRotarySetting(eCustomRotaryId rotary) const;
    // Reports a change only; a rotary outside 0 to 3 is refused with a trace.
    void SetCustomRotarySetting(eCustomRotaryId rotary, const sCustomRotaryDefinition& setting);

Q_SIGNALS:
    void CustomRotarySettingChanged(eCustomRotaryId Rotary, sCustomRotaryDefinition Setting);

private:
    sCustomRotaryDefinition mSettings[NUMBER_OF_CUSTOM_ROTARIES];
};

Q_DECLARE_METATYPE(sCustomRotaryDefinition)
