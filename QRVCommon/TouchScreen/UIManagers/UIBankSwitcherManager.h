#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/NetObject.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"

#include <QList>
#include <QMap>
#include <QObject>

#include <array>
#include <atomic>
#include <mutex>
#include <vector>

// The strip keys of one bank for its six layers: what the user assigned, what the surface shows
// (a frozen strip keeps its channel) or what a spill puts there.
class cChannelStripAssignments
{
public:
    static constexpr UBYTE kNumberOfLayers = 6;

    cChannelStripAssignments(eBank bank, UBYTE numberOfStrips);
    virtual ~cChannelStripAssignments() = default;

    eBank GetBank() const { return mBank; }
    UBYTE GetNumberOfStrips() const { return mNumberOfStrips; }
    // Out of range: traced, and the key of type 0, number 0.
    const sChannelStripKey& GetChannelStripKey(UBYTE layer, UBYTE strip) const;
    // Out of range: traced, nothing stored.
    void SetChannelStripKey(UBYTE layer, UBYTE strip, const sChannelStripKey& key);

private:
    sChannelStripKey mFallback;
    eBank mBank;
    UBYTE mNumberOfStrips;
    std::array<std::vector<sChannelStripKey>, kNumberOfLayers> mLayers;
};

class cBankConfigurationChangeListener;

// The touch screen's mirror of the surface's fader banks: per bank, layer and strip the assigned,
// the visible and the spill key, the layer links of the three banks, and the surface's layer,
// home and spill state. Strip assignment tasks are applied at once, told to the other listeners
// and sent to the surface's bank switcher of each changed bank on the next tick; the surface's
// changes arrive as parameter changes.
//
// Threads: tasks and readers on the main thread, messages and ticks on the syscall thread. The
// assignments mutex is taken before the network mutex; listeners are called with no lock held.
// Signals are emitted on the thread of the change.
class cUIBankSwitcherManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "UI Bank Switcher Manager";
    static constexpr const char* kSurfaceManagerName = "Bank Switcher Manager";
    static constexpr const char* kHomeSwitchName = "Control Surface Home Switch";
    static constexpr UWORD kNumberOfParameters = 24;
    static constexpr UWORD P_LAYER_LINKS = 0x1003;
    static constexpr UWORD P_NO_SENDS_ON_FADERS = 0x1004;
    static constexpr UWORD P_HOME = 0x100E;

    struct sUIStripAssignmentEvent
    {
        eBank mBank = BANK_LEFT;
        UBYTE mLayer = 0;
        UBYTE mStrip = 0;
        sChannelStripKey mKey;
    };

    // The banks and their strips come from the hardware given, or else from the surface
    // discovery object's.
    explicit cUIBankSwitcherManager(const cSurfaceHardwareDiscoveryBase* hardware = nullptr,
                                    const char* name = kObjectName);
    ~cUIBankSwitcherManager() override;

    // Has the UI manager holder make the one client when the initial enquiry completes.
    static void InstallInUIManagerHolder();

    // The per-bank parameters; a bank of 3 or more answers bank 0's.
    static UWORD GetBankStripSettingsParameter(eBank bank) { return PerBank(0x1000, bank); }
    static UWORD GetBankStripSettingsWithFreezeParameter(eBank bank) { return PerBank(0x1005, bank); }
    static UWORD GetBankLayerParameter(eBank bank) { return PerBank(0x1008, bank); }
    static UWORD GetBankLayerPressedParameter(eBank bank) { return PerBank(0x100B, bank); }
    static UWORD GetBankLayerDeselectedParameter(eBank bank) { return PerBank(0x100F, bank); }
    static UWORD GetBankSpiltParameter(eBank bank) { return PerBank(0x1012, bank); }
    static UWORD GetBankStripSpillSettingsParameter(eBank bank) { return PerBank(0x1015, bank); }

    sChannelStripKey GetAssignedChannelStripKey(eBank bank, UBYTE layer, UBYTE strip) const;
    // A strip the bank does not have shows strip type none.
    sChannelStripKey GetVisibleChannelStripKey(eBank bank, UBYTE layer, UBYTE strip) const;
    QList<sChannelStripKey> GetAssignedChannelStripKeys(eBank bank, UBYTE layer) const;
    QList<QList<sChannelStripKey>> GetAssignedChannelStripKeys(eBank bank) const;
    QList<sChannelStripKey> GetVisibleChannelStripKeys(eBank bank, UBYTE layer) const;
    QList<sChannelStripKey> GetSpillChannelStripKeys(eBank bank, UBYTE layer) const;
    bool GetBankSpilt(eBank bank) const;
    bool GetBankLayerLinked(UBYTE bank) const;
    bool GetBankLayerDeselected(eBank bank) const;
    bool GetNoSendsOnFaders() const { return mNoSendsOnFaders; }
    // The bank's position in the surface's bank list; -1 with a trace for a bank not in it.
    int GetBankIndexForBank(eBank bank) const;
    // The banks it mirrors, left to right, and their strips (0 for a bank not in the list); fixed
    // from construction, so readable on any thread.
    const std::vector<eBank>& GetBankList() const { return mBanks; }
    UBYTE GetNumberOfStripsForBank(eBank bank) const
    {
        const int index = mBankIndex.value(bank, -1);
        return index >= 0 ? mAssigned[size_t(index)].GetNumberOfStrips() : UBYTE(0);
    }

    // Applies the events and tells every listener but the caller; answers the events that undo
    // them.
    QList<sUIStripAssignmentEvent> PerformStripAssignTasks(const QList<sUIStripAssignmentEvent>& events,
                                                           cBankConfigurationChangeListener* caller);
    QList<sUIStripAssignmentEvent> PerformStripAssignTask(const sUIStripAssignmentEvent& event,
                                                          cBankConfigurationChangeListener* caller);
    // Banks 0 to 2; told at once, sent on the next tick.
    void SetBankLayerLinked(UBYTE bank, bool linked);

    // The surface's visible and spill keys of one layer, its spilt flag and current layer, as its
    // messages bring them (also the way a test stands in for the surface). A list whose length is
    // not the bank's number of strips is refused with a trace.
    void SetVisibleChannelStripKeys(eBank bank, UBYTE layer, const QList<sChannelStripKey>& keys);
    void SetSpillChannelStripKeys(eBank bank, UBYTE layer, const QList<sChannelStripKey>& keys);
    void SetBankSpilt(eBank bank, bool spilt);
    void SetLayer(eBank bank, UBYTE layer) { Q_EMIT BankSwitcherLayerChange(bank, layer); }

    void ListenToBankConfigurationChanges(cBankConfigurationChangeListener* listener);
    void StopListeningToBankConfigurationChanges(cBankConfigurationChangeListener* listener);

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

public Q_SLOTS:
    void ChangeBankSwitcherLayerIfNotSpilt(eBank Bank, UBYTE Layer);
    void NewNoSendsOnFadersSlot(bool NoSendsOnFaders);

Q_SIGNALS:
    void LayerLinkChanged(UBYTE BankIndex, bool LayerLink);
    void VisibleChannelStripsAssignmentsChanged();
    void BankSwitcherLayerChange(eBank Bank, UBYTE Layer);
    void BankSwitcherLayerPressed(eBank Bank, UBYTE Layer, bool BankIsSpilt);
    void HomePressed(UBYTE Pressed);
    void NewNoSendsOnFaders(bool NoSendsOnFaders);
    void NoSendsOnFadersChanged();
    void BankSpiltChanged(eBank Bank);
    void BankSpillConfigurationChanged(eBank Bank);

private:
    enum class eKind { ASSIGNED, VISIBLE, SPILL };

    static UWORD PerBank(UWORD base, eBank bank) { return UWORD(base + (ULONG(bank) < NUMBER_OF_BANKS ? ULONG(bank) : 0UL)); }
    // The bank a per-bank parameter names, or false when the method is not of that block.
    static bool BankOf(UWORD method, UWORD base, eBank& bank);
    void CreateStaticAssignments(const cSurfaceHardwareDiscoveryBase& hardware);
    const std::vector<cChannelStripAssignments>& Kind(eKind kind) const;
    std::vector<cChannelStripAssignments>& Kind(eKind kind);
    // The bank's assignments of a kind, null for a bank not in the list (traced).
    const cChannelStripAssignments* Assignments(eKind kind, eBank bank) const;
    QList<sChannelStripKey> Keys(eKind kind, eBank bank, UBYTE layer) const;
    // Reads a whole bank's keys, layer by layer; answers the events of the keys that changed.
    std::vector<sUIStripAssignmentEvent> ReadStripSettings(eKind kind, eBank bank, const cKVNetMessage& message);
    void StripSettingsMessage(const cKVNetMessage& message, eBank bank);
    void VisibleSettingsMessage(const cKVNetMessage& message, eBank bank);
    void SpillSettingsMessage(const cKVNetMessage& message, eBank bank);
    void LayerLinksMessage(const cKVNetMessage& message);
    void SendStripSettings(size_t position);
    void SendLayerLinks();
    void Tell(const QList<sUIStripAssignmentEvent>& events, cBankConfigurationChangeListener* except);

    std::mutex mNetworkMutex;
    std::atomic<bool> mWaiting{false};
    mutable std::mutex mAssignmentsMutex;
    mutable std::mutex mLayerLinkMutex;
    std::mutex mListenerMutex;
    QMap<eBank, int> mBankIndex;
    std::vector<eBank> mBanks;
    std::vector<bool> mSendMarks;
    bool mLayerLinksWaiting = false;
    std::vector<cChannelStripAssignments> mAssigned;
    std::vector<cChannelStripAssignments> mVisible;
    std::vector<cChannelStripAssignments> mSpill;
    QList<cBankConfigurationChangeListener*> mListeners;
    std::array<bool, NUMBER_OF_BANKS> mLayerLinks{};
    QMap<eBank, bool> mLayerDeselected;
    bool mNoSendsOnFaders = false;
    std::array<bool, NUMBER_OF_BANKS> mSpilt{};
};

// Declared beside the type, so every source that carries it (or a list of it) sees one declaration.
Q_DECLARE_METATYPE(cUIBankSwitcherManager::sUIStripAssignmentEvent)

// Told of every strip assignment applied by someone else.
class cBankConfigurationChangeListener
{
public:
    virtual ~cBankConfigurationChangeListener() = default;
    virtual void BankConfigurationChanged(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> events) = 0;
};
