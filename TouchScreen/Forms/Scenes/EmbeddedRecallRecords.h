#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QByteArray>
#include <QString>

#include <functional>

class cKVNetMessage;
class cSceneData;
class cStageBoxScene;

// One embedded recall as a scene's data holds it: when the scene is recalled, recall scene mScene
// (0-based) of unit mUnitName after mDelay / 256 seconds. "Local Unit" names the unit that holds
// the scene.
struct sEmbeddedRecallEntry
{
    UWORD mScene = 0;
    UWORD mDelay = 0;
    // At most 16 bytes, local 8-bit text.
    QByteArray mUnitName;
};

// Reads the "Embedded Scene Recall" records of a scene's data, which come from the rack or from
// another unit of the network: every length and count is checked against the data before it is
// used, and a record that cannot be read is reported, never guessed at.
class cEmbeddedRecallRecords
{
public:
    static constexpr const char* kObjectName = "Embedded Scene Recall";
    static constexpr const char* kLocalUnitName = "Local Unit";
    static constexpr UBYTE kVersion = 1;
    static constexpr int kMaxUnitNameLength = 16;
    // Version, scene and delay come before the name.
    static constexpr UWORD kFixedLength = 5;

    enum eWalkResult {
        WALK_COMPLETE,
        // The visitor asked to stop.
        WALK_STOPPED,
        // A record of another version, or one too short for its fields.
        WALK_UNREADABLE_RECORD,
        // The data's records do not fit the data: nothing after the damage can be found.
        WALK_DAMAGED_DATA,
    };
    // False stops the walk.
    using tVisitor = std::function<bool(const sEmbeddedRecallEntry& entry)>;

    // Visits the entries in data order. An unreadable record is traced and, with
    // stopAtUnreadable, ends the walk; otherwise it is passed over like any other object's record.
    static eWalkResult Walk(const cSceneData& data, const tVisitor& visit, bool stopAtUnreadable);

    // The entry of one record's status; false (with a trace) for another version or a status
    // shorter than its fixed fields. A name without a NUL is cut at the status end or 16 bytes.
    // The loop search names its own trace for another version: it reads the record to search on.
    static bool ReadEntry(const UBYTE* status, UWORD length, sEmbeddedRecallEntry& entry, bool searching = false);

    // "1m 30.5s", "2.5s": whole minutes from one minute on, then the rest in tenths of seconds.
    static QString DelayText(UWORD delay);
    // "Rack2 - Scene 5 - Delay 1m 30.5s".
    static QString RowText(const sEmbeddedRecallEntry& entry);
};

// Takes the answers a scene manager sends to a get-scene request, in order: the header, the eight
// parts of the rack recall filter, the data length, then the data in chunks. Shared by everything
// that reads a whole scene from a rack of this family, local or on the network.
class cSceneDownloadReceiver
{
public:
    enum eStep {
        STEP_MORE,
        STEP_DONE,
        // The answer cannot belong to a scene (a short header or filter, a length beyond the
        // scene's buffer, data past the announced length): the scene is reset.
        STEP_REFUSED,
    };

    void Start();
    // One M_REPLY_OK of the series.
    eStep Take(const cKVNetMessage& message, cStageBoxScene& scene);
    // Counts one answer of the header or filter part without reading it.
    void Pass();

    int GetReplyCount() const { return mReplies; }
    ULONG GetBytesReceived() const { return mBytesReceived; }

private:
    static constexpr int kFirstDataReply = 10;

    eStep Refuse(cStageBoxScene& scene, const char* what);

    // Counted without wrapping: a peer sending tiny chunks must never bring the count back to the
    // header.
    int mReplies = 0;
    ULONG mBytesReceived = 0;
};
