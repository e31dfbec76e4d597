#include "QRVCommon/Shows/ShowKey.h"

#include "Common/Qt/TextFields.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/UnitConversions.h"

#include <cstring>

namespace {

constexpr int kNameOffset = 0;
constexpr int kLocationOffset = 17;
constexpr int kSizeOffset = 18;
constexpr int kDateOffset = 20;
constexpr int kNewNameOffset = 41;
constexpr int kLegacyOffset = 41;
constexpr int kPartialOffset = 42;

// The text's UTF-8 bytes, at most maximumBytes cut where a character begins (a reader decodes the
// field as UTF-8), and a NUL. Bytes of the field after the NUL are left as they are.
void PutText(cKVNetMessage& message, const QString& text, int maximumBytes, int offset)
{
    const QByteArray bytes = TextFields::Utf8Field(text, maximumBytes);
    message.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(bytes.constData()), bytes.size(), offset);
    message.SetDataBufferUBYTE(0, offset + bytes.size());
}

// The bytes of a field up to its NUL (or its end, from a peer that wrote none), as UTF-8.
QString GetText(const cKVNetMessage& message, int maximumBytes, int offset)
{
    const char* field = reinterpret_cast<const char*>(message.GetDataBufferPointer() + offset);
    const void* end = std::memchr(field, 0, size_t(maximumBytes + 1));
    const int length = end != nullptr ? int(static_cast<const char*>(end) - field) : maximumBytes + 1;
    return QString::fromUtf8(field, length);
}

void PutKey(cKVNetMessage& message, const sShowKey& key, UWORD method, UWORD length)
{
    message.mMethod = method;
    message.SetLength(length);
    PutText(message, key.mName, sShowKey::kMaximumNameBytes, kNameOffset);
    message.SetDataBufferUBYTE(UBYTE(key.mLocation), kLocationOffset);
    message.SetDataBufferUWORD(key.mSize, kSizeOffset);
    PutText(message, key.mDate, sShowKey::kMaximumDateBytes, kDateOffset);
}

} // namespace

sShowKey::sShowKey() : mName(kInvalidName), mLocation(SHOW_LOCATION_INVALID), mSize(0), mDate("Invalid") {}

sShowKey::sShowKey(const QString& name, eShowLocation location, UWORD size, const QString& date)
    : mName(name)
    , mLocation(location)
    , mSize(size)
    , mDate(date)
{
}

bool sShowKey::operator==(const sShowKey& other) const
{
    return mName == other.mName && mLocation == other.mLocation;
}

bool sShowKey::IsValid() const
{
    return !(mName == QLatin1String(kInvalidName) && mLocation == SHOW_LOCATION_INVALID);
}

QString sShowKey::LocationDescription(eShowLocation location)
{
    switch (location) {
    case SHOW_LOCATION_FACTORY:
        return QStringLiteral("Factory");
    case SHOW_LOCATION_USER:
        return QStringLiteral("User");
    case SHOW_LOCATION_USB:
        return QStringLiteral("USB");
    case SHOW_LOCATION_INTERNAL:
        return QStringLiteral("Internal");
    default:
        return QStringLiteral("Invalid");
    }
}

QString sShowKey::Description() const
{
    return QStringLiteral("%1: Show:\"%2\",  Size: %3KB,  Last Modified: %4")
        .arg(LocationDescription(mLocation), mName, QString::number(mSize), mDate);
}

bool sShowKey::CaseInsensitiveShowCompare(sShowKey first, sShowKey second)
{
    return first.mName.toLower() < second.mName.toLower();
}

bool sShowKey::HasFileSafeName() const
{
    return IsFileSafeName(mName);
}

bool sShowKey::IsFileSafeName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return false;
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return false;
    }
    // A name from a peer or a drive has not been through the keyboard: what the keyboard takes
    // out (C0 and C1 controls, a right-to-left override or other format character, line and
    // paragraph separators, unpaired surrogates) would hide or reorder the name in every list.
    return TextFields::KeyboardText(name, false) == name;
}

void sShowKey::PutShowKeyInMessage(cKVNetMessage& message, UWORD method) const
{
    PutKey(message, *this, method, kMessageLength);
}

void sShowKey::PutShowKeyInMessage(cKVNetMessage& message, UWORD method, const QString& newName) const
{
    PutKey(message, *this, method, kRenameMessageLength);
    PutText(message, newName, kMaximumNameBytes, kNewNameOffset);
}

void sShowKey::PutShowKeyInMessage(cKVNetMessage& message, UWORD method, bool legacy, bool partial) const
{
    PutKey(message, *this, method, kRecallMessageLength);
    message.SetDataBufferUBYTE(legacy ? 1 : 0, kLegacyOffset);
    message.SetDataBufferUBYTE(partial ? 1 : 0, kPartialOffset);
}

bool sShowKey::GetShowKeyFromMessage(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, kMessageLength)) {
        DebugErrTrace(TRACE_HERE, "Show key message of %d bytes is too short", int(message.GetLength()));
        return false;
    }
    mName = GetText(message, kMaximumNameBytes, kNameOffset);
    mLocation = eShowLocation(message.GetDataBufferUBYTE(kLocationOffset));
    mSize = message.GetDataBufferUWORD(kSizeOffset);
    mDate = GetText(message, kMaximumDateBytes, kDateOffset);
    return true;
}

QString sShowKey::GetNewNameFromMessage(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, kRenameMessageLength)) {
        DebugErrTrace(TRACE_HERE, "Show rename message of %d bytes is too short", int(message.GetLength()));
        return QString();
    }
    return GetText(message, kMaximumNameBytes, kNewNameOffset);
}

bool sShowKey::GetLegacyBoolFromMessage(const cKVNetMessage& message)
{
    return message.IsInPayload(kLegacyOffset, 1) && UBYTEToBool(message.GetDataBufferUBYTE(kLegacyOffset));
}

bool sShowKey::GetPartialBoolFromMessage(const cKVNetMessage& message)
{
    return message.IsInPayload(kPartialOffset, 1) && UBYTEToBool(message.GetDataBufferUBYTE(kPartialOffset));
}
