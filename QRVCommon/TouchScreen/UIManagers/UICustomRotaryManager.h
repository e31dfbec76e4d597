#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/RGBLEDColours.h"
#include "Surface/Core/Strips/StripTypes.h"

#include <QMetaType>
#include <QObject>

#include <array>
#include <atomic>
#include <mutex>

// What one custom rotary controls, as the user interface shows it: its mode, for a send level the
// strip of the send's bus, and the colour of its ring.
struct sCustomRotaryDefinition
{
    eCustomRotaryMode mMode = CUSTOM_ROTARY_MODE_UNUSED;
    sChannelStripKey mSendStrip;
    eRGBLEDColours mColour = RGB_LED_OFF;

    // Only what the mode uses counts: the colour for the modes that light the ring, the strip for
    // a send level, nothing more for an unused rotary or a channel level.
    bool operator==(const sCustomRotaryDefinition& other) const;
    bool operator!=(const sCustomRotaryDefinition& other) const { return !(*this == other); }
};

// "UI Custom Rotary Manager": the touch screen's mirror of the surface's four custom rotaries,
// held by the surface's bank switcher manager. A change made here is stored, announced and sent
// on the next tick; a change from the surface is stored, announced when it differs and passed
// on to the other linked objects, never sent back.
//
// Threads: setters on the GUI thread, messages and ticks on the syscall thread. The definitions
// lock is taken before the send lock; the tick only tries the send lock.
class cUICustomRotaryManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "UI Custom Rotary Manager";
    static constexpr const char* kSurfaceManagerName = "Bank Switcher Manager";
    static constexpr UWORD kSurfaceParameter = 0x100D;
    static constexpr UWORD kMessageLength = 4;

    // Links to the surface the surface discovery found (the one in this process before that).
    explicit cUICustomRotaryManager(const char* name = kObjectName);
    ~cUICustomRotaryManager() override;

    // A copy; an id outside 0 to 3 is traced and reads all zero.
    sCustomRotaryDefinition GetCustomRotarySetting(eCustomRotaryId rotary) const;
    // Stores, announces and queues a definition that differs from the stored one.
    void SetCustomRotarySetting(eCustomRotaryId rotary, const sCustomRotaryDefinition& setting);
    // Queues the stored definition for the next tick without a change.
    void SignalChangesToNetwork(eCustomRotaryId rotary);
    // Sends the stored definition at once.
    void SendCustomRotarySettingMessage(eCustomRotaryId rotary);

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

Q_SIGNALS:
    void CustomRotarySettingChanged(eCustomRotaryId CustomID, sCustomRotaryDefinition Setting);

private:
    static bool IsKnown(eCustomRotaryId rotary);
    void Send(eCustomRotaryId rotary, const sCustomRotaryDefinition& setting);
    void MarkForSending(eCustomRotaryId rotary);

    mutable std::mutex mDefinitionsMutex;
    std::mutex mSendMutex;
    std::array<sCustomRotaryDefinition, NUMBER_OF_CUSTOM_ROTARIES> mDefinitions{};
    std::array<bool, NUMBER_OF_CUSTOM_ROTARIES> mSendMarks{};
    std::atomic<bool> mToSend{false};
};

Q_DECLARE_METATYPE(sCustomRotaryDefinition)
