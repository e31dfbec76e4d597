#pragma once

#include "KVNet/Core/SeekObject.h"
#include "TouchScreen/Forms/Scenes/EmbeddedRecallUnits.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

class cEmbeddedPatchRecallOwner;
struct sParameterLinkingCommand;

// The naming link: fetches the name of the scene (or patch) the popup's scene number points at,
// from the unit chosen in the popup, in that unit's own way. Racks of this family and units of
// kinds 1 and 3 are asked one name at a time; a unit of kind 2 sends all its 250 names and their
// order over two links. Every answer is outside bytes and is read within its length.
class cEmbeddedPatchRecallPatchNameInt : public cSeekObject
{
public:
    static constexpr int kTornelNames = 250;
    static constexpr UWORD kNamesParameter = 0x1000;
    static constexpr UWORD kOrderParameter = 0x1001;
    static constexpr UWORD kSceneHeader = 0x104;
    static constexpr UWORD kPellixGetPatch = 0x4005;
    static constexpr UWORD kPNXGetName = 0x103;
    static constexpr int kPellixNameLength = 8;
    static constexpr int kPNXNameLength = 14;
    static constexpr UWORD kNoScene = 0xFFFF;

    // Under the messages-poll lock.
    cEmbeddedPatchRecallPatchNameInt(const char* name, cEmbeddedPatchRecallOwner* owner, const QByteArray& unitName,
                                     eBoxType kind);
    ~cEmbeddedPatchRecallPatchNameInt() override;

    void ClearCurrentPatch();

    void ActionTick() override;
    void EntrypointMessage(cKVNetMessage& message) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;

    eBoxType GetBoxType() const { return mKind; }
    bool AllNamesReceived() const { return mAllNamesReceived; }

    // The answers of the three other kinds. False, with the outputs untouched, for a payload
    // too short for its fields; a name without its NUL is cut at its field.
    static bool ReadPellixPatchHeader(const cKVNetMessage& message, QString& name, UWORD& dataLength);
    static bool ReadPNXPatchName(const cKVNetMessage& message, QString& name);
    // Inserts the pairs at their positions; a count beyond the payload or a position beyond the
    // names held (or the 250 a unit has) is refused at that pair, keeping the pairs before it.
    static bool ReadTornelNames(const cKVNetMessage& message, QList<QString>& names);
    static bool ReadTornelOrder(const cKVNetMessage& message, std::array<UBYTE, kTornelNames>& order);

    // Kind 1's patch request and the first answer to it; any other kind is refused with a trace.
    void GetPatch(UWORD scene);
    void ExtractPatchHeader(const cKVNetMessage& message);

private:
    void CreateAssignments();
    void FindPatchManager();
    void SendName(const QString& name);
    static void CallBackFunction(sParameterLinkingCommand* command);

    cEmbeddedPatchRecallOwner* mOwner;
    UWORD mConnectionId = 0xFFFF;
    UWORD mHandle = 0xFFFF;
    bool mFound = false;
    bool mAllNamesReceived = false;
    bool mWaitingForPatch = false;
    bool mWaitingForSceneHeader = false;
    bool mWaitingForPatchName = false;
    UWORD mLastSceneHandled = kNoScene;
    int mReplies = 0;
    ULONG mBytesReceived = 0;
    ULONG mExpectedLength = 0;
    eBoxType mKind;
    QByteArray mUnitName;
    QList<QString> mNames;
    std::array<UBYTE, kTornelNames> mOrder{};
};
