#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/ColourChangeListener.h"
#include "QRVCommon/LCDBacklightColours.h"
#include "QRVCommon/NameChangeListener.h"
#include "QRVCommon/TouchScreen/Channels/ChannelNameSource.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <mutex>
#include <vector>

// The touch screen's copy of every strip's name and LCD colour, linked both ways to the rack's
// name and colour managers (the surface's for the MIDI strips). A local change is applied and
// told to the listeners at once and sent on the next tick; a change from the network is applied,
// told and passed on to the other links, never sent back.
//
// Threads: tasks come from the main thread, messages and ticks from the syscall thread. The
// names mutex is taken before the names-to-network mutex and the name listener mutex (the colour
// side alike, never mixed); listeners are called with no lock held and may call back. Readers
// take no lock.
class cUINameColourManager : public QObject, public cNetObject, public cChannelNameSource
{
    Q_OBJECT

public:
    // The display colour of an LCD colour, from the UI utility above this layer; installed at
    // start-up. Without one every display colour is invalid.
    using tDisplayColour = QColor (*)(eLCDBacklightColours colour);
    static void SetDisplayColourLookup(tDisplayColour lookup);
    // The default colour of a strip type, from the same utility; installed at start-up. Without
    // one a strip's default colour is unlit.
    using tDefaultColour = eLCDBacklightColours (*)(eChannelStripType type);
    static void SetDefaultColourLookup(tDefaultColour lookup);

    static constexpr const char* kObjectName = "UI Name Colour Manager";
    static constexpr UWORD kNumberOfParameters = 1056;
    // Names travel as 8 bytes and a terminating zero.
    static constexpr int kNameLength = 8;

    struct sUINCMNameTask
    {
        sUINCMNameTask() = default;
        // The key's default name: its number plus one, or "NoName" where strips have no number.
        explicit sUINCMNameTask(const sChannelStripKey& key);
        sUINCMNameTask(const sChannelStripKey& key, const QString& name)
            : mKey(key)
            , mName(name)
        {
        }
        sChannelStripKey mKey;
        QString mName;
    };
    struct sUINCMColourTask
    {
        sUINCMColourTask() = default;
        // The default colour of the key's strip type.
        explicit sUINCMColourTask(const sChannelStripKey& key);
        sUINCMColourTask(const sChannelStripKey& key, eLCDBacklightColours colour)
            : mKey(key)
            , mColour(colour)
        {
        }
        sChannelStripKey mKey;
        eLCDBacklightColours mColour = LCD_BACKLIGHT_UNLIT;
    };
    struct sNameChangeEvent
    {
        cNameChangeListener* mListener;
        sChannelStripKey mKey;
        QString mName;
    };
    struct sColourChangeEvent
    {
        cColourChangeListener* mListener;
        sChannelStripKey mKey;
        eLCDBacklightColours mColour;
    };

    explicit cUINameColourManager(const char* name = kObjectName);
    ~cUINameColourManager() override;

    // Has the UI manager holder make the one client when the initial enquiry completes.
    static void InstallInUIManagerHolder();

    // Links every strip's name and colour to its owner (synchronised, so the owners' values
    // arrive as ordinary changes).
    void CreateAssignments();

    // The net object's name stays reachable beside the strips' names.
    using cNetObject::GetName;
    QString GetName(const sChannelStripKey& key) const override;
    QString GetName(eChannelStripType type, UBYTE number) const { return GetName(sChannelStripKey{type, number}); }
    eLCDBacklightColours GetLCDBacklightColour(const sChannelStripKey& key) const override;
    eLCDBacklightColours GetLCDBacklightColour(eChannelStripType type, UBYTE number) const
    {
        return GetLCDBacklightColour(sChannelStripKey{type, number});
    }
    // Every entry of one strip type, null for a type without entries.
    const QString* GetNames(eChannelStripType type) const;
    const eLCDBacklightColours* GetColours(eChannelStripType type) const;

    QColor GetQColor(const sChannelStripKey& key) const override { return DisplayColour(GetLCDBacklightColour(key)); }
    QColor DisplayColour(eLCDBacklightColours colour) const override;

    void SetName(const sChannelStripKey& key, const QString& name) override;
    void ResetName(const sChannelStripKey& key) override;
    void PerformNameTask(const sUINCMNameTask& task);
    void PerformNameTasks(const QList<sUINCMNameTask>& tasks);
    void SetColour(const sChannelStripKey& key, eLCDBacklightColours colour) override;
    void PerformColourTask(const sUINCMColourTask& task);
    void PerformColourTasks(const QList<sUINCMColourTask>& tasks);

    void ListenToNameChanges(cNameChangeListener* listener, const sChannelStripKey& key) override;
    void StopListeningToNameChanges(cNameChangeListener* listener, const sChannelStripKey& key) override;
    void ListenToColourChanged(cColourChangeListener* listener, const sChannelStripKey& key) override;
    void StopListeningToColourChanged(cColourChangeListener* listener, const sChannelStripKey& key) override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    // The own parameter of a key's name or colour, 0 for a key without an entry.
    static UWORD NameParameter(const sChannelStripKey& key);
    static UWORD ColourParameter(const sChannelStripKey& key);

private:
    // The side of the bookkeeping one kind of value uses; names and colours have one each.
    struct sSide
    {
        std::mutex mData;
        std::mutex mToNetwork;
        std::mutex mListeners;
        std::vector<sChannelStripKey> mChangedForUI;
        std::vector<sChannelStripKey> mChangedForNetwork;
        std::vector<sChannelStripKey> mToSend;
        bool mTrackingForUI = false;
        bool mTrackingForNetwork = false;
        // Read by the tick without the lock, to try it only when something waits.
        std::atomic<bool> mWaiting{false};
    };

    // The index of a key's entry, -1 for a key without one (mute groups, strip types 0 and 9,
    // numbers past the type's count).
    static int EntryIndex(const sChannelStripKey& key);
    // The entry a key reads: the right leg of a stereo input reads its left leg.
    int ReadIndex(const sChannelStripKey& key) const;
    bool IsStereoInputPair(UBYTE number) const;
    QString ReadName(const sChannelStripKey& key) const;
    eLCDBacklightColours ReadColour(const sChannelStripKey& key) const;

    static void Changed(sSide& side, const sChannelStripKey& key);
    // Names mutex held: records a changed name for the tracking lists.
    void ChangedName(const sChannelStripKey& key);
    static void QueueForNetwork(sSide& side);
    static std::vector<sChannelStripKey> TakeToSend(sSide& side);
    // The keys taken from the UI list, each stereo input's right leg added after its left.
    std::vector<sChannelStripKey> TakeChangedForUI(sSide& side, const char* notTracking);
    std::vector<sNameChangeEvent> CreateNameChangeEvents();
    std::vector<sColourChangeEvent> CreateColourChangeEvents();
    bool ActionNameTask(const sUINCMNameTask& task);
    bool ActionColourTask(const sUINCMColourTask& task);
    void NewName(const cKVNetMessage& message, const sChannelStripKey& key);
    void NewColour(const cKVNetMessage& message, const sChannelStripKey& key);
    void CreateNameMessage(const sChannelStripKey& key);
    void CreateColourMessage(const sChannelStripKey& key);
    static void Deliver(const std::vector<sNameChangeEvent>& events);
    static void Deliver(const std::vector<sColourChangeEvent>& events);

    // One entry per strip of every type with entries, in the order of the types; sized for the
    // largest system, so nothing is allocated when the configuration changes.
    std::vector<QString> mNameEntries;
    std::vector<eLCDBacklightColours> mColourEntries;
    std::vector<std::vector<cNameChangeListener*>> mNameListeners;
    std::vector<std::vector<cColourChangeListener*>> mColourListeners;
    sSide mNames;
    sSide mColours;
};
