#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/LCDBacklightColours.h"

#include <array>
#include <vector>

class cNonVolatileStorageManager;

// The names (up to 8 characters) and colours of all channels of one kind, kept in non-volatile
// storage. Parameter 0x1000 + i is the name of channel i (9 bytes, a 0-terminated string) and
// 0x1000 + n + i its colour (one byte). Every change is sent to the linked objects, and the
// names and colours take part in scenes through the store protocol as one status record:
// version 1, the n names of 9 bytes each, then the n colours.
//
// Per channel it keeps a recall filter (set: safe from scene recall), a scene-update filter (set:
// part of a scene update) and changed marks for name and colour; while tracking changes, the
// changed marks choose what a scene update takes from the current values.
class cNameColourManager : public cNetObject
{
public:
    static constexpr int kNameLength = 8;
    static constexpr int kNameBlockSize = kNameLength + 1;
    static constexpr UBYTE kStatusRecordVersion = 1;
    static constexpr UWORD kStartSentinel = 49622;
    static constexpr UWORD kEndSentinel = 53960;

    // Takes its storage in this order: start sentinel, the n 9-byte names, the n colours, end
    // sentinel; resets every channel when the sentinels are wrong.
    cNameColourManager(const char* name, UBYTE numberOfChannels, eLCDBacklightColours defaultColour,
                       const char* namePrefix, cNonVolatileStorageManager& storage, UBYTE firstNumber);
    ~cNameColourManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Every name becomes the prefix followed by the channel's number (first number for channel
    // 0), cut to 8 characters; every colour the default.
    void Reset(eLCDBacklightColours defaultColour, const char* namePrefix, UBYTE firstNumber);

    UBYTE GetNumberOfChannels() const { return mNumberOfChannels; }
    UWORD GetColourParameterBase() const { return mColourParameterBase; }

    // A channel number not below the count is traced and gets "" or colour 0; the setters,
    // storers and informers then do nothing.
    const char* GetChannelName(UBYTE channel) const;
    eLCDBacklightColours GetChannelColour(UBYTE channel) const;
    // Nothing happens when the first 8 characters equal the stored name (the same colour);
    // otherwise the value is stored, marked changed and sent to the linked objects.
    void SetChannelName(UBYTE channel, const char* name);
    void SetChannelColour(UBYTE channel, eLCDBacklightColours colour);
    // Store and mark changed without sending.
    void StoreChannelName(UBYTE channel, const char* name);
    void StoreChannelColour(UBYTE channel, eLCDBacklightColours colour);
    void InformOtherObjectsOfNewName(UBYTE channel);
    void InformOtherObjectsOfNewColour(UBYTE channel);

    // A channel number not below the count is ignored silently.
    void SetChannelRecallFilter(UBYTE channel, bool safe);
    // A channel number not below the count is traced.
    void SetSceneUpdateFilter(UBYTE channel, bool update);
    void ResetUpdateFilters();
    // Kind 0: the recall filter. Any other kind: while tracking the changed mark, else the
    // scene-update filter.
    bool GetChannelNameFilter(UBYTE kind, UBYTE channel) const;
    bool GetChannelColourFilter(UBYTE kind, UBYTE channel) const;
    // True when any name or colour is marked changed.
    bool GetDirty() const;
    // Tracking follows payload byte 0 (non-zero: on); both changed marks are cleared. An empty
    // payload is refused.
    void SetTrackingChanges(const cKVNetMessage& message);

    UWORD GetStatusRecordLength() const { return UWORD(10 * mNumberOfChannels + 1); }

private:
    typedef std::array<char, kNameBlockSize> tNameBlock;

    bool IsChannelValid(UBYTE channel) const;
    void StoreName(char* block, const char* name);
    void SendName(UBYTE channel);
    void SendColour(UBYTE channel);
    void PackName(cKVNetMessage& message, UBYTE channel) const;
    void PackColour(cKVNetMessage& message, UBYTE channel) const;
    void PackStatusRecord(cKVNetMessage& message, const std::vector<char*>& names, const UBYTE* colours) const;
    // Applies a status record to the given names and colours. The object's own values are
    // compared, stored, sent and marked changed; working copies only take the values. With the
    // filters consulted a channel whose filter is set keeps its value. False for a refused record.
    bool ApplyStatusRecord(const cKVNetMessage& record, const std::vector<char*>& names, UBYTE* colours,
                           bool consultFilters, bool ownValues);
    void SendStatusRecord(const cKVNetMessage& request, const std::vector<char*>& names, const UBYTE* colours);
    void AbsoluteUpdate(const cKVNetMessage& request);

    UBYTE mNumberOfChannels;
    UWORD mColourParameterBase;
    UWORD* mStartSentinel;
    std::vector<char*> mNames;
    UBYTE* mColours;
    UWORD* mEndSentinel;
    std::vector<UBYTE> mRecallFilter;
    std::vector<UBYTE> mSceneUpdateFilter;
    std::vector<UBYTE> mNameChanged;
    std::vector<UBYTE> mColourChanged;
    bool mTrackingChanges;
};
