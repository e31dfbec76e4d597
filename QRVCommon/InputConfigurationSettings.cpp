#include "QRVCommon/InputConfigurationSettings.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"

#include <QString>
#include <QTextStream>

#include <cstring>

namespace {

constexpr int kInputConfigTextVersion = 1;

} // namespace

bool sIPStereoConfigurationData::operator!=(const sIPStereoConfigurationData& other) const
{
    return std::memcmp(mIsStereo, other.mIsStereo, sizeof(mIsStereo)) != 0;
}

bool sInputConfigurationSettings::operator==(const sInputConfigurationSettings& other) const
{
    return std::memcmp(mIsStereo, other.mIsStereo, sizeof(mIsStereo)) == 0;
}

UWORD sInputConfigurationSettings::PackKVNetMessage(cKVNetMessage& message, UWORD offset) const
{
    if (!message.IsInPayload(offset, GetKVNetMessageLength())) {
        DebugErrTrace(TRACE_HERE, "Input configuration does not fit at offset %d of a %d-byte message", int(offset),
                      int(message.GetLength()));
        return offset;
    }
    message.SetDataBufferBytes(mIsStereo, NUMBER_OF_INPUT_PAIRS, offset);
    return UWORD(offset + GetKVNetMessageLength());
}

UWORD sInputConfigurationSettings::UnpackKVNetMessage(const cKVNetMessage& message, UWORD offset)
{
    if (!message.IsInPayload(offset, GetKVNetMessageLength())) {
        DebugErrTrace(TRACE_HERE, "Input configuration refused: %d-byte message has no 64 bytes at offset %d",
                      int(message.GetLength()), int(offset));
        return offset;
    }
    message.GetDataBufferBytes(mIsStereo, NUMBER_OF_INPUT_PAIRS, offset);
    return UWORD(offset + GetKVNetMessageLength());
}

QTextStream& operator<<(QTextStream& stream, const sInputConfigurationSettings& settings)
{
    stream << kInputConfigTextVersion << '\n';
    for (UBYTE pair : settings.mIsStereo)
        stream << int(pair) << '\n';
    return stream;
}

QTextStream& operator>>(QTextStream& stream, sInputConfigurationSettings& settings)
{
    const int version = stream.readLine().toInt(nullptr, 10);
    if (version != kInputConfigTextVersion) {
        DebugErrTrace(TRACE_HERE, "Invalid Version Number");
        return stream;
    }
    for (UBYTE& pair : settings.mIsStereo)
        pair = UBYTE(stream.readLine().toInt(nullptr, 10));
    return stream;
}
