#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/AudioSource.h"

#include <vector>

// Where an expander link is: the rack's own two links, or behind the option card of an I/O
// port.
enum eQSnakeLocation : ULONG {
    QSNAKE_LOCATION_RACK = 0,
    QSNAKE_LOCATION_IO_PORT_1 = 1,
    QSNAKE_LOCATION_IO_PORT_2 = 2,
    QSNAKE_LOCATION_IO_PORT_3 = 3,
};

// An expander device on a link; its id is its number.
enum eQSnakeDevice : ULONG {
    QSNAKE_DEVICE_0 = 0,
    QSNAKE_DEVICE_1 = 1,
    QSNAKE_DEVICE_2 = 2,
    QSNAKE_DEVICE_3 = 3,
    QSNAKE_DEVICE_4 = 4,
    QSNAKE_DEVICE_5 = 5,
    QSNAKE_DEVICE_6 = 6,
    QSNAKE_DEVICE_7 = 7,
    QSNAKE_DEVICE_8 = 8,
    QSNAKE_DEVICE_9 = 9,
};

// The kinds of expander unit, by how many card slots they have: 4, 2, 2 and none.
enum eQSnakeUnitType : ULONG {
    QSNAKE_UNIT_FOUR_SLOTS = 0,
    QSNAKE_UNIT_TWO_SLOTS = 1,
    QSNAKE_UNIT_TWO_SLOTS_COMPACT = 2,
    QSNAKE_UNIT_NO_SLOTS = 3,
};

// The status of the expander devices on one location's links, as the rack sees it: which
// devices are connected and which card each of their slots carries. The editor has no expander
// hardware: the status is what it was told, and every question asked is kept so that callers
// can be checked.
//
// Inputs come 16 to a device and 8 to a card slot. On the rack's links input n belongs to link
// n / 32, whose inputs 0-15 come from its first device (0 on link 1, 4 on link 2) and 16-31
// from its second (1, 5). Behind an I/O port input 32p + k belongs to device 2p (k below 16)
// or 2p + 1.
class cQSnakeStatusManager
{
public:
    static constexpr UBYTE kNumberOfDevices = 10;
    static constexpr UBYTE kNumberOfSlots = 4;

    enum eCardKind : UBYTE { CARD_NONE = 0, CARD_ANALOGUE_INPUT = 1, CARD_DIGITAL_INPUT = 2, CARD_OTHER = 3 };

    explicit cQSnakeStatusManager(eQSnakeLocation location);
    virtual ~cQSnakeStatusManager();

    eQSnakeLocation GetLocation() const { return mLocation; }

    void SetDeviceConnected(UBYTE deviceId, bool connected);
    void SetCard(UBYTE deviceId, UBYTE slot, eCardKind kind);

    // A device id of 10 or more is traced and answered false.
    bool IsDeviceConnected(UBYTE deviceId) const;
    // Ids and slots beyond the last are traced and answered false.
    bool IsAnalogueInputCard(UBYTE deviceId, UBYTE slot) const;
    // Whether the source is an input of an expander at that location, and the kind of card
    // that carries it.
    bool IsAudioSourcedFromQSnakeLocation(eQSnakeLocation location, const sAudioSource& source) const;
    bool IsAnalogueInputCard(const sAudioSource& source) const;
    bool IsDigitalInputCard(const sAudioSource& source) const;

    // The id of a device; an unknown device is traced and taken as 0.
    static UBYTE GetQSnakeDeviceIDFromDevice(eQSnakeDevice device);
    // 4, 2, 2 or 0; another value is traced and has none.
    static UBYTE GetNumberOfIOCardsForUnitType(eQSnakeUnitType type);

    // Every question asked, as the name of the operation.
    const std::vector<const char*>& GetQuestions() const { return mQuestions; }
    void ClearQuestions() { mQuestions.clear(); }

private:
    bool IsDeviceIdValid(UBYTE deviceId) const;
    // The device and slot carrying an input source of this location; false for other sources.
    bool CardOfSource(const sAudioSource& source, UBYTE& deviceId, UBYTE& slot) const;

    eQSnakeLocation mLocation;
    bool mConnected[kNumberOfDevices] = {};
    eCardKind mCards[kNumberOfDevices][kNumberOfSlots] = {};
    mutable std::vector<const char*> mQuestions;
};
