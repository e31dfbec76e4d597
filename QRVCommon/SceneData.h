#pragma once

#include "KVNet/Core/KVTypes.h"

#include <memory>

class cKVNetMessage;
class QIODevice;

// One object's stored state inside a scene's data: the object's net object name and the
// payload it answered to a get-current-store request, read in place.
struct sSceneObjectStatus
{
    const char* mName = nullptr;
    const UBYTE* mStatus = nullptr;
    UWORD mStatusLength = 0;
};

// The stored state of a side's objects: a sequence of records, each a UWORD record length L (big
// endian, not counting itself), the object's name, a NUL and the object's status (L - name - 1
// bytes), the next record following at once. The buffer is allocated once and never
// reallocated: a scene is copied into the buffer of another, never swapped.
class cSceneData
{
public:
    // The buffer's size. No length, announced or read, may reach beyond it.
    static constexpr ULONG kBufferSize = 450000;
    // The most a scene may hold: the scene manager keeps one byte of the buffer spare.
    static constexpr ULONG kMaxLength = kBufferSize - 1;
    // The most data bytes one chunk message carries.
    static constexpr UWORD kChunkLength = 35000;
    static constexpr int kMaxObjectNameLength = 63;

    cSceneData();
    cSceneData(const cSceneData& other);
    cSceneData& operator=(const cSceneData& other);
    virtual ~cSceneData();

    void Reset() { mLength = 0; }
    // Copies the length and the bytes in use into this scene's own buffer.
    void Copy(const cSceneData& other);

    ULONG GetLength() const { return mLength; }
    // Refused with a trace (and the length kept) beyond the buffer.
    bool SetLength(ULONG length);
    const UBYTE* GetData() const { return mData.get(); }
    // For writers that fill the buffer in place and then set the length; kBufferSize bytes.
    UBYTE* GetBuffer() { return mData.get(); }

    // Appends one record. Refused with a trace, and nothing written, when the name is empty or
    // longer than 63 characters or the record would take the data past kMaxLength.
    bool AddObjectStatus(const char* name, const UBYTE* status, UWORD statusLength);
    // Reads the record at offset and moves offset to the next one. False at the end of the data,
    // and (with a trace) for a record that does not lie inside the data or has no NUL after its
    // name: what follows a damaged record cannot be found.
    bool GetNextObjectStatus(ULONG& offset, sSceneObjectStatus& status) const;

    // A chunk of the data from position: the payload is the next min(length - position, 35000)
    // bytes; position moves past them.
    void CreateKVNetMessage(cKVNetMessage& message, ULONG& position) const;
    // Copies the whole payload into the data at position and moves position past it. A chunk
    // that would reach beyond the buffer is refused with a trace and nothing written.
    bool UnpackKVNetMessage(const cKVNetMessage& message, ULONG& position);
    // The message announcing a transfer: the length, a ULONG.
    void CreateKVNetLengthMessage(cKVNetMessage& message) const;
    // Reads an announced length; a short payload or a length beyond the buffer is refused with a
    // trace.
    static bool UnpackKVNetLengthMessage(const cKVNetMessage& message, ULONG& length);

    // The file form: version byte 1, the length (ULONG, high byte first), the bytes, sentinel 'I'.
    void Write(QIODevice& device) const;
    // False, with a trace and the length 0, when the version is unknown, the length lies beyond
    // the buffer, the device ends early or the sentinel is wrong: a damaged data section yields no
    // records.
    bool Read(QIODevice& device);

    bool operator==(const cSceneData& other) const;
    bool operator!=(const cSceneData& other) const { return !(*this == other); }

private:
    std::unique_ptr<UBYTE[]> mData;
    ULONG mLength;
};

QIODevice& operator<<(QIODevice& device, const cSceneData& data);
QIODevice& operator>>(QIODevice& device, cSceneData& data);
