#include "QRVCommon/SceneHeader.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/UnitConversions.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace {

constexpr UBYTE kSceneHeaderVersion = 1;
constexpr char kSceneHeaderSentinel = ';';

constexpr int kSceneHeaderMessageNameOffset = 0;
constexpr int kSceneHeaderMessageDescriptionOffset = cSceneHeader::kMaxNameLength + 1;
constexpr int kSceneHeaderMessageCrossFadeOffset = 322;
constexpr int kSceneHeaderMessageFlagsOffset = 324;

// The file form after the version byte: the padded texts, cross-fade time, four flags, sentinel.
constexpr int kSceneHeaderFileDescriptionOffset = cSceneHeader::kMaxNameLength;
constexpr int kSceneHeaderFileCrossFadeOffset = kSceneHeaderFileDescriptionOffset + cSceneHeader::kMaxDescriptionLength;
constexpr int kSceneHeaderFileFlagsOffset = kSceneHeaderFileCrossFadeOffset + 2;
constexpr int kSceneHeaderFileSentinelOffset = kSceneHeaderFileFlagsOffset + 4;
constexpr int kSceneHeaderFileBodyLength = kSceneHeaderFileSentinelOffset + 1;

static_assert(kSceneHeaderFileBodyLength == 327, "the header is 327 bytes after its version, sentinel included");

// Copies at most room bytes of text up to its first NUL, and ends the copy with a NUL.
void SceneHeaderCopyText(char* target, int room, const char* text, int textRoom)
{
    int length = 0;
    if (text != nullptr) {
        while (length < room && length < textRoom && text[length] != '\0')
            ++length;
        std::memcpy(target, text, size_t(length));
    }
    target[length] = '\0';
}

} // namespace

cSceneHeader::cSceneHeader()
{
    Reset();
}

void cSceneHeader::Reset()
{
    std::memset(mName, 0, sizeof(mName));
    std::memset(mDescription, 0, sizeof(mDescription));
    mCrossFadeTime = 0;
    mLocked = false;
    mExistsWithData = false;
    mHasFilters = false;
    mHasEmbeddedRecalls = false;
}

void cSceneHeader::SetName(const char* name)
{
    SceneHeaderCopyText(mName, kMaxNameLength, name, kMaxNameLength);
}

void cSceneHeader::SetDescription(const char* description)
{
    SceneHeaderCopyText(mDescription, kMaxDescriptionLength, description, kMaxDescriptionLength);
}

void cSceneHeader::CreateKVNetMessage(cKVNetMessage& message) const
{
    // The bytes between a text's NUL and the next field carry no meaning; zeros keep the
    // message the same for the same header.
    static const UBYTE zeros[kKVNetMessageLength] = {};
    message.SetLength(kKVNetMessageLength);
    message.SetDataBufferBytes(zeros, kKVNetMessageLength, 0);
    message.SetDataBufferString(mName, kSceneHeaderMessageNameOffset);
    message.SetDataBufferString(mDescription, kSceneHeaderMessageDescriptionOffset);
    message.SetDataBufferUWORD(mCrossFadeTime, kSceneHeaderMessageCrossFadeOffset);
    message.SetDataBufferUBYTE(BoolToUBYTE(mLocked), kSceneHeaderMessageFlagsOffset);
    message.SetDataBufferUBYTE(BoolToUBYTE(mExistsWithData), kSceneHeaderMessageFlagsOffset + 1);
    message.SetDataBufferUBYTE(BoolToUBYTE(mHasFilters), kSceneHeaderMessageFlagsOffset + 2);
    message.SetDataBufferUBYTE(BoolToUBYTE(mHasEmbeddedRecalls), kSceneHeaderMessageFlagsOffset + 3);
}

bool cSceneHeader::UnpackKVNetMessage(const cKVNetMessage& message)
{
    if (message.GetLength() < kKVNetMessageLength || message.GetDataBufferPointer() == nullptr) {
        DebugErrTrace(TRACE_HERE, "Scene header message too short: %d of %d bytes", int(message.GetLength()),
                      int(kKVNetMessageLength));
        return false;
    }
    // A text without its NUL in its field runs into the next field: only the field's own bytes
    // are taken.
    const char* payload = reinterpret_cast<const char*>(message.GetDataBufferPointer());
    SceneHeaderCopyText(mName, kMaxNameLength, payload + kSceneHeaderMessageNameOffset, kMaxNameLength + 1);
    SceneHeaderCopyText(mDescription, kMaxDescriptionLength, payload + kSceneHeaderMessageDescriptionOffset,
                        kMaxDescriptionLength + 1);
    mCrossFadeTime = message.GetDataBufferUWORD(kSceneHeaderMessageCrossFadeOffset);
    mLocked = UBYTEToBool(message.GetDataBufferUBYTE(kSceneHeaderMessageFlagsOffset));
    mExistsWithData = UBYTEToBool(message.GetDataBufferUBYTE(kSceneHeaderMessageFlagsOffset + 1));
    mHasFilters = UBYTEToBool(message.GetDataBufferUBYTE(kSceneHeaderMessageFlagsOffset + 2));
    mHasEmbeddedRecalls = UBYTEToBool(message.GetDataBufferUBYTE(kSceneHeaderMessageFlagsOffset + 3));
    return true;
}

void cSceneHeader::Write(QIODevice& device) const
{
    char bytes[1 + kSceneHeaderFileBodyLength] = {};
    bytes[0] = char(kSceneHeaderVersion);
    char* body = bytes + 1;
    // The setters cut the texts to their fields, so a full-length name fills its field without a
    // NUL. A longer text is traced and cut here as well: the sentinel must follow the 326 bytes a
    // reader expects, or every later field of the file would be misplaced.
    const size_t nameLength = std::strlen(mName);
    const size_t descriptionLength = std::strlen(mDescription);
    const int preceding = int(std::max<size_t>(nameLength, kMaxNameLength) +
                              std::max<size_t>(descriptionLength, kMaxDescriptionLength)) +
                          (kSceneHeaderFileSentinelOffset - kSceneHeaderFileCrossFadeOffset);
    if (preceding != kSceneHeaderFileSentinelOffset)
        DebugErrTrace(TRACE_HERE, "Unexpected SceneHeader Data lenght: %d", preceding - kSceneHeaderFileSentinelOffset);
    std::memcpy(body, mName, std::min<size_t>(nameLength, kMaxNameLength));
    std::memcpy(body + kSceneHeaderFileDescriptionOffset, mDescription,
                std::min<size_t>(descriptionLength, kMaxDescriptionLength));
    body[kSceneHeaderFileCrossFadeOffset] = char(mCrossFadeTime >> 8);
    body[kSceneHeaderFileCrossFadeOffset + 1] = char(mCrossFadeTime & 0xFF);
    body[kSceneHeaderFileFlagsOffset] = char(BoolToUBYTE(mLocked));
    body[kSceneHeaderFileFlagsOffset + 1] = char(BoolToUBYTE(mExistsWithData));
    body[kSceneHeaderFileFlagsOffset + 2] = char(BoolToUBYTE(mHasFilters));
    body[kSceneHeaderFileFlagsOffset + 3] = char(BoolToUBYTE(mHasEmbeddedRecalls));
    body[kSceneHeaderFileSentinelOffset] = kSceneHeaderSentinel;
    device.write(bytes, sizeof(bytes));
}

bool cSceneHeader::Read(QIODevice& device)
{
    char version = 0;
    if (device.read(&version, 1) != 1) {
        DebugErrTrace(TRACE_HERE, "Scene header missing");
        return false;
    }
    if (UBYTE(version) != kSceneHeaderVersion) {
        // What follows is laid out by a version we do not know: reading on would misplace every
        // later field.
        DebugErrTrace(TRACE_HERE, "Invalid Scene Header Version: %d", int(UBYTE(version)));
        return false;
    }
    char body[kSceneHeaderFileBodyLength];
    const qint64 read = device.read(body, sizeof(body));
    if (read != qint64(sizeof(body))) {
        DebugErrTrace(TRACE_HERE, "Truncated Scene Header Required %d Actual %d", kSceneHeaderFileBodyLength,
                      int(read < 0 ? 0 : read));
        return false;
    }
    SceneHeaderCopyText(mName, kMaxNameLength, body, kMaxNameLength);
    SceneHeaderCopyText(mDescription, kMaxDescriptionLength, body + kSceneHeaderFileDescriptionOffset,
                        kMaxDescriptionLength);
    mCrossFadeTime = UWORD((UBYTE(body[kSceneHeaderFileCrossFadeOffset]) << 8) |
                           UBYTE(body[kSceneHeaderFileCrossFadeOffset + 1]));
    mLocked = UBYTEToBool(UBYTE(body[kSceneHeaderFileFlagsOffset]));
    mExistsWithData = UBYTEToBool(UBYTE(body[kSceneHeaderFileFlagsOffset + 1]));
    mHasFilters = UBYTEToBool(UBYTE(body[kSceneHeaderFileFlagsOffset + 2]));
    mHasEmbeddedRecalls = UBYTEToBool(UBYTE(body[kSceneHeaderFileFlagsOffset + 3]));
    if (body[kSceneHeaderFileSentinelOffset] != kSceneHeaderSentinel)
        DebugErrTrace(TRACE_HERE, "Unexpected SceneHeader Data sentinel: %d",
                      int(UBYTE(body[kSceneHeaderFileSentinelOffset])));
    return true;
}

bool cSceneHeader::operator==(const cSceneHeader& other) const
{
    return std::strcmp(mName, other.mName) == 0 && std::strcmp(mDescription, other.mDescription) == 0 &&
           mCrossFadeTime == other.mCrossFadeTime && mLocked == other.mLocked &&
           mExistsWithData == other.mExistsWithData && mHasFilters == other.mHasFilters &&
           mHasEmbeddedRecalls == other.mHasEmbeddedRecalls;
}

QIODevice& operator<<(QIODevice& device, const cSceneHeader& header)
{
    header.Write(device);
    return device;
}

QIODevice& operator>>(QIODevice& device, cSceneHeader& header)
{
    header.Read(device);
    return device;
}
