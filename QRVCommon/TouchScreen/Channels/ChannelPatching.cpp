// A channel's side of the patching model: the points it owns for its strip, the patch operations
// forms call, and the validation that keeps a stereo strip's legs patched alike.

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/DynamicsUnitClient.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/PointTextSource.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketContext.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyLookup.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <cstdio>
#include <cstring>

namespace {

// The point roles by type number.
bool IsChannelStart(ULONG target)
{
    return target == INPUT_CHANNEL_TARGET || target == FX_RETURN_CHANNEL_TARGET
           || (target >= MONO_GROUP_EXTERNAL_INPUT_TARGET && target <= STEREO_MATRIX_EXTERNAL_INPUT_RIGHT_TARGET);
}

constexpr ULONG kVirtualSoundCheckInput = 9;

bool IsInsertReturn(ULONG target, cChannel::eInsertPoint insert)
{
    if (insert == cChannel::INSERT_A)
        return target == INSERT_A_RETURN_TARGET
               || (target >= MONO_GROUP_INSERT_RETURN_TARGET && target <= STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET);
    return insert == cChannel::INSERT_B && target == 11;
}

bool IsInsertSend(ULONG source, cChannel::eInsertPoint insert)
{
    if (insert == cChannel::INSERT_A)
        return source == 8 || (source >= 21 && source <= 27);
    return insert == cChannel::INSERT_B && source == 9;
}

constexpr ULONG kTessaInput = 37;
constexpr ULONG kTessaOutput = 39;

// Sources whose right leg is the same source: the mono bus outputs and the unassigned source.
bool FeedsBothLegs(const sAudioSource& source)
{
    const ULONG type = source.mSourceType;
    return type == 12 || type == 14 || type == 17 || type == SOURCE_MUTED_CHANNEL
           || (type == SOURCE_MONITOR_DSP && source.mSourceNumber == 9);
}

struct sClaim
{
    ULONG mType;
    int mNumber;
};

sASRPMTask SetTask(cAudioReceivePoint* target, cAudioSendPoint* source)
{
    sASRPMTask task;
    task.mTaskKind = sASRPMTask::SET_TARGET_TO_HAVE_SOURCE;
    task.mReceivePoint = target;
    task.mSendPoint = source;
    return task;
}

QByteArray Described(const cAudioSendPoint* point)
{
    return point != nullptr ? point->GetDescription().toUtf8() : QByteArray("(none)");
}

QByteArray Described(const cAudioReceivePoint* point)
{
    return point != nullptr ? point->GetDescription().toUtf8() : QByteArray("(none)");
}

// Whether an object of this unit is no longer registered; a path naming another unit
// ("unit/object") cannot be told from here.
bool IsLocalObjectGone(const char* path)
{
    if (std::strchr(path, '/') != nullptr)
        return false;
    cMessagesPollLocker lock;
    const cRegistryRouter* registry = gRegistryRouter.Load();
    return registry != nullptr && registry->FindObjectByName(path) == nullptr;
}

} // namespace

cAudioReceivePoint* cChannel::NullReceivePoint() const
{
    return mPoints != nullptr ? mPoints->GetNullReceivePoint() : nullptr;
}

cAudioSendPoint* cChannel::UnassignedSendPoint() const
{
    return mPoints != nullptr ? mPoints->GetDefaultSendPoint() : nullptr;
}

template <typename tTest> cAudioReceivePoint* cChannel::FirstReceivePoint(tTest test) const
{
    for (cAudioReceivePoint* point : GetReceivePoints()) {
        if (test(point->GetTargetType()))
            return point;
    }
    return nullptr;
}

template <typename tTest> cAudioSendPoint* cChannel::FirstSendPoint(tTest test) const
{
    for (cAudioSendPoint* point : GetSendPoints()) {
        if (test(point->GetSourceType()))
            return point;
    }
    return nullptr;
}

void cChannel::ClaimAudioParentage()
{
    if (mPoints == nullptr)
        return;
    const int s = mKey.mChannelStripTypeNumber;
    const int leg = mLeftHand ? 0 : 1;
    // At most three sources and four targets; held on the stack, as reconfiguration allocates
    // nothing.
    sClaim sources[3] = {};
    sClaim targets[4] = {};
    int sourceCount = 0;
    int targetCount = 0;
    bool validate = false;
    auto source = [&](ULONG type, int number) { sources[sourceCount++] = {type, number}; };
    auto target = [&](ULONG type, int number) { targets[targetCount++] = {type, number}; };
    // A mono bus, or one leg of a stereo bus: its output, insert send, start and insert return.
    auto bus = [&](ULONG output, ULONG insertSend, int sourceNumber, ULONG start, ULONG insertReturn, int number) {
        source(output, sourceNumber);
        source(insertSend, sourceNumber);
        target(start, number);
        target(insertReturn, number);
    };
    switch (mKey.mChannelStripType) {
    case CST_NONE:
    case CST_DCA:
    case CST_MIDI_STRIP:
        return;
    case CST_INPUT:
        source(7, s);
        source(8, s);
        source(9, s);
        for (ULONG type : {8, 9, 10, 11})
            target(type, s);
        validate = true;
        break;
    case CST_MONO_GROUP:
        bus(12, 21, s, MONO_GROUP_EXTERNAL_INPUT_TARGET, MONO_GROUP_INSERT_RETURN_TARGET, s);
        break;
    case CST_STEREO_GROUP:
        bus(13, 22, 2 * s + leg, ULONG(STEREO_GROUP_EXTERNAL_INPUT_TARGET + leg),
            ULONG(STEREO_GROUP_INSERT_RETURN_TARGET + leg), s);
        validate = true;
        break;
    case CST_MONO_AUX:
        bus(14, 23, s, MONO_AUX_EXTERNAL_INPUT_TARGET, MONO_AUX_INSERT_RETURN_TARGET, s);
        break;
    case CST_STEREO_AUX:
        bus(15, 24, 2 * s + leg, ULONG(STEREO_AUX_EXTERNAL_INPUT_TARGET + leg),
            ULONG(STEREO_AUX_INSERT_RETURN_TARGET + leg), s);
        validate = true;
        break;
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
        if (mLeftHand)
            source(29, GetFXUnitNumber());
        break;
    case CST_MAIN:
        bus(16, 25, s + leg, MAIN_EXTERNAL_INPUT_TARGET, MAIN_INSERT_RETURN_TARGET, s + leg);
        validate = mLeftHand ? mStereo : true;
        break;
    case CST_MONO_MATRIX:
        bus(17, 26, s, MONO_MATRIX_EXTERNAL_INPUT_TARGET, MONO_MATRIX_INSERT_RETURN_TARGET, s);
        break;
    case CST_STEREO_MATRIX:
        bus(18, 27, 2 * s + leg, ULONG(STEREO_MATRIX_EXTERNAL_INPUT_TARGET + leg),
            ULONG(STEREO_MATRIX_INSERT_RETURN_TARGET + leg), s);
        validate = true;
        break;
    case CST_FX_RETURN:
        target(12, 2 * s + leg);
        break;
    case CST_MONO_WEDGE:
        source(30, s);
        break;
    case CST_STEREO_IEM:
        source(33, 2 * s + leg);
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled Channel Type %d", int(mKey.mChannelStripType));
        return;
    }
    for (int i = 0; i < sourceCount; ++i)
        ClaimChildSource(eAudioSourceType(sources[i].mType), UWORD(sources[i].mNumber), mPoints, false);
    for (int i = 0; i < targetCount; ++i)
        ClaimChildTarget(eAudioTargetType(targets[i].mType), UWORD(targets[i].mNumber), mPoints, validate);
}

void cChannel::ReleaseAllParentage()
{
    ReleaseAllReceivePoints();
    ReleaseAllSendPoints();
}

cAudioReceivePoint* cChannel::GetChannelStart() const
{
    if (cAudioReceivePoint* start = FirstReceivePoint(IsChannelStart))
        return start;
    DebugErrTrace(TRACE_HERE, "no channel start found");
    return NullReceivePoint();
}

cAudioReceivePoint* cChannel::GetChannelVirtualStart() const
{
    if (mType == CT_INPUT) {
        if (cAudioReceivePoint* start = FirstReceivePoint([](ULONG type) { return type == kVirtualSoundCheckInput; }))
            return start;
    }
    return NullReceivePoint();
}

cAudioSendPoint* cChannel::GetInputSource() const
{
    cAudioReceivePoint* start = FirstReceivePoint(IsChannelStart);
    return start != nullptr ? start->GetSendPoint() : UnassignedSendPoint();
}

cAudioSendPoint* cChannel::GetVirtualInputSource() const
{
    const cAudioReceivePoint* start = GetChannelVirtualStart();
    return start != nullptr ? start->GetSendPoint() : UnassignedSendPoint();
}

cAudioSendPoint* cChannel::GetInsertSendPoint(eInsertPoint insert) const
{
    if (cAudioSendPoint* send = FirstSendPoint([insert](ULONG type) { return IsInsertSend(type, insert); }))
        return send;
    DebugErrTrace(TRACE_HERE,
                  "no insert send point found, mChannelType: %d,  mChannelNumber: %d,  mCST: %d,  mCSTN: %d",
                  int(mType), int(mNumber), int(mKey.mChannelStripType), int(mKey.mChannelStripTypeNumber));
    return UnassignedSendPoint();
}

cAudioReceivePoint* cChannel::GetInsertReturnPoint(eInsertPoint insert) const
{
    if (cAudioReceivePoint* point = FirstReceivePoint([insert](ULONG type) { return IsInsertReturn(type, insert); }))
        return point;
    DebugErrTrace(TRACE_HERE,
                  "no insert return point found, mChannelType: %d,  mChannelNumber: %d,  mCST: %d,  mCSTN: %d",
                  int(mType), int(mNumber), int(mKey.mChannelStripType), int(mKey.mChannelStripTypeNumber));
    return NullReceivePoint();
}

bool cChannel::HasInputAssigned() const
{
    const cAudioSendPoint* source = GetInputSource();
    return source != nullptr && source != UnassignedSendPoint();
}

bool cChannel::HasVirtualInputAssigned() const
{
    if (mType != CT_INPUT)
        return false;
    const cAudioSendPoint* source = GetVirtualInputSource();
    return source != nullptr && source != UnassignedSendPoint();
}

QList<sASRPMTask> cChannel::CreateSetInputTask(cAudioSendPoint* source) const
{
    cAudioReceivePoint* start = FirstReceivePoint(IsChannelStart);
    if (start == nullptr) {
        DebugErrTrace(TRACE_HERE, "Input source not set. %s", Described(source).constData());
        return {};
    }
    return {SetTask(start, source)};
}

QList<sASRPMTask> cChannel::CreateSetVirtualInputTask(cAudioSendPoint* source) const
{
    cAudioReceivePoint* start = FirstReceivePoint([](ULONG type) { return type == kVirtualSoundCheckInput; });
    if (start == nullptr) {
        DebugErrTrace(TRACE_HERE, "Virtual input source not set. %s", Described(source).constData());
        return {};
    }
    return {SetTask(start, source)};
}

QList<sASRPMTask> cChannel::CreateSetInsertSendTargetTask(cAudioReceivePoint* target, eInsertPoint insert,
                                                          bool clearFirst) const
{
    cAudioSendPoint* send = FirstSendPoint([insert](ULONG type) { return IsInsertSend(type, insert); });
    if (send == nullptr) {
        DebugErrTrace(TRACE_HERE, "Insert Send target not set. %s", Described(target).constData());
        return {};
    }
    QList<sASRPMTask> tasks;
    if (clearFirst) {
        sASRPMTask clear;
        clear.mTaskKind = sASRPMTask::UNASSIGN_SEND_POINT;
        clear.mSendPoint = send;
        tasks.append(clear);
    }
    // The null target stands for no target: the cleared send feeds nothing, and patching the
    // null target itself would be refused with a trace.
    if (clearFirst && target != nullptr && target->GetTargetType() == INVALID_TARGET)
        return tasks;
    tasks.append(SetTask(target, send));
    return tasks;
}

QList<sASRPMTask> cChannel::CreateSetInsertReturnSourceTask(cAudioSendPoint* source, eInsertPoint insert) const
{
    cAudioReceivePoint* point = FirstReceivePoint([insert](ULONG type) { return IsInsertReturn(type, insert); });
    if (point == nullptr) {
        DebugErrTrace(TRACE_HERE, "Insert Return source not set. %s", Described(source).constData());
        return {};
    }
    return {SetTask(point, source)};
}

void cChannel::SetInputSource(cAudioSendPoint* left, cAudioSendPoint* right)
{
    if (mPoints == nullptr)
        return;
    QList<sASRPMTask> tasks = CreateSetInputTask(left);
    if (cChannel* paired = GetPairedChannel())
        tasks += paired->CreateSetInputTask(right);
    mPoints->PerformTasks(tasks);
}

void cChannel::SetVirtualInputSource(cAudioSendPoint* left, cAudioSendPoint* right)
{
    if (mPoints == nullptr)
        return;
    QList<sASRPMTask> tasks = CreateSetVirtualInputTask(left);
    if (cChannel* paired = GetPairedChannel())
        tasks += paired->CreateSetVirtualInputTask(right);
    mPoints->PerformTasks(tasks);
}

void cChannel::SetInserts(sChannelInsertTargetAndSourcePoints points, eInsertPoint insert)
{
    if (mPoints == nullptr)
        return;
    cChannel* paired = GetPairedChannel();
    if (mStereo && points.mLeftTarget != nullptr && points.mLeftTarget->GetTargetType() != INVALID_TARGET
        && points.mLeftTarget == points.mRightTarget)
        DebugErrTrace(TRACE_HERE, "Attempt to setup insert for %s :  %d,  with LHS == RHS",
                      cPointTextSource::Installed().GetChannelTypeFullName(mKey.mChannelStripType, true).toUtf8().constData(),
                      int(mKey.mChannelStripTypeNumber) + 1);

    QList<sASRPMTask> tasks;
    cAudioReceivePointParent* leftUnit = points.mLeftTarget != nullptr ? points.mLeftTarget->GetParent() : nullptr;
    bool intoFXUnit = false;
    cDynamicsUnitClient* tessa = nullptr;
    // The units are both kinds of parent: their outputs feed the returns they take back.
    if (leftUnit != nullptr && (leftUnit->GetParentType() == AUDIO_POINT_PARENT_DYNAMICS_UNIT
                                || leftUnit->GetParentType() == AUDIO_POINT_PARENT_FX_UNIT)) {
        auto* unit = dynamic_cast<cAudioSendPointParent*>(leftUnit);
        if (unit != nullptr) {
            tasks += unit->CreateUnassignInsertReturnTasks();
            intoFXUnit = leftUnit->GetParentType() == AUDIO_POINT_PARENT_FX_UNIT;
            tessa = dynamic_cast<cDynamicsUnitClient*>(leftUnit);
        }
    }
    cAudioReceivePointParent* rightUnit = points.mRightTarget != nullptr ? points.mRightTarget->GetParent() : nullptr;
    if (rightUnit != nullptr && rightUnit->GetParentType() == AUDIO_POINT_PARENT_DYNAMICS_UNIT) {
        if (auto* unit = dynamic_cast<cAudioSendPointParent*>(rightUnit))
            tasks += unit->CreateUnassignInsertReturnTasks();
    }

    tasks += CreateSetInsertSendTargetTask(points.mLeftTarget, insert, true);
    if (mStereo && paired != nullptr)
        tasks += paired->CreateSetInsertSendTargetTask(points.mRightTarget, insert, true);
    else if (intoFXUnit)
        tasks += CreateSetInsertSendTargetTask(points.mRightTarget, insert, false);
    tasks += CreateSetInsertReturnSourceTask(points.mLeftSource, insert);
    if (mStereo && paired != nullptr)
        tasks += paired->CreateSetInsertReturnSourceTask(points.mRightSource, insert);
    // A unit newly in the insert starts from clean processing, before the audio reaches it; the
    // right leg's unit follows it.
    if (tessa != nullptr)
        tessa->ResetUnit();
    mPoints->PerformTasks(tasks);
}

bool cChannel::IsStereoPatchedStrip() const
{
    return mStereo && (mType == CT_INPUT || (mType == CT_MIX && !IsFXSend()));
}

QList<sASRPMTask> cChannel::MatchRightLeg(const cAudioReceivePoint* left, cAudioReceivePoint* right,
                                          bool startRule) const
{
    if (left == nullptr || right == nullptr || mPoints == nullptr || right->GetTargetType() == INVALID_TARGET)
        return {};
    const cAudioSendPoint* leftSource = left->GetSendPoint();
    const cAudioSendPoint* rightSource = right->GetSendPoint();
    if (leftSource == nullptr)
        return {};
    sAudioSource expected = leftSource->GetAudioSource();
    const bool same = startRule ? FeedsBothLegs(expected) : expected.mSourceType == SOURCE_MUTED_CHANNEL;
    if (!same)
        expected.mSourceNumber = UWORD(expected.mSourceNumber + 1);
    if (rightSource != nullptr && rightSource->GetSourceType() == expected.mSourceType
        && rightSource->GetSourceNumber() == expected.mSourceNumber)
        return {};
    return {SetTask(right, mPoints->GetSendPoint(expected))};
}

QList<sASRPMTask> cChannel::StereoInputAndMixValidation() const
{
    if (!IsStereoPatchedStrip())
        return {};
    const cChannel* paired = GetPairedChannel();
    if (paired == nullptr)
        return {};
    if (!mLeftHand)
        return paired->StereoInputAndMixValidation();
    QList<sASRPMTask> tasks =
        MatchRightLeg(FirstReceivePoint(IsChannelStart), paired->FirstReceivePoint(IsChannelStart), true);
    tasks += InsertValidation(INSERT_A);
    if (mType == CT_INPUT)
        tasks += InsertValidation(INSERT_B);
    return tasks;
}

QList<sASRPMTask> cChannel::InsertValidation(eInsertPoint insert) const
{
    const cChannel* paired = GetPairedChannel();
    if (paired == nullptr)
        return {};
    auto isReturn = [insert](ULONG type) { return IsInsertReturn(type, insert); };
    return MatchRightLeg(FirstReceivePoint(isReturn), paired->FirstReceivePoint(isReturn), false);
}

QList<sASRPMTask> cChannel::StereoVirtualInputValidation() const
{
    if (mType != CT_INPUT || !mStereo)
        return {};
    const cChannel* paired = GetPairedChannel();
    if (paired == nullptr)
        return {};
    if (!mLeftHand)
        return paired->StereoInputAndMixValidation();
    auto isVirtual = [](ULONG type) { return type == kVirtualSoundCheckInput; };
    cAudioReceivePoint* right = paired->mType == CT_INPUT ? paired->FirstReceivePoint(isVirtual) : NullReceivePoint();
    return MatchRightLeg(FirstReceivePoint(isVirtual), right, true);
}

void cChannel::ValidateAllChanges()
{
    QList<sASRPMTask> tasks = StereoInputAndMixValidation();
    if (tasks.isEmpty())
        tasks = StereoVirtualInputValidation();
    if (!tasks.isEmpty() && mPoints != nullptr)
        mPoints->PerformTasks(tasks);
}

void cChannel::SetCurrentPreampProperties()
{
    bool before = false;
    if (mPreampSocket != nullptr) {
        QObject::disconnect(mPreampConnection);
        before = HasPreamp();
    }
    mPreampSocket = nullptr;
    const cSocketContext* context = cSocketContext::Installed();
    cSocketProxyLookup* lookup = context->GetProxyLookup();
    if (lookup != nullptr && IsValid() && mCarriesProcessing && (mType == CT_INPUT || mType == CT_MIX)) {
        const cAudioSendPoint* source = GetInputSource();
        if (source != nullptr && source->GetParentType() == AUDIO_POINT_PARENT_SOCKET) {
            mPreampSocket = lookup->ProxyForSocket(dynamic_cast<const cSocket*>(source->GetParent()));
            if (mPreampSocket != nullptr)
                mPreampConnection = lookup->ForwardHasPreampChanged(mPreampSocket, this);
        }
    }
    if (HasPreamp() != before)
        Q_EMIT HasPreampChanged();
}

bool cChannel::HasPreamp() const
{
    const cSocketProxyLookup* lookup = cSocketContext::Installed()->GetProxyLookup();
    return lookup != nullptr && mPreampSocket != nullptr && lookup->ProxyHasPreamp(mPreampSocket);
}

const char* cChannel::GetPreampName() const
{
    const cSocketProxyLookup* lookup = cSocketContext::Installed()->GetProxyLookup();
    return HasPreamp() ? lookup->ProxyPreampName(mPreampSocket) : nullptr;
}

void cChannel::TopologyChanged(eVeloxConnection)
{
    SetCurrentPreampProperties();
    Q_EMIT ReceivePointUpdated(this);
}

void cChannel::LinkVirtualInput()
{
    if (!mVirtualInputSwitch)
        return;
    // Both legs of a stereo pair follow the left leg's virtual soundcheck.
    const int number = mStereo && !mLeftHand ? int(mNumber) : int(mNumber) + 1;
    char name[cChannelIntermediateNames::kLength];
    std::snprintf(name, sizeof(name), "%sVirtual Sound Check Input Channel %02d - Intermediate", RackPrefix(), number);
    constexpr UWORD kActive = 0x1000;
    // A link to another leg's object is taken away first, or both would drive the switch. An
    // object the rack has taken down (a pairing change remakes every input intermediate) took
    // the link with it: the builder would only look for it in vain and report an error.
    if (mVirtualInputLinkName[0] != '\0' && std::strcmp(name, mVirtualInputLinkName) != 0
        && !IsLocalObjectGone(mVirtualInputLinkName))
        mVirtualInputSwitch->Link(mVirtualInputLinkName, kActive, kRemoveLink, 0, true);
    std::memcpy(mVirtualInputLinkName, name, sizeof(mVirtualInputLinkName));
    mVirtualInputSwitch->Link(mVirtualInputLinkName, kActive, 0, 1, true);
}

bool cChannel::virtualInputActive() const
{
    if (!mVirtualInputSwitch || !mVirtualInputSwitch->GetValue() || GetChannelVirtualStart() == NullReceivePoint())
        return false;
    const cAudioSendPoint* source = GetVirtualInputSource();
    if (source == nullptr || source->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
        return false;
    // The socket plays only while it lies in the range the rack plays into, which its proxy's
    // mapped socket knows.
    const cSocketProxyLookup* lookup = cSocketContext::Installed()->GetProxyLookup();
    if (lookup == nullptr)
        return false;
    const QObject* proxy = lookup->ProxyForSocket(dynamic_cast<const cSocket*>(source->GetParent()));
    return proxy != nullptr && lookup->ProxyVirtualInputActive(proxy);
}

void cChannel::setVirtualInputActive(bool active)
{
    if (mVirtualInputSwitch)
        mVirtualInputSwitch->setValue(active);
}

void cChannel::ReceivePointUpdated()
{
    bool start = false;
    bool insertReturn = false;
    bool virtualStart = false;
    for (cAudioReceivePoint* point : GetReceivePoints()) {
        const ULONG type = point->GetTargetType();
        if (!point->IsUpdated(this))
            continue;
        start = start || IsChannelStart(type);
        insertReturn = insertReturn || IsInsertReturn(type, INSERT_A) || IsInsertReturn(type, INSERT_B);
        virtualStart = virtualStart || type == kVirtualSoundCheckInput;
    }
    SetCurrentPreampProperties();
    Q_EMIT ReceivePointUpdated(this);
    Q_EMIT HasInputAssignedChanged(HasInputAssigned());
    Q_EMIT HasVirtualInputAssignedChanged(HasVirtualInputAssigned());
    if (start)
        Q_EMIT ChannelStartReceivePointUpdated(this);
    if (insertReturn)
        Q_EMIT InsertReturnReceivePointUpdated(this);
    if (virtualStart)
        Q_EMIT VirtualSourceReceivePointUpdated(this);
}

void cChannel::SendPointUpdated()
{
    bool insertSend = false;
    for (cAudioSendPoint* point : GetSendPoints()) {
        const ULONG type = point->GetSourceType();
        if ((IsInsertSend(type, INSERT_A) || IsInsertSend(type, INSERT_B)) && point->IsUpdated(this))
            insertSend = true;
    }
    Q_EMIT SendPointUpdated(this);
    if (insertSend)
        Q_EMIT InsertSendPointUpdated(this);
}

bool cChannel::IsDynamicsInsertValid(eInsertPoint insert) const
{
    if (insert == INSERT_A ? !HasInserts() : !(insert == INSERT_B && mType == CT_INPUT))
        return false;
    // A channel outside the pool owns no points: whether its strip takes the insert is all it knows.
    if (mPoints == nullptr)
        return true;
    auto isSend = [insert](ULONG type) { return IsInsertSend(type, insert); };
    auto isReturn = [insert](ULONG type) { return IsInsertReturn(type, insert); };
    // The Tessa unit each leg's send feeds and whose output feeds its return; -1 for none.
    auto unitsOf = [&](const cChannel* leg, int* sendUnit, int* returnUnit) {
        *sendUnit = -1;
        *returnUnit = -1;
        const cAudioSendPoint* send = leg->FirstSendPoint(isSend);
        const cAudioReceivePoint* fed = send != nullptr ? send->GetFirstReceivePoint() : nullptr;
        if (fed != nullptr && fed->GetTargetType() == kTessaInput)
            *sendUnit = fed->GetTargetNumber();
        const cAudioReceivePoint* back = leg->FirstReceivePoint(isReturn);
        const cAudioSendPoint* source = back != nullptr ? back->GetSendPoint() : nullptr;
        if (source != nullptr && source->GetSourceType() == kTessaOutput)
            *returnUnit = source->GetSourceNumber();
    };
    int send = -1;
    int back = -1;
    if (!mStereo || GetPairedChannel() == nullptr) {
        unitsOf(this, &send, &back);
        return send >= 0 && send == back;
    }
    const cChannel* left = mLeftHand ? this : GetPairedChannel();
    const cChannel* right = mLeftHand ? GetPairedChannel() : this;
    int rightSend = -1;
    int rightBack = -1;
    unitsOf(left, &send, &back);
    unitsOf(right, &rightSend, &rightBack);
    return send >= 0 && send % 2 == 0 && back == send && rightSend == send + 1 && rightBack == send + 1;
}

void cChannel::PrintSendReceivePoints() const
{
    DebugErrTrace(TRACE_HERE, "%s %d %s",
                  cPointTextSource::Installed().GetChannelTypeShortName(mKey.mChannelStripType, true).toUtf8().constData(),
                  int(mKey.mChannelStripType), GetName().toUtf8().constData());
    PrintReceivePoints();
    PrintSendPoints();
    DebugErrTrace(TRACE_HERE, "----");
}
