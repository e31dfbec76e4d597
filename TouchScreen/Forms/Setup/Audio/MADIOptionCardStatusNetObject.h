#pragma once

#include "KVNet/Core/NetObject.h"

// The touch screen's view of a MADI card's receivers: splits the card's status message (its
// 0x1000) and receiver configuration (its 0x1006) into one parameter per link and item, so that
// every LED, switch and read-out of a status page links on its own, and packs a change of one item
// back into the whole configuration for the card. Lives on the syscall thread like every net
// object: created and deleted under the messages-poll lock.
class cMADIOptionCardStatusNetObject : public cNetObject
{
public:
    static constexpr int kLinks = 2;
    static constexpr int kStatusFlags = 11;
    static constexpr int kConfigItems = 5;
    static constexpr UWORD kParameterCount = 36;
    static constexpr UWORD kStatusParam = 0x1000;
    static constexpr UWORD kConfigParam = 0x1001;
    static constexpr UWORD kFirstItemParam = 0x1002;
    static constexpr UWORD kFirstChannelCountParam = 0x100C;
    static constexpr UWORD kFirstFlagParam = 0x100E;
    static constexpr UWORD kCardStatusParam = 0x1000;
    static constexpr UWORD kCardConfigParam = 0x1006;
    static constexpr UWORD kStatusLength = 25;
    static constexpr UWORD kConfigLength = 10;

    // Status flags in message order.
    enum eStatusFlag : UBYTE {
        SYMBOL_ERROR = 0,
        SIGNAL_OK,
        CLOCK_OK,
        STREAM_LOCK,
        STREAM_OK,
        PARITY_ERROR,
        PARITY_INVERTED,
        PARITY_STUCK_LOW,
        PARITY_STUCK_HIGH,
        VALID_INVERTED,
        ACTIVE_INVERTED,
    };
    // Receiver configuration items; the fifth is the card's own byte, kept and sent on unchanged.
    enum eConfigItem : UBYTE {
        IGNORE_PARITY = 0,
        IGNORE_VALID,
        IGNORE_ACTIVE,
        IGNORE_SYMBOL_ERROR,
        FURTHER_CONFIG,
    };

    static constexpr UWORD ItemParam(int item, int link) { return UWORD(kFirstItemParam + 2 * item + link); }
    static constexpr UWORD ChannelCountParam(int link) { return UWORD(kFirstChannelCountParam + link); }
    static constexpr UWORD FlagParam(int flag, int link) { return UWORD(kFirstFlagParam + 2 * flag + link); }

    cMADIOptionCardStatusNetObject(const char* name, const char* cardObjectName);
    ~cMADIOptionCardStatusNetObject() override;

    // Links the card's status (one way) and configuration (both ways, synchronised) to this object.
    void CreateAssignments(const char* cardObjectName);

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Sends the whole configuration on 0x1001 to every linked object.
    void PackAndSendRXConfigMessage();

    // Link 0 or 1; out of range answers 0 or false with a trace.
    UBYTE GetChannelCount(int link) const;
    bool GetStatusFlag(int link, int flag) const;
    UBYTE GetConfigItem(int link, int item) const;

private:
    struct sLink
    {
        UBYTE mChannelCount = 0;
        bool mFlags[kStatusFlags] = {};
        UBYTE mConfig[kConfigItems] = {};
    };

    void ReceiveStatus(const cKVNetMessage& message);
    void ReceiveConfig(const cKVNetMessage& message);
    void ReceiveItem(const cKVNetMessage& message);
    void InformByte(UWORD method, UBYTE value);
    void InformWord(UWORD method, UWORD value);
    static bool ValidLink(int link);

    sLink mLinks[kLinks];
};
