#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/DynamicsProgramDefines.h"
#include "QRVCommon/TouchScreen/Patching/AudioPatchTask.h"
#include "QRVCommon/TouchScreen/Patching/AudioPointParent.h"

#include <QList>
#include <QObject>

#include <array>

class cAudioReceivePoint;
class cAudioSendPoint;
class cAudioSendReceivePointManager;

// One of the rack's 64 Tessa dynamics units as the touch screen sees it. It mirrors the rack
// unit's type, side chain and status warnings and the in/bypass state of the insert that feeds
// it, turning each change into a signal; it tells the editor's controls what to link each of
// the unit's 60 parameters to; and, as the owner of the unit's input and output, it undoes any
// patch that is not a complete insert (a stereo insert taking a whole even/odd pair).
class cDynamicsUnitClient : public QObject, public cNetObject, public cAudioReceivePointParent,
                            public cAudioSendPointParent
{
    Q_OBJECT

public:
    class cDyncCCIntermediate;

    static constexpr UBYTE kNumberOfDynamicsUnits = 64;
    static constexpr UWORD kNumberOfParameters = 6;
    static constexpr UWORD kDynamicsTypeMethod = 0x1001;
    static constexpr UWORD kSideChainMethod = 0x1002;
    static constexpr UWORD kInsertInMethod = 0x1003;
    static constexpr UWORD kResetMethod = 0x1004;
    static constexpr UWORD kStatusWarningMethod = 0x1005;
    static constexpr UWORD kPointValueBaseMethod = 0x1006;
    static constexpr UWORD kPointRangeBaseMethod = 0x1042;
    static constexpr UWORD kSideChainRecordLength = 18;
    static constexpr UBYTE kNumberOfSideChainFlags = 16;
    // Host name of at most 16 characters and "/".
    static constexpr int kHostNameSize = 18;
    // Room for a host prefix and the longest object name.
    static constexpr int kLinkNameSize = 128;

    cDynamicsUnitClient(UBYTE index, const char* name, cAudioSendReceivePointManager* manager);
    // Named as the rack names its clients: "Dynamics Unit Client NN".
    cDynamicsUnitClient(UBYTE index, cAudioSendReceivePointManager* manager);
    ~cDynamicsUnitClient() override;

    UBYTE GetUnitNumber() const { return mDynamicsUnit; }
    cDynamicsUnitClient* GetPairedUnit() const { return mPairedUnit; }
    eDynamicsType GetDynamicsType() const { return mDynamicsType; }
    bool GetSideChainSetting(UBYTE flag) const { return flag < kNumberOfSideChainFlags && mSideChainSettings[flag]; }
    sChannelStripKey GetSideChainSource() const { return mSideChainSource; }
    bool IsInsertIn() const { return mInsertIn; }
    bool IsTargetHostNameSet() const { return mTargetHostNameSet; }
    const QList<sParameterLinkingCommand>& GetInsertInLinks() const { return mInsertInLinks; }

    void SetPairedUnit(cDynamicsUnitClient* unit);
    void SetTargetHostNameAndLink(const char* hostName);

    // Changes made on the touch screen go to the client itself and, from there, to the rack, so
    // the forms see their own change through the same signal as the rack's.
    void UISetDynamicsType(eDynamicsType type);
    void UpdateDynamicsType(eDynamicsType type);
    void SetSideChainChannel(const bool mbcSelfKeyed[4], const bool dynEQSelfKeyed[4], const bool mbcWide[4],
                             const bool dynEQWide[4], const sChannelStripKey& source);
    // An 18-byte record; a shorter one is traced and changes nothing.
    void SetSideChainSource(const cKVNetMessage& message);
    // One byte, the insert's bypass flag; an empty message is traced and changes nothing.
    void SetInsertIn(const cKVNetMessage& message);
    virtual void ResetUnit();

    void SetCCName(char* out) const;
    void GetCCNameToLinkTo(char* out, UWORD point);
    UWORD GetCCValueParamToLinkTo(UWORD point) const;
    UWORD GetCCRangeParamToLinkTo(UWORD point) const;
    void CreateCCIntermediate(UWORD point);
    bool HasCCIntermediate(UWORD point) const { return point < NUMBER_OF_PELMO_PARAM_POINTS && mCCIntermediates[point] != nullptr; }

    void EntrypointMessage(cKVNetMessage& message) override;

    void MixerConfigurationChanged(bool showRestore);
    void InputConfigurationChanged();
    void PrintSendReceivePoints() const;

    // Patching.
    void ClaimParentage();
    cAudioReceivePoint* GetAudioReceivePoint(UBYTE index) const;
    cAudioReceivePoint* GetFirstAudioReceivePoint() const;
    cAudioSendPoint* GetSendPointForFirstAudioReceivePoint() const;
    sAudioSource GetAudioSourceForFirstAudioReceivePoint() const;
    cAudioSendPoint* GetAudioSendPoint() const;
    cAudioReceivePoint* GetReceivePointForAudioSendPoint() const;
    sAudioTarget GetAudioTargetForAudioSendPoint() const;
    QList<sASRPMTask> CreateFullyUnassignTasks() const;
    void FullyUnassign();
    void ValidateAllChanges();

    void ReceivePointUpdated() override;
    void ValidateReceivePointChanges() override;
    void SendPointUpdated() override;
    void ValidateSendPointChanges() override;

    void RemoveInsertInLinks();
    void DropInsertInLinks();
    void CreateInsertInAssignment();
    sParameterLinkingCommand CreateInsertLinkingCommand(const char* intermediateName) const;

Q_SIGNALS:
    void NetworkSelectedSource();
    void InsertIn(bool In);
    void SetStatusWarning();
    void DynamicsTypeChanged();

private:
    // Posts a message of the given payload to the client itself.
    void PostToSelf(UWORD method, const UBYTE* payload, UWORD length);

    UBYTE mDynamicsUnit;
    cAudioSendReceivePointManager* mPointManager;
    cDynamicsUnitClient* mPairedUnit = nullptr;
    char mTargetHostName[kHostNameSize] = {};
    bool mTargetHostNameSet = false;
    std::array<cDyncCCIntermediate*, NUMBER_OF_PELMO_PARAM_POINTS> mCCIntermediates{};
    eDynamicsType mDynamicsType = DYNAMICS_TYPE_MBC_4_BAND;
    bool mSideChainSettings[kNumberOfSideChainFlags] = {true, true, true, true, true, true, true, true};
    sChannelStripKey mSideChainSource;
    QList<sParameterLinkingCommand> mInsertInLinks;
    bool mInsertIn = false;
};
