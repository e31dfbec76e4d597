#include "QRVCommon/Shows/LibraryData.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"

#include <QTextStream>

namespace {

constexpr const char* kRecordVersionLabel = "[Library Data Version]";

// A hexadecimal line as a number; false for anything else.
bool ParseHex(const QString& line, qulonglong& value)
{
    bool ok = false;
    value = line.toULongLong(&ok, 16);
    return ok;
}

eLibraryType LegacyType(const QString& keyword, bool& known)
{
    static const struct
    {
        const char* mKeyword;
        eLibraryType mType;
    } kKeywords[] = {{"GATE", LIBRARY_TYPE_GATE},   {"COMP", LIBRARY_TYPE_COMP},
                     {"ChannelPEQ", LIBRARY_TYPE_PEQ}, {"GEQ", LIBRARY_TYPE_GEQ},
                     {"FX", LIBRARY_TYPE_FX},       {"FXUnitPEQ", LIBRARY_TYPE_FX_PEQ},
                     {"Input", LIBRARY_TYPE_INPUT}, {"Mix", LIBRARY_TYPE_MIX}};
    for (const auto& entry : kKeywords) {
        if (keyword == QLatin1String(entry.mKeyword)) {
            known = true;
            return entry.mType;
        }
    }
    known = false;
    return LIBRARY_INVALID_TYPE;
}

} // namespace

void AppendLibraryDataLine(QByteArray& out, const QList<UBYTE>& bytes)
{
    static const char kDigits[] = "0123456789abcdef";
    // Written in place: a library file holds hundreds of thousands of these bytes.
    const int start = out.size();
    out.resize(start + bytes.size() * 3);
    char* next = out.data() + start;
    for (UBYTE byte : bytes) {
        if (byte >= 16)
            *next++ = kDigits[byte >> 4];
        *next++ = kDigits[byte & 15];
        *next++ = ',';
    }
    out.resize(int(next - out.constData()));
}

QString LibraryDataLine(const QList<UBYTE>& bytes)
{
    QByteArray line;
    line.reserve(bytes.size() * 3);
    AppendLibraryDataLine(line, bytes);
    return QString::fromLatin1(line);
}

QList<UBYTE> ParseLibraryDataLine(const QString& line)
{
    QList<UBYTE> bytes;
    const QVector<QStringRef> pieces = line.splitRef(QLatin1Char(','));
    // The last piece is what follows the final ",", empty in a well-formed line.
    for (int i = 0; i + 1 < pieces.size(); ++i) {
        bool ok = false;
        const qulonglong value = pieces[i].toULongLong(&ok, 16);
        if (!ok) {
            DebugErrTrace(TRACE_HERE, "Invalid Conversion");
            break;
        }
        bytes.append(UBYTE(value & 0xFF));
    }
    return bytes;
}

bool ReadLibraryLine(QTextStream& stream, QString& line)
{
    const qint64 chunk = qint64(cLibraryData::kMaximumLineLength) + 1;
    line = stream.readLine(chunk);
    if (line.size() < chunk)
        return true;
    // The rest of the over-long line, up to and with its line break.
    while (stream.readLine(chunk).size() == chunk) {
    }
    DebugErrTrace(TRACE_HERE, "Library line longer than %d characters refused", cLibraryData::kMaximumLineLength);
    line.clear();
    return false;
}

cLibraryData::cLibraryData(const QString& name, eLibraryLocation location, eLibraryType type)
{
    SetKeyAndResetData(sLibraryKey(name, location, type));
}

cLibraryData::cLibraryData(const sLibraryKey& key)
{
    SetKeyAndResetData(key);
}

void cLibraryData::SetKeyAndResetData(const sLibraryKey& key)
{
    Changed();
    mKey = key;
    mData.clear();
    const int slots = key.GetLibraryObjects().size();
    for (int i = 0; i < slots; ++i)
        mData.append(QList<UBYTE>());
}

void cLibraryData::UpdateKey(const QString& name, eLibraryLocation location)
{
    Changed();
    mKey.mName = name;
    mKey.mLocation = location;
}

void cLibraryData::ResetData()
{
    Changed();
    for (QList<UBYTE>& slot : mData)
        slot.clear();
}

bool cLibraryData::IsDataSet() const
{
    for (const QList<UBYTE>& slot : mData) {
        if (!slot.isEmpty())
            return true;
    }
    return false;
}

void cLibraryData::AddLibraryData(const QList<UBYTE>& bytes, eLibraryObject object)
{
    const int index = mKey.GetLibraryObjectIndex(object);
    if (index >= mData.size()) {
        DebugErrTrace(TRACE_HERE, "Library data not set! DataIndex %d >= mDataSize %d", index, int(mData.size()));
        return;
    }
    Changed();
    mData[index] = bytes;
}

void cLibraryData::AddAllLibraryData(const QList<QList<UBYTE>>& data)
{
    if (data.size() != mData.size()) {
        DebugErrTrace(TRACE_HERE, "Unexpected data sizes, %d != %d", int(data.size()), int(mData.size()));
        return;
    }
    Changed();
    mData = data;
}

void cLibraryData::AppendTextRecord(QByteArray& out) const
{
    if (mTextRecord.isEmpty()) {
        WriteTextRecord(mTextRecord);
        mTextRecord.squeeze();
    }
    out += mTextRecord;
}

void cLibraryData::WriteTextRecord(QByteArray& out) const
{
    out += kRecordVersionLabel;
    out += '\n';
    out += QByteArray::number(kRecordVersion, 16);
    out += "\n[";
    out += mKey.GetTypeAlias(false).toLocal8Bit();
    out += "]\n";
    out += mKey.mName.toLocal8Bit();
    out += '\n';
    out += QByteArray::number(static_cast<uint>(mKey.mType), 16);
    out += '\n';
    const QList<eLibraryObject> objects = mKey.GetLibraryObjects();
    if (objects.size() != mData.size()) {
        DebugErrTrace(TRACE_HERE, "Unexpected data sizes, %d != %d", int(mData.size()), int(objects.size()));
        return;
    }
    for (int i = 0; i < objects.size(); ++i) {
        out += '[';
        out += sLibraryKey::GetLibraryObjectDescription(objects[i]).toLatin1();
        out += "]\n";
        out += QByteArray::number(static_cast<uint>(objects[i]), 16);
        out += '\n';
        AppendLibraryDataLine(out, mData[i]);
        out += '\n';
    }
}

QTextStream& operator<<(QTextStream& stream, const cLibraryData& library)
{
    QByteArray record;
    library.AppendTextRecord(record);
    stream << QString::fromLocal8Bit(record);
    return stream;
}

QTextStream& operator>>(QTextStream& stream, cLibraryData& library)
{
    library.ReadTextRecord(stream);
    return stream;
}

void cLibraryData::ReadTextRecord(QTextStream& stream)
{
    QString line;
    if (!ReadLibraryLine(stream, line) || line != QLatin1String(kRecordVersionLabel)) {
        DebugErrTrace(TRACE_HERE, "No Library Data Version label found!");
        return;
    }
    qulonglong number = 0;
    if (!ReadLibraryLine(stream, line) || !ParseHex(line, number)) {
        DebugErrTrace(TRACE_HERE, "Invalid Conversion");
        return;
    }
    if (number != 1 && number != kRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Invalid Version! %d, expected %d", int(qMin<qulonglong>(number, INT_MAX)),
                      int(kRecordVersion));
        return;
    }
    const bool versionOne = number == 1;
    ReadLibraryLine(stream, line); // the alias, which the type gives again
    QString name;
    if (!ReadLibraryLine(stream, name))
        return;
    if (!ReadLibraryLine(stream, line) || !ParseHex(line, number) || number > uint(INT_MAX)) {
        DebugErrTrace(TRACE_HERE, "Invalid Conversion");
        return;
    }
    SetKeyAndResetData(sLibraryKey(name, mKey.mLocation, static_cast<eLibraryType>(number)));

    const QList<eLibraryObject> objects = mKey.GetLibraryObjects();
    for (int i = 0; i < objects.size(); ++i) {
        // Records of version 1 predate the preamp model: their input libraries have no block for it.
        if (versionOne && objects[i] == LIBRARY_OBJECT_PREAMP_MODEL)
            continue;
        ReadLibraryLine(stream, line); // the description
        if (!ReadLibraryLine(stream, line) || !ParseHex(line, number) || number > uint(INT_MAX)) {
            DebugErrTrace(TRACE_HERE, "Invalid Conversion");
            return;
        }
        const int index = mKey.GetLibraryObjectIndex(static_cast<eLibraryObject>(number));
        if (index != i)
            DebugErrTrace(TRACE_HERE, "DataIndex: %d != %d", index, i);
        if (!ReadLibraryLine(stream, line))
            return;
        const QList<UBYTE> bytes = ParseLibraryDataLine(line);
        if (index >= mData.size()) {
            DebugErrTrace(TRACE_HERE, "Invalid Conversion");
            return;
        }
        Changed();
        mData[index] = bytes;
    }
}

void cLibraryData::ConvertLegacyV1Library(QTextStream& stream)
{
    QString name;
    QString keyword;
    if (!ReadLibraryLine(stream, name) || !ReadLibraryLine(stream, keyword))
        return;
    bool known = false;
    const eLibraryType type = LegacyType(keyword, known);
    if (!known) {
        DebugErrTrace(TRACE_HERE, "LIBRARY_INVALID_TYPE detected, parsing libraries has failed. For: %s",
                      qPrintable(keyword));
        return;
    }
    SetKeyAndResetData(sLibraryKey(name, mKey.mLocation, type));

    QString line;
    bool fits = ReadLibraryLine(stream, line);
    int slot = 0;
    // A block ends at its first empty line; the last line of the file is never data.
    // Reading stops, traced, once the last slot is filled, whatever line follows.
    while (fits && !stream.atEnd() && !line.isEmpty() && slot < mData.size()) {
        Changed();
        mData[slot++] = ParseLibraryDataLine(line);
        fits = ReadLibraryLine(stream, line);
        if (slot >= mData.size()) {
            DebugErrTrace(TRACE_HERE, "Invalid Conversion");
            return;
        }
    }
}

UWORD cLibraryData::MessageLength() const
{
    int length = kSlotsOffset;
    for (const QList<UBYTE>& slot : mData) {
        length += 2 + slot.size();
        if (length > kMaximumMessageLength)
            return 0;
    }
    return UWORD(length);
}

QByteArray cLibraryData::MessageName(const QString& name)
{
    QByteArray bytes = name.toUtf8();
    if (bytes.size() <= kMaximumMessageNameBytes)
        return bytes;
    int end = kMaximumMessageNameBytes;
    // Not inside a character: continuation bytes are 10xxxxxx.
    while (end > 0 && (UBYTE(bytes[end]) & 0xC0) == 0x80)
        --end;
    bytes.truncate(end);
    return bytes;
}

bool cLibraryData::PutLibraryInMessage(cKVNetMessage& message, UWORD method) const
{
    const UWORD length = MessageLength();
    if (length == 0)
        return false;
    message.mMethod = method;
    message.SetLength(length);
    const QByteArray name = MessageName(mKey.mName);
    message.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(name.constData()), name.size(), 0);
    for (int i = name.size(); i < kLocationOffset; ++i)
        message.SetDataBufferUBYTE(0, i);
    message.SetDataBufferUBYTE(UBYTE(mKey.mLocation), kLocationOffset);
    message.SetDataBufferUBYTE(UBYTE(mKey.mType), kTypeOffset);
    message.SetDataBufferUBYTE(UBYTE(mData.size()), kSlotCountOffset);
    int offset = kSlotsOffset;
    for (const QList<UBYTE>& slot : mData) {
        message.SetDataBufferUWORD(UWORD(slot.size()), offset);
        offset += 2;
        for (UBYTE byte : slot)
            message.SetDataBufferUBYTE(byte, offset++);
    }
    return true;
}

bool cLibraryData::GetKeyFromMessage(const cKVNetMessage& message, sLibraryKey& key)
{
    if (!message.IsInPayload(0, kSlotCountOffset)) {
        DebugErrTrace(TRACE_HERE, "Library request too short: %d bytes", int(message.GetLength()));
        return false;
    }
    const char* text = reinterpret_cast<const char*>(message.GetDataBufferPointer());
    const int end = int(qstrnlen(text, kLocationOffset));
    if (end >= kLocationOffset) {
        DebugErrTrace(TRACE_HERE, "Library name without its terminator");
        return false;
    }
    key = sLibraryKey(QString::fromUtf8(text, end), static_cast<eLibraryLocation>(message.GetDataBufferUBYTE(kLocationOffset)),
                      static_cast<eLibraryType>(message.GetDataBufferUBYTE(kTypeOffset)));
    return true;
}

bool cLibraryData::GetUpdateKeysFromMessage(const cKVNetMessage& message, sLibraryKey& oldKey, sLibraryKey& newKey)
{
    constexpr int kNewNameOffset = 21;
    constexpr int kNewLocationOffset = 40;
    if (!GetKeyFromMessage(message, oldKey))
        return false;
    if (!message.IsInPayload(0, kUpdateMessageLength)) {
        DebugErrTrace(TRACE_HERE, "Library update request too short: %d bytes", int(message.GetLength()));
        return false;
    }
    const char* newName = reinterpret_cast<const char*>(message.GetDataBufferPointer() + kNewNameOffset);
    const int newNameLength = int(qstrnlen(newName, kNewLocationOffset - kNewNameOffset));
    if (newNameLength >= kNewLocationOffset - kNewNameOffset) {
        DebugErrTrace(TRACE_HERE, "Library name without its terminator");
        return false;
    }
    newKey = sLibraryKey(QString::fromUtf8(newName, newNameLength),
                         static_cast<eLibraryLocation>(message.GetDataBufferUBYTE(kNewLocationOffset)), oldKey.mType);
    return true;
}

bool cLibraryData::GetDataFromMessage(const cKVNetMessage& message, QList<QList<UBYTE>>& data)
{
    data.clear();
    if (!message.IsInPayload(kSlotCountOffset, 1)) {
        DebugErrTrace(TRACE_HERE, "Library message too short: %d bytes", int(message.GetLength()));
        return false;
    }
    const int count = message.GetDataBufferUBYTE(kSlotCountOffset);
    const UBYTE* payload = message.GetDataBufferPointer();
    int offset = kSlotsOffset;
    for (int i = 0; i < count; ++i) {
        if (!message.IsInPayload(offset, 2)) {
            DebugErrTrace(TRACE_HERE, "Library message ends inside slot %d", i);
            return false;
        }
        const int size = message.GetDataBufferUWORD(offset);
        offset += 2;
        if (!message.IsInPayload(offset, size)) {
            DebugErrTrace(TRACE_HERE, "Library message ends inside slot %d", i);
            return false;
        }
        QList<UBYTE> bytes;
        bytes.reserve(size);
        for (int b = 0; b < size; ++b)
            bytes.append(payload[offset + b]);
        data.append(bytes);
        offset += size;
    }
    return true;
}
