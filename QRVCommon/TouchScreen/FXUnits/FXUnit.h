#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/Shows/LibraryKey.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnitType.h"
#include "QRVCommon/TouchScreen/Patching/AudioPatchTask.h"
#include "QRVCommon/TouchScreen/Patching/AudioPointParent.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <array>
#include <atomic>

class cAudioReceivePoint;
class cAudioSendPoint;
class cAudioSendReceivePointManager;

// The touch screen's mirror of one of the rack's sixteen FX units. As a net object ("FX Unit
// NN") it follows its rack "FX Manager NN": the DSP program loaded and its name, from which it
// takes the UI unit type that dresses the unit's screens. It names the object and parameters each
// front panel control links to. As the owner of the unit's two inputs (FX unit input targets 2n,
// 2n + 1) and two outputs (FX unit output sources 2n, 2n + 1) it keeps the unit's patching in one
// of its regular uses: a system FX fed from a mix and returning to its own FX return, or an
// insert in one channel or in two mono channels.
//
// Changes from the rack arrive on the syscall thread and patches on the thread that applies
// them; the signals are emitted there and reach GUI receivers queued.
class cFXUnit : public QObject, public cNetObject, public cAudioReceivePointParent, public cAudioSendPointParent
{
    Q_OBJECT
    Q_PROPERTY(bool IsFXReturnShort READ IsFXReturnShort)
    Q_PROPERTY(bool IsFXSendShort READ IsFXSendShort)

public:
    static constexpr UBYTE kNumberOfFXUnits = 16;
    static constexpr UWORD kNumberOfParameters = 5;
    static constexpr UWORD kProgramTypeMethod = 0x1000;
    static constexpr UWORD kProgramNameMethod = 0x1001;
    static constexpr UWORD kFXReturnIsShortMethod = 0x1002;
    static constexpr UWORD kFXSendIsShortMethod = 0x1003;
    static constexpr UWORD kFXIsInsertedMethod = 0x1004;
    // The FX manager's parameters n = 0 to 47: value and range.
    static constexpr UWORD kNumberOfFXParameters = 48;
    static constexpr UWORD kFXValueBaseMethod = 0x1002;
    static constexpr UWORD kFXRangeBaseMethod = 0x1032;
    static constexpr int kProgramNameLength = 19;
    // What GetFXCCNameToLinkTo and SetFXCCName write at most, with the NUL.
    static constexpr int kLinkNameSize = 41;

    // The relay of one FX parameter between the rack and every panel control of it, made when
    // the rack is addressed through a host name, so that the rack sees one link per parameter.
    class cFXCCIntermediate;

    cFXUnit(UBYTE number, const char* name, cAudioSendReceivePointManager* manager);
    // Only the tests make units this way, without a rack: named "FX Unit NN" from the number.
    cFXUnit(UBYTE number, cAudioSendReceivePointManager* manager);
    ~cFXUnit() override;

    // Links the unit to its FX manager: the program type one way, the name both ways.
    void CreateAssignments(const char* hostName);
    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void UpdateProgramType(eIFXDSPProgType programType);
    void UpdateProgramName(const char* name);
    // Gives the rack a new program name, cut to 19 characters, and takes it at once.
    void SendProgramName(QString name);
    sFXUnitType GetSFXUnitType() const;
    void PostMessage(UWORD method, bool value);
    void PrintSendReceivePoints() const;

    // Where the control of FX parameter n (0 to 47) links: the object (written into a buffer of
    // kLinkNameSize bytes) and its value and range parameters. Asked after CreateAssignments.
    void GetFXCCNameToLinkTo(char* out, UWORD n);
    UWORD GetFXCCValueParamToLinkTo(UWORD n) const;
    UWORD GetFXCCRangeParamToLinkTo(UWORD n) const;
    void CreateCCIntermediate(UWORD n);
    // The FX manager's path, "[host/]FX Manager NN".
    void SetFXCCName(char* out) const;

    // The unit type and the FX library class index of a stored FX library entry.
    static sFXUnitType GetFXUnitTypeFromLibrary(const sLibraryKey& key, const QList<QList<UBYTE>>& data);
    static UBYTE GetFXClassTypeIndex(const sLibraryKey& key, const QList<QList<UBYTE>>& data);

    UBYTE GetFXUnitNumber() const { return mFXUnitNumber; }
    eIFXDSPProgType GetIFXDSPProgType() const { return mIFXDSPProgType; }
    bool IsExpandedIO() const { return mIsExpandedIO; }
    QString GetProgramName() const;
    QString GetFirstReceivePointName() const { return mFirstReceivePointName; }
    QString GetSecondReceivePointName() const { return mSecondReceivePointName; }
    QString GetFirstSendPointName() const { return mFirstSendPointName; }
    bool IsFXSendShort() const { return mFXSendIsShort; }
    bool IsFXReturnShort() const { return mFXReturnIsShort; }
    bool IsFXInserted() const { return mFXIsInserted; }
    bool IsFXDualMonoInsert() const { return mFXIsDualMonoInsert; }

    // --- Patching ---
    // i is 0 or 1, else a trace and null; const for the read-only queries (the trace's function ends in const).
    cAudioReceivePoint* GetAudioReceivePoint(UBYTE i) const;
    cAudioSendPoint* GetAudioSendPoint(UBYTE i) const;
    cAudioReceivePoint* GetFirstAudioReceivePoint() const;
    cAudioSendPoint* GetFirstAudioSendPoint() const;
    cAudioSendPoint* GetSendPointForFirstAudioReceivePoint() const;
    sAudioSource GetAudioSourceForFirstAudioReceivePoint() const;
    // Null, and the null target, while output 0 feeds nothing.
    cAudioReceivePoint* GetReceivePointForFirstAudioSendPoint() const;
    sAudioTarget GetAudioTargetForFirstAudioSendPoint() const;
    bool CheckIfMultipleTargets() const;

    bool CheckIfFXSendIsShort() const;
    bool CheckIfFXReturnIsShort() const;
    bool CheckIfFXIsInserted() const;
    bool CheckIfFXIsDualMonoInsert() const;
    void ReCheckIfDualMonoInsert();

    void ReceivePointUpdated() override;
    void SendPointUpdated() override;
    void ValidateReceivePointChanges() override;
    void ValidateSendPointChanges() override;
    void ClaimParentage();

    // Task lists for the point manager's PerformTasks; they perform nothing themselves.
    QList<sASRPMTask> CreateStandardChannelInsertTasks(cChannel* channel, cChannel::eInsertPoint point) const;
    QList<sASRPMTask> CreateDualMonoChannelInsertTasks(cChannel* first, cChannel* second,
                                                       cChannel::eInsertPoint point) const;
    QList<sASRPMTask> CreateFullyUnassignTasks() const;
    using cAudioSendPointParent::CreateUnassignInsertReturnTasks;

    // Whether a source or target counts as stereo under the rack's current configuration.
    static bool TreatSourceAsStereo(const sAudioSource& source);
    static bool TreatTargetAsStereo(const sAudioTarget& target);
    static bool IsAudioSourceStereoMixSend(const sAudioSource& source);
    static cChannel::eInsertPoint GetInsertPointForAudioSourceType(eAudioSourceType type);
    static cChannel::eInsertPoint GetInsertPointForAudioTargetType(eAudioTargetType type);
    // Whether a unit may be fed from the point: a channel's, an FX unit's or a socket's.
    static bool IsSourceAvailable(const cAudioSendPoint* point);

Q_SIGNALS:
    void FXSendIsShort(bool IsShort);
    void FXReturnIsShort(bool IsShort);
    void FXIsDualMonoInsert(bool IsDualMonoInsert);
    void ReceivePointUpdated(cFXUnit* FXUnit);
    void SendPointUpdated(cFXUnit* FXUnit);
    void EFXUnitTypeChanged(cFXUnit* FXUnit);
    void IFXDSPProgTypeChanged(cFXUnit* FXUnit);
    void ExpandedIOTypeChanged(cFXUnit* FXUnit);
    void ProgramNameChanged(QString ProgramName);
    void FirstReceivePointNameChanged(QString ReceivePointName);
    void SecondReceivePointNameChanged(QString ReceivePointName);
    void FirstSendPointNameChanged(QString FirstSendPointName);

public Q_SLOTS:
    void FirstReceivePointsSendPointsParentBasedNameChanged(QString ReceivePointName);
    void SecondReceivePointsSendPointsParentBasedNameChanged(QString ReceivePointName);
    void FirstSendPointsFirstReceivePointsParentBasedNameChanged(QString SendPointName);

private:
    void ValidateAllChanges();
    QList<sASRPMTask> DualMonoInsertSendValidation(cChannel::eInsertPoint point) const;
    QList<sASRPMTask> DualMonoInsertReturnValidation(cChannel::eInsertPoint point) const;
    QList<sASRPMTask> FXShortReturnValidation() const;
    sAudioSource SourceOfInput(UBYTE i) const;
    void ConnectPointNames();

    UBYTE mFXUnitNumber;
    // Written on the syscall thread and read by GUI receivers of the queued signals.
    std::atomic<eIFXDSPProgType> mIFXDSPProgType{IFX_PROG_EMPTY_RACK};
    std::atomic<bool> mIsExpandedIO{false};
    mutable QMutex mProgramNameLock;
    QString mProgramName;
    QString mFirstReceivePointName;
    QString mSecondReceivePointName;
    QString mFirstSendPointName;
    cAudioSendReceivePointManager* mAudioSendReceivePointManager;
    cAudioReceivePoint* mFXReturnLeftReceivePoint = nullptr;
    cAudioReceivePoint* mFXReturnRightReceivePoint = nullptr;
    bool mFXSendIsShort = false;
    bool mFXReturnIsShort = false;
    bool mFXIsInserted = false;
    bool mFXIsDualMonoInsert = false;
    char mHostName[18] = {};
    bool mHasHostName = false;
    std::array<cFXCCIntermediate*, kNumberOfFXParameters> mCCIntermediates{};
};
