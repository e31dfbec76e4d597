#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/NetObject.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/LCDBacklightColours.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <array>
#include <mutex>

class cChannel;
class cChannelManager;

// The touch screen's copy of one of the rack's source selectors ("Source Select Controller
// 01" ... "20"): the mix output it drives and its 20 source slots (channel, name, colour,
// on-level), linked parameter by parameter both ways. The UI's requests are posted to the
// client itself and applied in the message thread, where the slot list is kept free of gaps
// (and, for an aux output, of auxes and mains) before it goes to the rack.
class cSourceSelectorClient : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UBYTE kNumberOfSlots = 20;
    static constexpr UBYTE kNameLength = 8;
    static constexpr UWORD kNumberOfParameters = 67;
    static constexpr UWORD kSourcesMethod = 0x1000;
    static constexpr UWORD kOutputMethod = 0x1001;
    static constexpr UWORD kOnLevelBase = 0x1002;
    // An on level's range in the gain scale: -20 dB to +10 dB.
    static constexpr UWORD kOnLevelLowest = 0x6C00;
    static constexpr UWORD kOnLevelHighest = 0x8A00;
    static constexpr UWORD kNameBase = 0x1016;
    static constexpr UWORD kColourBase = 0x102A;
    static constexpr UWORD kFadeInTimeMethod = 0x103E;
    static constexpr UWORD kFadeOutTimeMethod = 0x103F;
    static constexpr UWORD kSetOutputRequest = 0x1040;
    static constexpr UWORD kSetSourceRequest = 0x1041;
    static constexpr UWORD kSwapSourcesRequest = 0x1042;
    static constexpr const char* kRackObjectFormat = "Source Select Controller %02d";

    // The channel manager names the output; without one the output reads as not configured.
    cSourceSelectorClient(UBYTE index, const char* objectName, cChannelManager* channels = nullptr);
    ~cSourceSelectorClient() override;

    UBYTE GetIndex() const { return mIndex; }
    sChannelStripKey GetOutputChannelStripKey() const;
    QString GetOutputDescription() const;
    sChannelStripKey GetSourceChannelStripKey(UBYTE slot) const;
    QString GetSourceChannelName(UBYTE slot) const;
    eLCDBacklightColours GetSourceChannelColour(UBYTE slot) const;
    GAIN GetSourceOnLevel(UBYTE slot) const;

    // Requests, applied in the message thread.
    void UISetOutputChannelStripKey(const sChannelStripKey& key);
    void UISetSourceChannelStripKey(UBYTE slot, const sChannelStripKey& key, bool takeNameAndColour);
    void UISwapSourceChannelStripKey(UBYTE slotA, UBYTE slotB);
    void UISetSourceChannelName(UBYTE slot, const QString& name);
    void UISetSourceChannelColour(UBYTE slot, eLCDBacklightColours colour);

    // Whether the key may go into a slot under the current output.
    bool CanSetSourceChannelStripKey(const sChannelStripKey& key) const;
    // Whether a slot holds an aux or the main, which an aux output may not take.
    bool InvalidChannelsPresent() const;
    void NewMixerConfiguration();
    void SetOuputDescriptionKey();

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Links every shared parameter both ways to the rack's controller; once, at set-up.
    void CreateAssignments();

Q_SIGNALS:
    void SourcesChanged(UBYTE Index);
    void OutputChanged(UBYTE Index, sChannelStripKey Key);
    void OutputDescriptionChanged(UBYTE Index, QString Description);
    void SourcesOnLevelChanged(UBYTE Index, UBYTE Slot);
    void SourcesChannelNameChanged(UBYTE Index, UBYTE Slot);
    void SourcesChannelColourChanged(UBYTE Index, UBYTE Slot);

public Q_SLOTS:
    void SetOuputDescription();

private:
    struct sSlot
    {
        sChannelStripKey mKey;
        std::array<char, kNameLength + 1> mName{};
        eLCDBacklightColours mColour = eLCDBacklightColours(0);
    };

    static bool IsAux(eChannelStripType type) { return type == CST_MONO_AUX || type == CST_STEREO_AUX; }
    static bool IsRefusedByAux(eChannelStripType type) { return IsAux(type) || type == CST_MAIN; }
    static void CopyName(std::array<char, kNameLength + 1>& name, const char* text);

    void PostRequest(UWORD method, const UBYTE* bytes, UWORD length);
    bool CheckSlot(int slot) const;
    // The slot a new source goes to: the first of the run of empty slots the requested one is in.
    UBYTE AdjustSlot(UBYTE slot) const;
    // These three run with the slots mutex held. Exchanges everything two slots hold.
    void Swap(UBYTE a, UBYTE b);
    // An empty slot with a used one somewhere after it, or 20.
    UBYTE FindIndexOfFirstUnusedGap() const;
    // Moves every gap to the end; answers the first gap found, or 20.
    UBYTE CollapseIfRequired();

    // A value from the rack (or the client's own request) for one slot or the output; each
    // signals only a change.
    void StoreOnLevelFromNetwork(UBYTE slot, GAIN level);
    void StoreChannelNameFromNetwork(UBYTE slot, const char* text);
    void StoreChannelColourFromNetwork(UBYTE slot, eLCDBacklightColours colour);
    // Stores a new output and signals it; answers whether the output just became an aux.
    bool SetOutputKey(const sChannelStripKey& key);

    void SetOutputFromUI(cKVNetMessage& message);
    void SetSourceFromUI(const cKVNetMessage& message);
    void SwapFromUI(const cKVNetMessage& message);
    void TrimAllInvalidChannels();
    void StoreSources(const cKVNetMessage& message);
    void InformAllOfSourceChannelAssignments();
    void InformAllOfSourceChannelDataChanges(UBYTE slot);
    void InformSlotsFrom(UBYTE first);

    const UBYTE mIndex;
    cChannelManager* mChannels;

    mutable std::mutex mOutputMutex;
    sChannelStripKey mOutput;

    mutable std::mutex mSlotsMutex;
    std::array<sSlot, kNumberOfSlots> mSlots;
    // Written and read in the message thread and read by the UI without a lock, as 16-bit words.
    std::array<std::atomic<GAIN>, kNumberOfSlots> mOnLevels{};
    std::atomic<UWORD> mFadeInTime{0};
    std::atomic<UWORD> mFadeOutTime{0};

    mutable std::mutex mDescriptionMutex;
    QString mOutputDescription;
    cChannel* mFollowedChannel = nullptr;
    QMetaObject::Connection mFollowedConnection;
};
