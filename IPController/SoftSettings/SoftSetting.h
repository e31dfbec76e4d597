#pragma once

#include "IPController/SoftSettings/SoftFunction.h"
#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/RGBLEDColours.h"

#include <cstddef>
#include <memory>

class cKVNetMessage;
class cSettingImageReader;
class cSettingImageWriter;
class cSettingMessageReader;
class cSettingMessageWriter;

// What one assignable control does: its function, the colour of its LED and the data the
// function needs. A plain value: made blank by a factory, filled from a message or a stored
// slot, copied, compared, packed and stored.
//
// Message form (big-endian): function, base version 1, colour, then the kind's part, which
// begins with a version byte of its own. Stored form (machine byte order, no versions):
// function, colour, then the kind's part, in a slot of kSlotSize bytes whose tail stays 0.
//
// Settings come from any linked peer, from scenes and from storage, so every reader stays inside
// its message or slot and refuses the whole setting (false) when the form is short or a version
// is one it does not know; what a refused setting holds after that is not to be used.
class cSoftSetting
{
public:
    // The largest stored image: a custom MIDI setting with two 15-byte strings.
    static constexpr size_t kSlotSize = 35;
    static constexpr UBYTE kBaseVersion = 1;

    virtual ~cSoftSetting() = default;

    eSoftFunction GetFunction() const { return mFunction; }
    eRGBLEDColours GetColour() const { return mColour; }
    void SetColour(eRGBLEDColours colour) { mColour = colour; }

    // The length of the message form.
    virtual UWORD GetSizeofData() const { return 3; }
    virtual std::unique_ptr<cSoftSetting> CreateNewCopy() const = 0;

    // Sets the message length to GetSizeofData() and packs the setting from offset 0.
    void SetLengthAndPackMessage(cKVNetMessage& message) const;
    // Writes the message form at the offset and advances it.
    void PackMessage(cKVNetMessage& message, UWORD& offset) const;
    // Reads the message form at the offset and advances it; false when refused. A version it does
    // not read is reported and ends the reading there (stopped set when given): the fields after
    // it keep their values.
    bool UnpackMessage(const cKVNetMessage& message, UWORD& offset, bool* stopped = nullptr);
    // Clears length bytes from the offset, then writes the stored form there.
    void WriteToBBSRAM(UBYTE* image, UWORD& offset, size_t length) const;
    // Reads the stored form within length bytes of the image; false when refused.
    bool ReadFromBBSRAM(const UBYTE* image, UWORD& offset, size_t length);

    // The base compares function and colour; kinds add their fields.
    virtual bool operator==(const cSoftSetting& other) const;
    bool operator!=(const cSoftSetting& other) const { return !(*this == other); }

protected:
    cSoftSetting(eSoftFunction function, eRGBLEDColours colour)
        : mFunction(function)
        , mColour(colour)
    {
    }
    cSoftSetting(const cSoftSetting&) = default;
    cSoftSetting& operator=(const cSoftSetting&) = default;

    // The base part every form starts with: function, version and colour in a message; function
    // and colour in a stored image. A base version it does not read stops the reader (true).
    void PackBaseDataMessage(cSettingMessageWriter& writer) const;
    bool UnpackBaseDataMessage(cSettingMessageReader& reader);
    void CheckSlotLength(size_t length) const;
    void WriteBaseDataToBBSRAM(cSettingImageWriter& writer) const;
    bool ReadBaseDataFromBBSRAM(cSettingImageReader& reader);

    // The kind's parts after the base part.
    virtual void PackPart(cSettingMessageWriter& writer) const = 0;
    virtual bool UnpackPart(cSettingMessageReader& reader) = 0;
    virtual void WritePart(cSettingImageWriter& writer) const = 0;
    virtual void ReadPart(cSettingImageReader& reader) = 0;

    // Reports a function other than the kind's own ("mFunction = %d"); the setting keeps it.
    void CheckFunction(eSoftFunction expected) const;
    void CheckFunction(eSoftFunction first, eSoftFunction second) const;
    bool BaseEquals(const cSoftSetting& other) const
    {
        return mFunction == other.mFunction && mColour == other.mColour;
    }
    // Refuses a kind's version other than those it reads, with the family's report.
    static bool AcceptVersion(UBYTE version, UBYTE oldest, UBYTE newest);

private:
    eSoftFunction mFunction;
    eRGBLEDColours mColour;
};
