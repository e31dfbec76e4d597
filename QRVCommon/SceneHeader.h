#pragma once

#include "KVNet/Core/KVTypes.h"

class cKVNetMessage;
class QIODevice;

// What a scene is called and how it behaves, apart from its data: name, description, cross-fade
// time and four flags. Texts are held in fixed arrays: the message and file forms have room for
// 20 and 300 bytes and no more, so every setter cuts a longer text there.
class cSceneHeader
{
public:
    static constexpr int kMaxNameLength = 20;
    static constexpr int kMaxDescriptionLength = 300;
    static constexpr UWORD kKVNetMessageLength = 328;

    cSceneHeader();

    void Reset();

    const char* GetName() const { return mName; }
    const char* GetDescription() const { return mDescription; }
    // Both cut the text to the room the header has; null reads as empty.
    void SetName(const char* name);
    void SetDescription(const char* description);

    // Sets the message length to 328 and writes the payload: name (NUL-terminated) at 0,
    // description at 21, cross-fade time at 322, the four flags at 324 to 327.
    void CreateKVNetMessage(cKVNetMessage& message) const;
    // Reads the payload back. A payload shorter than 328 bytes is refused with a trace and the
    // header stays as it was.
    bool UnpackKVNetMessage(const cKVNetMessage& message);

    // The file form: a version byte, the 327 bytes of the fields, and the sentinel. Read gives
    // false, with a trace and the header unchanged, when the version is unknown or the device
    // ends inside the fields; a wrong sentinel is traced but the values read stay.
    void Write(QIODevice& device) const;
    bool Read(QIODevice& device);

    bool operator==(const cSceneHeader& other) const;
    bool operator!=(const cSceneHeader& other) const { return !(*this == other); }

    // In 1/256 s.
    UWORD mCrossFadeTime;
    // A locked scene refuses store, delete, rename and a new description and is left out of
    // scene updates.
    bool mLocked;
    // Set when the first object status is added; scene updates skip scenes without it.
    bool mExistsWithData;
    // The scene's recall filter has at least one flag set.
    bool mHasFilters;
    // The data holds at least one "Embedded Scene Recall" record.
    bool mHasEmbeddedRecalls;

private:
    char mName[kMaxNameLength + 1];
    char mDescription[kMaxDescriptionLength + 1];
};

QIODevice& operator<<(QIODevice& device, const cSceneHeader& header);
QIODevice& operator>>(QIODevice& device, cSceneHeader& header);
