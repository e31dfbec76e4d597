#include "IPController/SoftSettings/SoftSetting.h"

#include "IPController/SoftSettings/SoftSettingStreams.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"

#include <cstring>

void cSoftSetting::SetLengthAndPackMessage(cKVNetMessage& message) const
{
    message.SetLength(GetSizeofData());
    UWORD offset = 0;
    PackMessage(message, offset);
}

void cSoftSetting::PackMessage(cKVNetMessage& message, UWORD& offset) const
{
    cSettingMessageWriter writer(message, offset);
    PackBaseDataMessage(writer);
    PackPart(writer);
}

void cSoftSetting::PackBaseDataMessage(cSettingMessageWriter& writer) const
{
    writer.Byte(UBYTE(mFunction));
    writer.Byte(kBaseVersion);
    writer.Byte(UBYTE(mColour));
}

bool cSoftSetting::UnpackMessage(const cKVNetMessage& message, UWORD& offset, bool* stopped)
{
    cSettingMessageReader reader(message, offset);
    const bool read = UnpackBaseDataMessage(reader) && (reader.Stopped() || (UnpackPart(reader) && reader.Complete()));
    if (stopped != nullptr)
        *stopped = reader.Stopped();
    return read;
}

bool cSoftSetting::UnpackBaseDataMessage(cSettingMessageReader& reader)
{
    const UBYTE function = reader.Byte();
    const UBYTE version = reader.Byte();
    if (!reader.Complete())
        return false;
    mFunction = eSoftFunction(function);
    if (version != kBaseVersion) {
        DebugErrTrace(TRACE_HERE, "Version number mismatch, Version  = %d", int(version));
        reader.Stop();
        return true;
    }
    const UBYTE colour = reader.Byte();
    if (!reader.Complete())
        return false;
    mColour = eRGBLEDColours(colour);
    return true;
}

void cSoftSetting::WriteToBBSRAM(UBYTE* image, UWORD& offset, size_t length) const
{
    if (image == nullptr) {
        DebugErrTrace(TRACE_HERE, "No slot to write the soft setting to");
        return;
    }
    CheckSlotLength(length);
    std::memset(image + offset, 0, length);
    cSettingImageWriter writer(image, offset, size_t(offset) + length);
    WriteBaseDataToBBSRAM(writer);
    WritePart(writer);
}

// A slot shorter than the setting's image is reported and still used: the image is cut at the
// slot's end.
void cSoftSetting::CheckSlotLength(size_t length) const
{
    // Both sizes print as decimal numbers: "%D" is no conversion the formatter knows.
    if (length < GetSizeofData())
        DebugErrTrace(TRACE_HERE, "GetSizeofData = %d,  Size = %d", int(GetSizeofData()), int(length));
}

void cSoftSetting::WriteBaseDataToBBSRAM(cSettingImageWriter& writer) const
{
    writer.Byte(UBYTE(mFunction));
    writer.Byte(UBYTE(mColour));
}

bool cSoftSetting::ReadFromBBSRAM(const UBYTE* image, UWORD& offset, size_t length)
{
    CheckSlotLength(length);
    cSettingImageReader reader(image, offset, size_t(offset) + length);
    if (!ReadBaseDataFromBBSRAM(reader))
        return false;
    ReadPart(reader);
    return reader.Complete();
}

bool cSoftSetting::ReadBaseDataFromBBSRAM(cSettingImageReader& reader)
{
    const UBYTE function = reader.Byte();
    const UBYTE colour = reader.Byte();
    if (!reader.Complete())
        return false;
    mFunction = eSoftFunction(function);
    mColour = eRGBLEDColours(colour);
    return true;
}

bool cSoftSetting::operator==(const cSoftSetting& other) const
{
    return BaseEquals(other);
}

void cSoftSetting::CheckFunction(eSoftFunction expected) const
{
    if (mFunction != expected)
        DebugErrTrace(TRACE_HERE, "mFunction = %d", int(mFunction));
}

void cSoftSetting::CheckFunction(eSoftFunction first, eSoftFunction second) const
{
    if (mFunction != first && mFunction != second)
        DebugErrTrace(TRACE_HERE, "mFunction = %d", int(mFunction));
}

bool cSoftSetting::AcceptVersion(UBYTE version, UBYTE oldest, UBYTE newest)
{
    if (version < oldest || version > newest) {
        DebugErrTrace(TRACE_HERE, "Version number mismatch, Version  = %d", int(version));
        return false;
    }
    return true;
}
