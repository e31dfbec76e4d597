#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/ChannelStripKey.h"
#include "StageBox/Core/MixEngine/ChannelGang.h"

#include <QList>
#include <QObject>

#include <atomic>
#include <mutex>

class cKVNetMessage;

// The touch screen's copy of one gang of the rack's "Channel Ganging": a net object whose one
// parameter (0x1000) is linked both ways, synchronised from the rack, to the gang's parameter
// 0x1000 + gang number. The screen changes the copy on the GUI thread; the next action tick sends
// the whole gang (one 30-byte message, however many changes came before it). Settings from the
// rack replace the copy on the syscall thread and are announced by ReceivedNewGangSettings, never
// sent back. Made and deleted under the messages-poll lock.
class cGangDriverQObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD kGangParameter = 0x1000;
    static constexpr UWORD kGangSettingsLength = 30;
    static constexpr int kMaximumMembers = sChannelGang::kNumberOfMembers;
    static constexpr UBYTE kEmptySlot = sChannelGang::kEmptyMember;
    static constexpr int kNumberOfAttributes = 13;

    cGangDriverQObject(UBYTE gangNumber, const char* name, QObject* parent);
    ~cGangDriverQObject() override;

    // Asks the system builder for the link to the rack's gang once more.
    void LinkToGangMaster();
    // The defaults: no strip type, every slot empty, only Fader and Mute set; not marked for sending.
    void ResetGangToDefaults();

    UBYTE GetGangNumber() const { return mGangNumber; }
    eChannelStripType GetChannelStripType() const { return mChannelStripType; }
    // One key for every used slot, in slot order (empty slots may sit between used ones).
    QList<sChannelStripKey> GetGangMembers() const;
    bool Contains(sChannelStripKey key) const;
    sChannelGang::sAttributes GetAttributes() const;

    // The screen's changes, sent on the next tick. The first key's type is the gang's; keys past
    // the 16th are dropped.
    void SetGangMembersAndInform(const QList<sChannelStripKey>& members);
    void SetGangAttributesAndInform(const sChannelGang::sAttributes& attributes);
    void SetGangAndInform(const QList<sChannelStripKey>& members, const sChannelGang::sAttributes& attributes);
    // Replaces the members without sending them.
    void SetGangMembers(const QList<sChannelStripKey>& members);
    // Sends the copy again on the next tick.
    void FlushSettingsToNetwork();
    void SendSettingsToGangMaster();
    // Stores the settings a gang settings message carries; a short message is refused.
    bool NewGangSettings(const cKVNetMessage& message);

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    // Whether a change waits for the next tick.
    bool IsDirty() const;
    // How many settings messages from the rack were stored, for a caller that waits for the first.
    int ReceivedSettingsCount() const { return mReceivedSettings.load(); }

    // The 13 flags by their index on the wire.
    static bool& AttributeAt(sChannelGang::sAttributes& attributes, int index);
    static bool AttributeAt(const sChannelGang::sAttributes& attributes, int index);
    static sChannelGang::sAttributes DefaultAttributes();
    // Whether any of the 13 flags differs.
    static bool AttributesDiffer(const sChannelGang::sAttributes& first, const sChannelGang::sAttributes& second);

Q_SIGNALS:
    // On the syscall thread, after settings from the rack were stored.
    void ReceivedNewGangSettings();

private:
    void StoreMembers(const QList<sChannelStripKey>& members);
    void MarkDirty();

    const UBYTE mGangNumber;
    eChannelStripType mChannelStripType = CST_NONE;
    UBYTE mMembers[kMaximumMembers];
    sChannelGang::sAttributes mAttributes;
    mutable std::mutex mSendMutex;
    bool mDirty = false;
    mutable std::mutex mDataMutex;
    std::atomic<int> mReceivedSettings{0};
};
