#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"

#include <QDir>

#include <array>
#include <string>

class cStageBoxDiscoveryObjectBase;

// Gain tracking of every input and mix bus in a show, mirrored from parameter 0x1003 of the rack's
// digital attenuators and kept in "GainTracking/GainTracking.dat": "1", the 128 inputs, the 64 mix
// numbers (a bus not linked reads "false"). The mixes are linked for the rack's mixer
// configuration and linked again whenever it changes (the refit); a restore that comes while the
// new values are still arriving is held until they are all in, so that it reaches the rebuilt
// channels. A show without the file, or of another version, turns gain tracking off everywhere.
class cGainTrackingArchiverRestorer final : public cArchiverRestorerBase, public cNetObject
{
public:
    enum RestorerCurrentState {
        NotInitialised = 0,
        InputChannelComplete = 1,
        MixChannelComplete = 2,
        WaitingForValues = 3,
        Complete = 4,
        Archiving = 5,
        Restoring = 6,
    };

    static constexpr const char* kObjectName = "Gain Tracking Archiver Restorer";
    static constexpr int kInputs = 128;
    static constexpr int kMixes = 64;
    static constexpr UWORD kFirstInputParameter = 0x1000;
    static constexpr UWORD kFirstMixParameter = 0x1080;
    static constexpr UWORD kHolderParameter = 0x1003;

    explicit cGainTrackingArchiverRestorer(cStageBoxDiscoveryObjectBase& rackDiscovery);
    ~cGainTrackingArchiverRestorer() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    // The rack reported a mixer configuration: links the mixes again when it changed.
    void NewMixerConfiguration() override;
    void Archive(const QDir& directory) override;
    void Restore(const QDir& directory, UBYTE version) override;
    bool GetRestoreComplete() const override { return mState == Complete && !mRestorePending; }
    bool GetArchiveFailed() const override { return mArchiveFailed; }
    const char* GetMemberName() const override { return GetName(); }

    RestorerCurrentState GetState() const { return mState; }
    bool GetInputValue(int input) const { return mInputValues[size_t(input)]; }
    bool GetMixValue(int mix) const { return mMixValues[size_t(mix)]; }
    bool IsMixLinked(int mix) const { return !mMixLinks[size_t(mix)].empty(); }
    int GetSkippedMixCount() const { return mSkippedMixCount; }

private:
    void CreateInputChannelAssignments();
    void CreateMixChannelAssignments(const sMixerConfigurationSettings& configuration);
    void RemoveMixChannelAssignments();
    bool CheckState(RestorerCurrentState which) const;
    void SetCurrentState(RestorerCurrentState state) { mState = state; }
    // None of the inputs' values has arrived.
    void ResetInputChannelCounters() { mInputReceived.fill(false); }
    // Before the mixes are linked again: none of their values has arrived, none is skipped.
    void ResetMixChannelCounters();
    void ResetMixChannelValues();
    void ValuesArrived();
    void PerformRestore();
    void InitialiseGainTracking();
    void InformOtherObjectsOfNewSetting(UBYTE value, UWORD parameter);

    cStageBoxDiscoveryObjectBase& mRackDiscovery;
    std::array<bool, kInputs> mInputValues{};
    std::array<bool, kInputs> mInputLinks{};
    // Which values have arrived while waiting, not how many: counted, a value the rack changes
    // twice would stand for one not yet in, and a held restore would run before its channel's
    // link and value, leaving that channel as it was.
    std::array<bool, kInputs> mInputReceived{};
    std::array<bool, kMixes> mMixValues{};
    // The holder's path where the mix number is linked, empty where it is not.
    std::array<std::string, kMixes> mMixLinks;
    std::array<bool, kMixes> mMixReceived{};
    RestorerCurrentState mState = NotInitialised;
    int mSkippedMixCount = 0;
    sMixerConfigurationSettings mMixerConfiguration{};
    QDir mRestoreDirectory;
    bool mRestorePending = false;
    bool mArchiveFailed = false;
};
