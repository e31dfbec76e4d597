#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Shows/LibraryKey.h"

#include <QList>

class QTextStream;
class cKVNetMessage;

// One processing library: its key and one opaque byte block per library object of its type, in
// the type's slot order. The blocks are the stored records of the processing objects; nothing
// here reads inside them.
//
// A library travels in two forms. As a text record in "Library.dat":
//   [Library Data Version] / 2 / [alias] / name / type (hex) / then per slot:
//   [object description] / object number (hex) / bytes as hex, each followed by ","
// and as a library message (big-endian): name at 0 (at most 18 bytes and a NUL), location at 19,
// type at 20, slot count at 21, then per slot a UWORD byte count and the bytes.
class cLibraryData
{
public:
    static constexpr UBYTE kRecordVersion = 2;
    static constexpr int kMaximumMessageNameBytes = 18;
    static constexpr int kLocationOffset = 19;
    static constexpr int kTypeOffset = 20;
    static constexpr int kSlotCountOffset = 21;
    static constexpr int kSlotsOffset = 22;
    static constexpr int kMaximumMessageLength = 40000;
    // A record line longer than this cannot come from a library that fits a message (a slot
    // holds at most 65535 bytes of up to three characters each): it is refused, not read.
    static constexpr int kMaximumLineLength = 3 * 65535 + 2;

    cLibraryData() = default;
    cLibraryData(const QString& name, eLibraryLocation location, eLibraryType type);
    explicit cLibraryData(const sLibraryKey& key);
    virtual ~cLibraryData() = default;

    cLibraryData(const cLibraryData& other) = default;
    cLibraryData& operator=(const cLibraryData& other) = default;

    const sLibraryKey& GetKey() const { return mKey; }
    // Takes the key and gives the library one empty slot per library object of its type.
    void SetKeyAndResetData(const sLibraryKey& key);
    // For a rename or a move: the type and the data stay.
    void UpdateKey(const QString& name, eLibraryLocation location);
    void ResetData();
    // Whether any slot holds a byte.
    bool IsDataSet() const;
    UBYTE GetSlotCount() const { return UBYTE(mData.size()); }

    // Traced and ignored when the type holds no such object.
    void AddLibraryData(const QList<UBYTE>& bytes, eLibraryObject object);
    // Slot i takes list i; traced and ignored unless there is one list per slot.
    void AddAllLibraryData(const QList<QList<UBYTE>>& data);
    const QList<QList<UBYTE>>& GetAllLibraryData() const { return mData; }

    bool operator==(const cLibraryData& other) const { return mKey == other.mKey && mData == other.mData; }
    bool operator!=(const cLibraryData& other) const { return !(*this == other); }

    // The text record. The location is not in the text: the reader keeps the record's own. A
    // record that fails part way keeps what was read, traced.
    friend QTextStream& operator<<(QTextStream& stream, const cLibraryData& library);
    // The same record in the local text encoding, appended.
    void AppendTextRecord(QByteArray& out) const;
    friend QTextStream& operator>>(QTextStream& stream, cLibraryData& library);
    // The record of the first "Library.dat" version: name, type keyword, data lines up to an
    // empty line.
    void ConvertLegacyV1Library(QTextStream& stream);

    // False, with the message untouched, when the payload would exceed 40000 bytes.
    bool PutLibraryInMessage(cKVNetMessage& message, UWORD method) const;
    UWORD MessageLength() const;
    // The key of a delete request or library message (21 bytes at least). False, traced, when
    // the payload is shorter or the name has no terminator within its 19 bytes.
    static bool GetKeyFromMessage(const cKVNetMessage& message, sLibraryKey& key);
    // The two keys of a rename or move request (41 bytes: old name at 0, old location at 19,
    // type at 20, new name at 21, new location at 40); the new key keeps the type. False, traced,
    // when the payload is shorter or a name has no terminator within its 19 bytes.
    static constexpr int kUpdateMessageLength = 41;
    static bool GetUpdateKeysFromMessage(const cKVNetMessage& message, sLibraryKey& oldKey, sLibraryKey& newKey);
    // The slots of a library message. False, traced, when a block runs past the payload.
    static bool GetDataFromMessage(const cKVNetMessage& message, QList<QList<UBYTE>>& data);
    // The name field as peers read it: the UTF-8 text up to its NUL, at most 18 bytes, cut
    // between characters.
    static QByteArray MessageName(const QString& name);

private:
    void ReadTextRecord(QTextStream& stream);

    void Changed() { mTextRecord.clear(); }
    void WriteTextRecord(QByteArray& out) const;

    sLibraryKey mKey;
    QList<QList<UBYTE>> mData;
    // The text record as last written: a file is rewritten whole on every change to one of its
    // libraries.
    mutable QByteArray mTextRecord;
};

// A data line: every byte in lower-case hex, each followed by ",".
QString LibraryDataLine(const QList<UBYTE>& bytes);
void AppendLibraryDataLine(QByteArray& out, const QList<UBYTE>& bytes);
// Reads a data line: the piece after the last "," is dropped, each other piece is a hex number
// kept as its low 8 bits; the first piece that is no number ends the line, traced.
QList<UBYTE> ParseLibraryDataLine(const QString& line);
// Reads one line of at most cLibraryData::kMaximumLineLength characters; a longer one is
// consumed whole and gives false.
bool ReadLibraryLine(QTextStream& stream, QString& line);
