#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/AudioSource.h"

#include <vector>

// The status of one expander link as the rack sees it: which expander devices are connected
// and which card each of their slots carries. The editor has no expander hardware: the status
// is what it was told, and every question asked is kept so that callers can be checked.
class cQSnakeStatusManager
{
public:
    static constexpr UBYTE kNumberOfDevices = 10;
    static constexpr UBYTE kNumberOfSlots = 4;

    enum eCardKind : UBYTE { CARD_NONE = 0, CARD_ANALOGUE_INPUT = 1, CARD_DIGITAL_INPUT = 2, CARD_OTHER = 3 };

    // The link's location: 0 the rack's own expander link, 1 to 3 the port B slots.
    explicit cQSnakeStatusManager(UBYTE location);
    virtual ~cQSnakeStatusManager();

    UBYTE GetLocation() const { return mLocation; }

    void SetDeviceConnected(UBYTE deviceId, bool connected);
    void SetCard(UBYTE deviceId, UBYTE slot, eCardKind kind);

    // A device id of 10 or more is traced and answered false.
    bool IsDeviceConnected(UBYTE deviceId) const;
    // Ids and slots beyond the last are traced and answered false.
    bool IsAnalogueInputCard(UBYTE deviceId, UBYTE slot) const;
    // Whether the source is an input carried by this link's expander (its device 0 in the
    // editor's model), and whether that card is an analogue or a digital input card.
    bool IsAudioSourcedFromQSnakeLocation(UBYTE location, const sAudioSource& source) const;
    bool IsAnalogueInputCard(const sAudioSource& source) const;
    bool IsDigitalInputCard(const sAudioSource& source) const;

    // Every question asked, as the name of the operation.
    const std::vector<const char*>& GetQuestions() const { return mQuestions; }
    void ClearQuestions() { mQuestions.clear(); }

private:
    bool IsDeviceIdValid(UBYTE deviceId) const;
    // The slot of the expander's device 0 that carries the input source, or -1.
    int SlotOfSource(const sAudioSource& source) const;

    UBYTE mLocation;
    bool mConnected[kNumberOfDevices] = {};
    eCardKind mCards[kNumberOfDevices][kNumberOfSlots] = {};
    mutable std::vector<const char*> mQuestions;
};
