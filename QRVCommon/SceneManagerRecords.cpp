// Edits of a scene's object records that the scene manager makes in place: what a store keeps,
// the removal of records by name, and the embedded recall records.

#include "QRVCommon/SceneManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Scene.h"
#include "QRVCommon/SceneData.h"

#include <cstring>

namespace {

const char* const kSceneRecordsEmbeddedSceneRecallName = "Embedded Scene Recall";
const char* const kSceneRecordsCustomMIDIName = "Scene Custom MIDI";

} // namespace

void cSceneManager::RemoveAllButPreserved(cSceneData& data)
{
    UBYTE* bytes = data.GetBuffer();
    ULONG kept = 0;
    ULONG offset = 0;
    sSceneObjectStatus record;
    while (true) {
        const ULONG recordOffset = offset;
        if (!data.GetNextObjectStatus(offset, record))
            break;
        if (std::strcmp(record.mName, kSceneRecordsEmbeddedSceneRecallName) != 0 && std::strcmp(record.mName, kSceneRecordsCustomMIDIName) != 0)
            continue;
        const ULONG recordLength = offset - recordOffset;
        std::memmove(bytes + kept, bytes + recordOffset, recordLength);
        kept += recordLength;
    }
    data.SetLength(kept);
}

bool cSceneManager::RemoveObjectRecords(cSceneData& data, const char* name)
{
    UBYTE* bytes = data.GetBuffer();
    ULONG kept = 0;
    ULONG offset = 0;
    bool removed = false;
    sSceneObjectStatus record;
    while (true) {
        const ULONG recordOffset = offset;
        if (!data.GetNextObjectStatus(offset, record))
            break;
        if (std::strcmp(record.mName, name) == 0) {
            removed = true;
            continue;
        }
        const ULONG recordLength = offset - recordOffset;
        if (kept != recordOffset)
            std::memmove(bytes + kept, bytes + recordOffset, recordLength);
        kept += recordLength;
    }
    if (removed)
        data.SetLength(kept);
    return removed;
}

void cSceneManager::RemoveEmbeddedSceneRecalls(cScene& scene)
{
    RemoveObjectRecords(scene.mData, kSceneRecordsEmbeddedSceneRecallName);
    scene.mHeader.mHasEmbeddedRecalls = false;
}

bool cSceneManager::RemoveEmbeddedSceneRecall(UWORD k, cSceneData& data)
{
    UBYTE* bytes = data.GetBuffer();
    ULONG offset = 0;
    UWORD seen = 0;
    bool removed = false;
    bool another = false;
    sSceneObjectStatus record;
    while (true) {
        const ULONG recordOffset = offset;
        if (!data.GetNextObjectStatus(offset, record))
            break;
        if (std::strcmp(record.mName, kSceneRecordsEmbeddedSceneRecallName) != 0)
            continue;
        if (removed || seen++ != k) {
            another = true;
            continue;
        }
        const ULONG recordLength = offset - recordOffset;
        std::memmove(bytes + recordOffset, bytes + offset, data.GetLength() - offset);
        data.SetLength(data.GetLength() - recordLength);
        offset = recordOffset;
        removed = true;
    }
    if (!removed) {
        DebugErrTrace(TRACE_HERE, "Ask to remove embedded recall that doesn't exist - EmbeddedRecallNumber = %d", int(k));
        return false;
    }
    return another;
}

bool cSceneManager::FindObjectStatus(const cSceneData& data, const char* name, const UBYTE*& status, UWORD& length)
{
    ULONG offset = 0;
    sSceneObjectStatus record;
    while (data.GetNextObjectStatus(offset, record)) {
        if (std::strcmp(record.mName, name) == 0) {
            status = record.mStatus;
            length = record.mStatusLength;
            return true;
        }
    }
    return false;
}
