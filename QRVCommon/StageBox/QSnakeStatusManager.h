#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/NetObject.h"
#include "QRVCommon/AudioSource.h"

#include <QMetaType>

#include <vector>

// Where an expander link is: the rack's own two links, or behind the option card of an I/O
// port.
enum eQSnakeLocation : ULONG {
    QSNAKE_LOCATION_RACK = 0,
    QSNAKE_LOCATION_IO_PORT_1 = 1,
    QSNAKE_LOCATION_IO_PORT_2 = 2,
    QSNAKE_LOCATION_IO_PORT_3 = 3,
    QSNAKE_LOCATION_SURFACE = 4,
    QSNAKE_LOCATION_SURFACE_IO_PORT_4 = 5,
    QSNAKE_LOCATION_SURFACE_IO_PORT_5 = 6,
};

// The rack's own link and its port B slots, and the surface's own link and its I/O ports.
inline bool IsKorvoQSnakeLocation(eQSnakeLocation location)
{
    return location <= QSNAKE_LOCATION_IO_PORT_3;
}
inline bool IsSurfaceQSnakeLocation(eQSnakeLocation location)
{
    return location >= QSNAKE_LOCATION_SURFACE && location <= QSNAKE_LOCATION_SURFACE_IO_PORT_5;
}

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
    QSNAKE_DEVICE_UNKNOWN = 10,
};

// The kinds of expander unit, by how many card slots they have: 4, 2, 2 and none.
enum eQSnakeUnitType : ULONG {
    QSNAKE_UNIT_FOUR_SLOTS = 0,
    QSNAKE_UNIT_TWO_SLOTS = 1,
    QSNAKE_UNIT_TWO_SLOTS_COMPACT = 2,
    QSNAKE_UNIT_NO_SLOTS = 3,
};
// Declared beside the type, so every source that names it in a signal sees one declaration.
Q_DECLARE_METATYPE(eQSnakeUnitType)

// Where an expander device is in a firmware update, as its status record reports it; an update
// passes 1 while it waits for its turn and 2 while the image is sent.
enum eUpdateState : SLONG {
    FIRMWARE_UPDATE_NONE = 0,
    FIRMWARE_UPDATE_STARTED = 1,
    FIRMWARE_UPDATE_STARTED_AGAIN = 2,
    FIRMWARE_UPDATE_COMPLETE = 3,
    FIRMWARE_UPDATE_FAILED = 4,
};
Q_DECLARE_METATYPE(eUpdateState)

// Told when an expander device at a location comes, goes or changes cards: first that it is
// changing (with the unit type it had), then that it changed (with its new unit type).
class cQSnakeStatusManagerParent
{
public:
    virtual ~cQSnakeStatusManagerParent() = default;
    virtual void QSnakeDeviceStatusChanging(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType type) = 0;
    virtual void QSnakeDeviceStatusChanged(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType type) = 0;
};

// The status of the ten expander device positions of one link at one location, mirrored from
// the records the link's net object publishes (parameter 0x1000 + position takes the record of
// that position), and the answers the rest of the system asks of it: is a device connected, which
// card sits in which slot, is a source fed by an analogue or a digital input card.
//
// A source belongs to the unit pair (p, p+1) and channel c of its link: channels 0-15 come from
// the primary p; 16-31 from the unit cascaded behind it when that is present, otherwise from the
// primary's cards 2 and 3 when it has them (a modular unit has four card slots, a fixed one two).
class cQSnakeStatusManager : public cNetObject
{
public:
    static constexpr UBYTE kNumberOfDevices = 10;
    static constexpr UBYTE kNumberOfSlots = 4;
    static constexpr UWORD kNumberOfParameters = 10;
    static constexpr UWORD kRecordLength = 27;

    // The kinds of card SetCard puts in place, as card types: analogue input 1, digital input 3,
    // another card 2.
    enum eCardKind : UBYTE { CARD_NONE = 0, CARD_ANALOGUE_INPUT = 1, CARD_DIGITAL_INPUT = 2, CARD_OTHER = 3 };

    struct sQSnakeDeviceStatus
    {
        bool mPresent = false;
        UBYTE mBoardId = 0xFF;
        eUpdateState mUpdateState = FIRMWARE_UPDATE_NONE;
        bool mLocked = false;
        bool mPSU1Good = false;
        bool mPSU2Good = false;
        bool mLinkA = false;
        bool mLinkB = false;
        UBYTE mCardTypes[4] = {};
        bool mThruMode = false;
    };

    cQSnakeStatusManager(cQSnakeStatusManagerParent* parent, eQSnakeLocation location, const char* name,
                         UWORD parameters);
    // Nothing in the program builds this one: tests and benchmarks take the rack's manager of
    // that location, under its own name, without a parent.
    explicit cQSnakeStatusManager(eQSnakeLocation location);
    ~cQSnakeStatusManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    // Links the ten device records of the named expander net object to this object, current
    // values first.
    void CreateAssignments(const char* netObjectName);

    virtual void InformPresentChanged(UBYTE) {}
    virtual void InformBoardIdChanged(UBYTE) {}
    virtual void InformUpdateStateChanged(UBYTE) {}
    virtual void InformLockedChanged(UBYTE) {}
    virtual void InformPSU1GoodChanged(UBYTE) {}
    virtual void InformPSU2GoodChanged(UBYTE) {}
    virtual void InformLinkAChanged(UBYTE) {}
    virtual void InformLinkBChanged(UBYTE) {}
    virtual void InformIOCardsChanged(UBYTE) {}
    virtual void InformThruModeChanged(UBYTE) {}

    eQSnakeLocation GetLocation() const { return mLocation; }
    sQSnakeDeviceStatus GetDeviceStatus(UBYTE deviceId) const
    {
        return deviceId < kNumberOfDevices ? mDevices[deviceId] : sQSnakeDeviceStatus();
    }

    // Nothing in the program calls these: tests and benchmarks put a device in place as its
    // record would (a modular unit unless a record gave its board id), without an expander net
    // object.
    void SetDeviceConnected(UBYTE deviceId, bool connected);
    void SetCard(UBYTE deviceId, UBYTE slot, eCardKind kind);

    static eQSnakeDevice GetQSnakeDeviceFromDeviceID(UBYTE id);
    // The id of a device; an unknown device is traced and taken as 0.
    static UBYTE GetQSnakeDeviceIDFromDevice(eQSnakeDevice device);
    static eQSnakeUnitType GetQSnakeUnitTypeFromBoardId(UBYTE boardId);
    eQSnakeUnitType GetQSnakeUnitType(UBYTE deviceId) const;
    // An unknown device is traced and position 0 answers.
    eQSnakeUnitType GetQSnakeUnitType(eQSnakeDevice device) const;
    // 4, 2, 2 or 0; another value is traced and has none.
    static UBYTE GetNumberOfIOCardsForUnitType(eQSnakeUnitType type);

    // A device id of 10 or more is traced and answered false.
    bool IsDeviceConnected(UBYTE deviceId) const;
    bool IsCardFitted(UBYTE deviceId, UBYTE slot) const;
    // Ids and slots beyond the last are traced and answered false.
    bool IsAnalogueInputCard(UBYTE deviceId, UBYTE slot) const;
    bool IsDigitalInputCard(UBYTE deviceId, UBYTE slot) const;
    // An unknown device is traced and position 0 answers.
    bool IsAnalogueInputCard(eQSnakeDevice device, UBYTE slot) const;
    bool IsDigitalInputCard(eQSnakeDevice device, UBYTE slot) const;

    bool IsDeviceConnected(const sAudioSource& source) const;
    bool IsAnalogueInputCard(const sAudioSource& source) const;
    bool IsDigitalInputCard(const sAudioSource& source) const;
    // Whether the card that feeds the source's channel passes the predicate, called with
    // (position, slot); false for a source of no expander.
    template <typename tPredicate>
    bool IsInputCardOfType(const sAudioSource& source, tPredicate predicate) const
    {
        UBYTE position = 0;
        UBYTE channel = 0;
        return UnitOfSource(source, position, channel) && DoesChannelHaveInputCardOfType(channel, position, predicate);
    }
    // Whether the source comes from an expander of that location (types 5 and 6 are the rack's
    // own link, 2 to 4 its port B slots, 1 the surface's links).
    static bool IsAudioSourcedFromQSnakeLocation(eQSnakeLocation location, const sAudioSource& source);
    // Whether the source is the port through which the surface reaches the rack.
    static bool IsSurfaceAudioSource(const sAudioSource& source);

    // The port through which the surface's link reaches the rack: 0 none, 1 the main link, 2 to 4
    // the rack's I/O ports 1 to 3.
    static UBYTE VeloxConnection;

private:
    bool IsDeviceIdValid(UBYTE deviceId) const;
    bool IsSlotValid(UBYTE slot) const;
    // The unit pair and channel of a source; false for a source of no expander.
    static bool UnitOfSource(const sAudioSource& source, UBYTE& position, UBYTE& channel);
    template <typename tPredicate>
    bool DoesChannelHaveInputCardOfType(UBYTE channel, UBYTE position, tPredicate predicate) const
    {
        if (channel > 15 && position + 1 < kNumberOfDevices && mDevices[position + 1].mPresent)
            return predicate(UBYTE(position + 1), UBYTE((channel - 16) / 8));
        if (!mDevices[position].mPresent)
            return false;
        return predicate(position, UBYTE(channel / 8));
    }
    void ApplyRecord(UBYTE position, const cKVNetMessage& message);

    cQSnakeStatusManagerParent* mParent = nullptr;
    eQSnakeLocation mLocation;
    sQSnakeDeviceStatus mDevices[kNumberOfDevices];
};
