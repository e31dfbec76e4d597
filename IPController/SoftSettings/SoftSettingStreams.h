#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

class cKVNetMessage;

// The bounded cursors every setting reads and writes its forms with. A setting may come from any
// linked peer, a scene or storage, so a cursor never goes past the end of its message or slot:
// a read beyond it gives 0 and marks the cursor short, a write beyond it is dropped and marks it
// short, and the setting then refuses the whole form.

// The message form: big-endian values from a running payload offset.
class cSettingMessageReader
{
public:
    cSettingMessageReader(const cKVNetMessage& message, UWORD& offset);

    UBYTE Byte();
    UWORD Word();
    // A flag byte through the boolean conversion, which reports bytes other than 0 and 1.
    bool Flag();
    // Any non-zero byte is on, without a report.
    bool AnyFlag() { return Byte() != 0; }
    // False (and nothing copied) when the bytes are not all there.
    bool Bytes(UBYTE* bytes, int count);
    // True while every read found its bytes; otherwise reports the short form once.
    bool Complete();
    // A version this setting does not read ends the reading: the fields after it keep their
    // values and the offset stays where the reading stopped.
    void Stop() { mStopped = true; }
    bool Stopped() const { return mStopped; }

private:
    bool Take(int count);

    const cKVNetMessage& mMessage;
    UWORD& mOffset;
    bool mShort = false;
    bool mReported = false;
    bool mStopped = false;
};

class cSettingMessageWriter
{
public:
    cSettingMessageWriter(cKVNetMessage& message, UWORD& offset);

    void Byte(UBYTE value);
    void Word(UWORD value);
    void Flag(bool value) { Byte(value ? 1 : 0); }
    void Bytes(const UBYTE* bytes, int count);

private:
    bool Take(int count);

    cKVNetMessage& mMessage;
    UWORD& mOffset;
};

// The stored form: values in the machine's byte order within a slot of a given length.
class cSettingImageReader
{
public:
    cSettingImageReader(const UBYTE* image, UWORD& offset, size_t length);

    UBYTE Byte();
    UWORD Word();
    bool Flag();
    bool AnyFlag() { return Byte() != 0; }
    bool Bytes(UBYTE* bytes, int count);
    bool Complete();

private:
    bool Take(int count);

    const UBYTE* mImage;
    UWORD& mOffset;
    size_t mLength;
    bool mShort = false;
    bool mReported = false;
};

class cSettingImageWriter
{
public:
    cSettingImageWriter(UBYTE* image, UWORD& offset, size_t length);

    void Byte(UBYTE value);
    void Word(UWORD value);
    void Flag(bool value) { Byte(value ? 1 : 0); }
    void Bytes(const UBYTE* bytes, int count);

private:
    bool Take(int count);

    UBYTE* mImage;
    UWORD& mOffset;
    size_t mLength;
    bool mReported = false;
};
