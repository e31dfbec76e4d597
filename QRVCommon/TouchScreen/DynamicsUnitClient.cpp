#include "QRVCommon/TouchScreen/DynamicsUnitClient.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/DynamicsCCIntermediate.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"

#include <QByteArray>

#include <cstdio>
#include <cstring>

namespace {

constexpr ULONG kUnitInputTarget = 37;
constexpr ULONG kUnitOutputSource = 39;

sParameterLinkingCommand MakeLink(const char* sourcePath, UWORD sourceParam, const char* destinationPath,
                                  UWORD destinationParam, bool sync, bool bidirectional)
{
    sParameterLinkingCommand command;
    command.mSourceParam = sourceParam;
    command.mDestParam = destinationParam;
    command.SetSourcePath(sourcePath);
    command.SetDestinationPath(destinationPath);
    command.mSync = sync ? 1 : 0;
    command.mRemove = 0;
    command.mDataGram = 0;
    command.mBidirect = bidirectional ? 1 : 0;
    return command;
}

void Queue(const sParameterLinkingCommand& command)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder to link %s to %s", command.mSourcePath, command.mDestinationPath);
        return;
    }
    builder->AddLinkCommandToList(command, command.mBidirect != 0);
}

const cStageBoxDiscoveryObject* Rack()
{
    const cDiscovery* discovery = cDiscovery::Instance();
    return discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
}

const char* RackPrefix()
{
    const cStageBoxDiscoveryObject* rack = Rack();
    return rack != nullptr ? rack->GetUnitPrefix() : "";
}

bool IsInputPairStereo(UWORD input)
{
    const cStageBoxDiscoveryObject* rack = Rack();
    const int pair = input / 2;
    return rack != nullptr && pair < NUMBER_OF_INPUT_PAIRS && rack->GetInputConfiguration().mIsStereo[pair] != 0;
}

// The main bus of a main leg is stereo, and whether the leg is its left one.
bool IsMainLegStereo(UWORD leg, bool* left = nullptr)
{
    const cStageBoxDiscoveryObject* rack = Rack();
    if (rack == nullptr)
        return false;
    const sMixerConfigurationSettings& mixer = rack->GetMixerConfiguration();
    const UBYTE bus = mixer.GetBusNumberForMix(CST_MAIN, UBYTE(leg));
    if (left != nullptr)
        *left = mixer.IsMixChannelStereoLHS(bus);
    return mixer.IsMixChannelStereo(bus);
}

// What an insert send requires of the unit's output, and whether the insert is stereo.
struct sInsertRule
{
    bool mKnown = false;
    ULONG mTargetType = 0;
    int mTargetNumber = -1; // -1: any
    bool mStereo = false;
    bool mLeft = false;
};

sInsertRule RuleFor(const sAudioSource& source)
{
    sInsertRule rule;
    const UWORD n = source.mSourceNumber;
    const bool even = n % 2 == 0;
    rule.mKnown = true;
    switch (ULONG(source.mSourceType)) {
    case 8:
    case 9:
        rule.mTargetType = source.mSourceType == 8 ? 10 : 11;
        rule.mTargetNumber = n;
        rule.mStereo = IsInputPairStereo(n);
        rule.mLeft = even;
        break;
    case 21:
        rule.mTargetType = MONO_GROUP_INSERT_RETURN_TARGET;
        rule.mTargetNumber = n;
        break;
    case 22:
        rule.mTargetType = even ? STEREO_GROUP_INSERT_RETURN_TARGET : STEREO_GROUP_INSERT_RETURN_RIGHT_TARGET;
        rule.mTargetNumber = n / 2;
        rule.mStereo = true;
        rule.mLeft = even;
        break;
    case 23:
        rule.mTargetType = MONO_AUX_INSERT_RETURN_TARGET;
        rule.mTargetNumber = n;
        break;
    case 24:
        rule.mTargetType = even ? STEREO_AUX_INSERT_RETURN_TARGET : STEREO_AUX_INSERT_RETURN_RIGHT_TARGET;
        rule.mTargetNumber = n / 2;
        rule.mStereo = true;
        rule.mLeft = even;
        break;
    case 25:
        rule.mTargetType = MAIN_INSERT_RETURN_TARGET;
        rule.mTargetNumber = n;
        rule.mStereo = IsMainLegStereo(n, &rule.mLeft);
        break;
    case 26:
        rule.mTargetType = MONO_MATRIX_INSERT_RETURN_TARGET;
        rule.mTargetNumber = n;
        break;
    case 27:
        rule.mTargetType = even ? STEREO_MATRIX_INSERT_RETURN_TARGET : STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET;
        rule.mTargetNumber = n / 2;
        rule.mStereo = true;
        rule.mLeft = even;
        break;
    case SOURCE_MUTED_CHANNEL:
        rule.mTargetType = INVALID_TARGET;
        break;
    default:
        rule.mKnown = false;
        break;
    }
    return rule;
}

// The partner's output target a leg with output target t needs; false when none fits.
bool PartnerTarget(const sAudioTarget& t, bool left, sAudioTarget& partner)
{
    const ULONG type = t.mTargetType;
    partner.mTargetNumber = t.mTargetNumber;
    switch (type) {
    case INSERT_A_RETURN_TARGET:
    case INSERT_B_RETURN_TARGET:
    case FX_RETURN_CHANNEL_TARGET:
    case MONO_GROUP_INSERT_RETURN_TARGET:
    case MONO_AUX_INSERT_RETURN_TARGET:
    case MAIN_INSERT_RETURN_TARGET:
    case MONO_MATRIX_INSERT_RETURN_TARGET:
        if (!left && t.mTargetNumber == 0)
            return false;
        partner.mTargetType = t.mTargetType;
        partner.mTargetNumber = UWORD(left ? t.mTargetNumber + 1 : t.mTargetNumber - 1);
        return true;
    case STEREO_GROUP_INSERT_RETURN_TARGET:
    case STEREO_AUX_INSERT_RETURN_TARGET:
    case STEREO_MATRIX_INSERT_RETURN_TARGET:
        if (!left)
            return false;
        partner.mTargetType = eAudioTargetType(type + 1);
        return true;
    case STEREO_GROUP_INSERT_RETURN_RIGHT_TARGET:
    case STEREO_AUX_INSERT_RETURN_RIGHT_TARGET:
    case STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET:
        if (left)
            return false;
        partner.mTargetType = eAudioTargetType(type - 1);
        return true;
    default:
        return false;
    }
}

// A source that carries one leg of a stereo insert.
bool IsStereoLeg(const sAudioSource& source)
{
    switch (ULONG(source.mSourceType)) {
    case 22: case 24: case 27:
        return true;
    case 25:
        return IsMainLegStereo(source.mSourceNumber);
    case 8: case 9:
        return IsInputPairStereo(source.mSourceNumber);
    default:
        return false;
    }
}

QByteArray ClientName(UBYTE index)
{
    char name[32];
    std::snprintf(name, sizeof(name), "Dynamics Unit Client %02d", int(index) + 1);
    return QByteArray(name);
}

} // namespace

cDynamicsUnitClient::cDynamicsUnitClient(UBYTE index, cAudioSendReceivePointManager* manager)
    : cDynamicsUnitClient(index, ClientName(index).constData(), manager)
{
}

cDynamicsUnitClient::cDynamicsUnitClient(UBYTE index, const char* name, cAudioSendReceivePointManager* manager)
    : QObject(nullptr)
    , cNetObject(name, kNumberOfParameters, false, false)
    , cAudioReceivePointParent(AUDIO_POINT_PARENT_DYNAMICS_UNIT)
    , cAudioSendPointParent(AUDIO_POINT_PARENT_DYNAMICS_UNIT)
    , mDynamicsUnit(index)
    , mPointManager(manager)
{
    ClaimParentage();
}

cDynamicsUnitClient::~cDynamicsUnitClient()
{
    // No message may reach the client while it goes; the intermediates' objects go under the
    // lock the syscall thread delivers with.
    Unregister();
    cMessagesPollLocker lock;
    for (cDyncCCIntermediate*& intermediate : mCCIntermediates) {
        delete intermediate;
        intermediate = nullptr;
    }
    mInsertInLinks.clear();
}

void cDynamicsUnitClient::ClaimParentage()
{
    if (mPointManager == nullptr)
        return;
    ClaimChildTarget(eAudioTargetType(kUnitInputTarget), mDynamicsUnit, mPointManager, true);
    ClaimChildSource(eAudioSourceType(kUnitOutputSource), mDynamicsUnit, mPointManager, true);
}

void cDynamicsUnitClient::SetPairedUnit(cDynamicsUnitClient* unit)
{
    if (mPairedUnit != nullptr) {
        DebugErrTrace(TRACE_HERE, "Paired Unit already set! %s", mPairedUnit->GetName());
        return;
    }
    mPairedUnit = unit;
}

void cDynamicsUnitClient::SetTargetHostNameAndLink(const char* hostName)
{
    if (hostName != nullptr && hostName[0] != '\0') {
        std::snprintf(mTargetHostName, sizeof(mTargetHostName), "%s", hostName);
        mTargetHostNameSet = true;
    }
    char path[kLinkNameSize];
    SetCCName(path);
    Queue(MakeLink(path, kDynamicsTypeMethod, GetName(), kDynamicsTypeMethod, true, true));
    Queue(MakeLink(path, kSideChainMethod, GetName(), kSideChainMethod, true, true));
    Queue(MakeLink(GetName(), kResetMethod, path, kResetMethod, false, false));
    Queue(MakeLink(path, kStatusWarningMethod, GetName(), kStatusWarningMethod, false, false));
}

void cDynamicsUnitClient::PostToSelf(UWORD method, const UBYTE* payload, UWORD length)
{
    cKVNetMessage message;
    message.mConnectionId = 0;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = method;
    message.SetLength(length);
    message.SetDataBufferBytes(payload, length, 0);
    SyscallSendMessage(message);
}

void cDynamicsUnitClient::UISetDynamicsType(eDynamicsType type)
{
    const UBYTE byte = UBYTE(type);
    PostToSelf(kDynamicsTypeMethod, &byte, 1);
}

void cDynamicsUnitClient::UpdateDynamicsType(eDynamicsType type)
{
    if (type == mDynamicsType)
        return;
    mDynamicsType = type;
    Q_EMIT DynamicsTypeChanged();
}

void cDynamicsUnitClient::SetSideChainChannel(const bool mbcSelfKeyed[4], const bool dynEQSelfKeyed[4],
                                              const bool mbcWide[4], const bool dynEQWide[4],
                                              const sChannelStripKey& source)
{
    UBYTE record[kSideChainRecordLength];
    for (int band = 0; band < 4; ++band) {
        record[band] = BoolToUBYTE(mbcSelfKeyed[band]);
        record[4 + band] = BoolToUBYTE(dynEQSelfKeyed[band]);
        record[8 + band] = BoolToUBYTE(mbcWide[band]);
        record[12 + band] = BoolToUBYTE(dynEQWide[band]);
    }
    record[16] = UBYTE(source.mChannelStripType);
    record[17] = source.mChannelStripTypeNumber;
    PostToSelf(kSideChainMethod, record, kSideChainRecordLength);
}

void cDynamicsUnitClient::SetSideChainSource(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, kSideChainRecordLength)) {
        DebugErrTrace(TRACE_HERE, "%s: side chain record of %d bytes", GetName(), int(message.GetLength()));
        return;
    }
    for (UBYTE flag = 0; flag < kNumberOfSideChainFlags; ++flag)
        mSideChainSettings[flag] = UBYTEToBool(message.GetDataBufferUBYTE(flag));
    mSideChainSource.mChannelStripType = eChannelStripType(message.GetDataBufferUBYTE(16));
    mSideChainSource.mChannelStripTypeNumber = message.GetDataBufferUBYTE(17);
    Q_EMIT NetworkSelectedSource();
}

void cDynamicsUnitClient::SetInsertIn(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 1)) {
        DebugErrTrace(TRACE_HERE, "%s: empty insert in message", GetName());
        return;
    }
    mInsertIn = !UBYTEToBool(message.GetDataBufferUBYTE(0));
    Q_EMIT InsertIn(mInsertIn);
}

void cDynamicsUnitClient::ResetUnit()
{
    cMessagesPollLocker lock;
    PrepareOwnParameterMessage(kResetMethod, 0);
    InformOtherObjects(mMessage);
}

void cDynamicsUnitClient::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kDynamicsTypeMethod: {
        if (!message.IsInPayload(0, 1)) {
            DebugErrTrace(TRACE_HERE, "%s: empty dynamics type message", GetName());
            return;
        }
        UpdateDynamicsType(eDynamicsType(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        return;
    }
    case kSideChainMethod:
        if (!message.IsInPayload(0, kSideChainRecordLength)) {
            SetSideChainSource(message); // traces
            return;
        }
        SetSideChainSource(message);
        InformOtherObjects(message);
        return;
    case kInsertInMethod:
        if (!message.IsInPayload(0, 1)) {
            SetInsertIn(message); // traces
            return;
        }
        SetInsertIn(message);
        InformOtherObjects(message);
        return;
    case kStatusWarningMethod:
        Q_EMIT SetStatusWarning();
        InformOtherObjects(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cDynamicsUnitClient::SetCCName(char* out) const
{
    std::snprintf(out, kLinkNameSize, "%sDynamics Unit %02d", mTargetHostName, int(mDynamicsUnit) + 1);
}

void cDynamicsUnitClient::GetCCNameToLinkTo(char* out, UWORD point)
{
    if (!mTargetHostNameSet || point >= NUMBER_OF_PELMO_PARAM_POINTS) {
        if (point >= NUMBER_OF_PELMO_PARAM_POINTS)
            DebugErrTrace(TRACE_HERE, "Dynamics parameter point %d out of range", int(point));
        SetCCName(out);
        return;
    }
    CreateCCIntermediate(point);
    std::snprintf(out, kLinkNameSize, "%s", mCCIntermediates[point]->GetController()->GetName());
}

UWORD cDynamicsUnitClient::GetCCValueParamToLinkTo(UWORD point) const
{
    return mTargetHostNameSet ? UWORD(0x1000) : UWORD(kPointValueBaseMethod + point);
}

UWORD cDynamicsUnitClient::GetCCRangeParamToLinkTo(UWORD point) const
{
    return mTargetHostNameSet ? UWORD(0x1002) : UWORD(kPointRangeBaseMethod + point);
}

void cDynamicsUnitClient::CreateCCIntermediate(UWORD point)
{
    if (point >= NUMBER_OF_PELMO_PARAM_POINTS) {
        DebugErrTrace(TRACE_HERE, "Dynamics parameter point %d out of range", int(point));
        return;
    }
    if (mCCIntermediates[point] != nullptr)
        return;
    char name[64];
    std::snprintf(name, sizeof(name), "Dyn %02d Continuous Control Intermediate %02d", int(mDynamicsUnit) + 1,
                  int(point) + 1);
    const sPelmoParameterType& type = cDynamicsProgramDefines::GetParameterTypeForParamPoint(UBYTE(point));
    const UWORD value = cDynamicsProgramDefines::GetDefaultValueForParamPoint(mDynamicsType, UBYTE(point));
    {
        cMessagesPollLocker lock;
        mCCIntermediates[point] = new cDyncCCIntermediate(name, type.mMin, type.mMax, value);
    }
    char path[kLinkNameSize];
    SetCCName(path);
    Queue(MakeLink(path, UWORD(kPointRangeBaseMethod + point), name, 0x1002, true, false));
    Queue(MakeLink(path, UWORD(kPointValueBaseMethod + point), name, 0x1000, true, true));
}

void cDynamicsUnitClient::MixerConfigurationChanged(bool showRestore)
{
    if (showRestore)
        return;
    DropInsertInLinks();
    CreateInsertInAssignment();
}

void cDynamicsUnitClient::InputConfigurationChanged()
{
    DropInsertInLinks();
    CreateInsertInAssignment();
}

// After a configuration change the stored commands are forgotten, not unlinked: the assignment
// is made afresh for the new configuration.
void cDynamicsUnitClient::DropInsertInLinks()
{
    mInsertInLinks.clear();
}

void cDynamicsUnitClient::PrintSendReceivePoints() const
{
    DebugErrTrace(TRACE_HERE, "Tessa: %d", int(mDynamicsUnit));
    PrintReceivePoints();
    PrintSendPoints();
}

cAudioReceivePoint* cDynamicsUnitClient::GetAudioReceivePoint(UBYTE index) const
{
    const QList<cAudioReceivePoint*>& points = GetReceivePoints();
    if (index >= points.size()) {
        DebugErrTrace(TRACE_HERE, "GetAudioReceivePoint(DynamicsTargetIndex:%d) out of range", int(index));
        return nullptr;
    }
    return points[index];
}

cAudioReceivePoint* cDynamicsUnitClient::GetFirstAudioReceivePoint() const
{
    return GetAudioReceivePoint(0);
}

cAudioSendPoint* cDynamicsUnitClient::GetSendPointForFirstAudioReceivePoint() const
{
    const cAudioReceivePoint* point = GetFirstAudioReceivePoint();
    return point != nullptr ? point->GetSendPoint() : nullptr;
}

sAudioSource cDynamicsUnitClient::GetAudioSourceForFirstAudioReceivePoint() const
{
    const cAudioSendPoint* source = GetSendPointForFirstAudioReceivePoint();
    if (source == nullptr) {
        sAudioSource unassigned;
        unassigned.mSourceType = SOURCE_MUTED_CHANNEL;
        unassigned.mSourceNumber = 0;
        return unassigned;
    }
    return source->GetAudioSource();
}

cAudioSendPoint* cDynamicsUnitClient::GetAudioSendPoint() const
{
    const QList<cAudioSendPoint*>& points = GetSendPoints();
    if (points.isEmpty()) {
        DebugErrTrace(TRACE_HERE, "GecAudioSendPoint() was empty!");
        return nullptr;
    }
    return points.first();
}

cAudioReceivePoint* cDynamicsUnitClient::GetReceivePointForAudioSendPoint() const
{
    const cAudioSendPoint* point = GetAudioSendPoint();
    return point != nullptr ? point->GetFirstReceivePoint() : nullptr;
}

sAudioTarget cDynamicsUnitClient::GetAudioTargetForAudioSendPoint() const
{
    const cAudioReceivePoint* point = GetReceivePointForAudioSendPoint();
    if (point == nullptr) {
        sAudioTarget none;
        none.mTargetType = INVALID_TARGET;
        none.mTargetNumber = 0;
        return none;
    }
    return point->GetAudioTarget();
}

QList<sASRPMTask> cDynamicsUnitClient::CreateFullyUnassignTasks() const
{
    return CreateUnassignReceivePointTasks() + CreateUnassignSendPointTasks();
}

void cDynamicsUnitClient::FullyUnassign()
{
    if (mPointManager != nullptr)
        mPointManager->PerformTasks(CreateFullyUnassignTasks());
}

void cDynamicsUnitClient::ValidateAllChanges()
{
    if (mPointManager == nullptr)
        return;
    const sAudioSource s = GetAudioSourceForFirstAudioReceivePoint();
    const sAudioTarget t = GetAudioTargetForAudioSendPoint();
    const sInsertRule rule = RuleFor(s);
    QList<sASRPMTask> tasks;
    const bool targetFits = rule.mKnown && ULONG(t.mTargetType) == rule.mTargetType
                            && (rule.mTargetNumber < 0 || rule.mTargetType == INVALID_TARGET
                                || int(t.mTargetNumber) == rule.mTargetNumber);
    if (!targetFits) {
        tasks = CreateFullyUnassignTasks();
    } else if (rule.mStereo) {
        bool valid = mPairedUnit != nullptr && (mDynamicsUnit % 2 == 0) == rule.mLeft;
        if (valid) {
            const sAudioSource sp = mPairedUnit->GetAudioSourceForFirstAudioReceivePoint();
            const sAudioTarget tp = mPairedUnit->GetAudioTargetForAudioSendPoint();
            const int partnerNumber = rule.mLeft ? int(s.mSourceNumber) + 1 : int(s.mSourceNumber) - 1;
            sAudioTarget required;
            valid = sp.mSourceType == s.mSourceType && int(sp.mSourceNumber) == partnerNumber
                    && PartnerTarget(t, rule.mLeft, required) && tp.mTargetType == required.mTargetType
                    && tp.mTargetNumber == required.mTargetNumber;
        }
        if (!valid)
            tasks = CreateFullyUnassignTasks();
    } else if (mPairedUnit != nullptr && IsStereoLeg(mPairedUnit->GetAudioSourceForFirstAudioReceivePoint())) {
        tasks = mPairedUnit->CreateFullyUnassignTasks();
    }
    if (!tasks.isEmpty())
        mPointManager->PerformTasks(tasks);
}

void cDynamicsUnitClient::ValidateReceivePointChanges()
{
    ValidateAllChanges();
}

void cDynamicsUnitClient::ValidateSendPointChanges()
{
    ValidateAllChanges();
}

void cDynamicsUnitClient::ReceivePointUpdated()
{
    RemoveInsertInLinks();
    CreateInsertInAssignment();
}

void cDynamicsUnitClient::SendPointUpdated() {}

void cDynamicsUnitClient::RemoveInsertInLinks()
{
    while (!mInsertInLinks.isEmpty()) {
        sParameterLinkingCommand command = mInsertInLinks.takeFirst();
        command.mRemove = 255;
        Queue(command);
    }
}

void cDynamicsUnitClient::CreateInsertInAssignment()
{
    if (!mInsertInLinks.isEmpty())
        DebugErrTrace(TRACE_HERE, "CreateInsertInAssignment called for DynamicsUnit:%d but the QList was not empty",
                      int(mDynamicsUnit));
    const cAudioSendPoint* send = GetSendPointForFirstAudioReceivePoint();
    if (send != nullptr) {
        const ULONG type = send->GetSourceType();
        const sChannelStripKey key = send->GetChannelStripKey();
        const char* prefix = RackPrefix();
        char name[kLinkNameSize] = {};
        if (type >= 21 && type <= 27) {
            const cStageBoxDiscoveryObject* rack = Rack();
            if (rack != nullptr) {
                const sMixerConfigurationSettings& mixer = rack->GetMixerConfiguration();
                const bool exists = key.mChannelStripType == CST_MAIN
                                        ? mixer.IsMainChannelStripNumberValid(key.mChannelStripTypeNumber)
                                        : mixer.DoesMixChannelExist(key);
                if (exists)
                    std::snprintf(name, sizeof(name), "%sInsert, Mix Channel %02d - Intermediate", prefix,
                                  int(mixer.GetNumberOfMixChannel(key)) + 1);
            }
        } else if (type == 8 || type == 9) {
            const UBYTE k = key.mChannelStripTypeNumber;
            const bool rightOfPair = k % 2 == 1 && IsInputPairStereo(k);
            if (!rightOfPair)
                std::snprintf(name, sizeof(name), "%sInsert %d, Input Channel %02d - Intermediate", prefix,
                              type == 8 ? 1 : 2, int(k) + 1);
        }
        if (name[0] != '\0')
            mInsertInLinks.append(CreateInsertLinkingCommand(name));
    }
    for (const sParameterLinkingCommand& command : mInsertInLinks)
        Queue(command);
}

sParameterLinkingCommand cDynamicsUnitClient::CreateInsertLinkingCommand(const char* intermediateName) const
{
    return MakeLink(intermediateName, 0x1001, GetName(), kInsertInMethod, true, false);
}

#include "moc_DynamicsUnitClient.cpp"
