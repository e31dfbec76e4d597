#include "QRVCommon/TouchScreen/Patching/Socket.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/PAFLObject.h"
#include "QRVCommon/TouchScreen/Patching/SocketContext.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <array>
#include <cstdio>

namespace {

struct sLocationRow
{
    int mInputs;
    int mOutputs;
    bool mOwnsPoints;
    UBYTE mPort;
};

// By location. The headphone outputs are listed with two sockets, which the socket manager makes,
// so that every lookup agrees with these counts.
constexpr std::array<sLocationRow, cSocket::NUMBER_OF_SOCKET_LOCATIONS> kLocations{{
    {12, 14, false, 0},   // surface local
    {0, 2, false, 0},     // surface headphones
    {32, 32, false, 0},   // surface expander link
    {128, 128, false, 3}, // surface I/O port A
    {128, 128, false, 4}, // surface I/O port B
    {64, 32, true, 0},    // rack local
    {32, 32, true, 0},    // rack expander pair 1/2
    {32, 32, true, 0},    // rack expander pair 3/4
    {0, 40, true, 0},     // Auvo
    {128, 128, true, 0},  // rack I/O port A
    {128, 128, true, 1},  // rack I/O port B
    {128, 128, true, 2},  // rack I/O port C
    {2, 2, false, 0},     // surface USB
    {306, 306, true, 0},  // main Velox
    {128, 0, true, 5},    // virtual soundcheck
}};

constexpr UWORD kPhantomPowerParameter = 0x1003;
constexpr UWORD kAuvoStereoLinkParameter = 0x1000;
constexpr UBYTE kRemoveLink = 1;
constexpr UBYTE kSynchronise = 1;

bool IsSurfaceLocation(cSocket::eSocketLocation location)
{
    return location == cSocket::LOC_SURFACE_LOCAL || location == cSocket::LOC_SURFACE_Q_SNAKE ||
           location == cSocket::LOC_SURFACE_IO_PORT_A || location == cSocket::LOC_SURFACE_IO_PORT_B;
}

bool IsInsertReturn(eAudioTargetType type)
{
    return type == INPUT_INSERT_RETURN_A_TARGET || type == INPUT_INSERT_RETURN_B_TARGET ||
           (type >= MONO_GROUP_INSERT_RETURN_TARGET && type <= STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET);
}

bool IsInsertSend(eAudioSourceType type)
{
    return type == SOURCE_INPUT_INSERT_SEND_A || type == SOURCE_INPUT_INSERT_SEND_B || type == SOURCE_MIX_INSERT_SEND ||
           (type >= SOURCE_MONO_GROUP_INSERT_SEND && type <= SOURCE_STEREO_MATRIX_INSERT_SEND);
}

} // namespace

cSocket::cSocket(bool isInput, int number, eSocketLocation location, int socketIndex)
    : QObject(nullptr)
    , cAudioReceivePointParent(AUDIO_POINT_PARENT_SOCKET)
    , cAudioSendPointParent(AUDIO_POINT_PARENT_SOCKET)
    , mNumber(number)
    , mSocketIndex(socketIndex)
    , mIsInput(isInput)
    , mLocation(location)
{
}

cSocket::cSocket(eAudioSourceType sourceType, int number, eSocketLocation location, int socketIndex, eSocketType type)
    : cSocket(true, number, location, socketIndex)
{
    mSourceType = sourceType;
    Construct(type);
}

cSocket::cSocket(eAudioTargetType targetType, int number, eSocketLocation location, int socketIndex, eSocketType type)
    : cSocket(false, number, location, socketIndex)
{
    mTargetType = targetType;
    Construct(type);
}

cSocket::~cSocket()
{
    delete mPhantomPower;
    delete mPolarity;
    delete mStereoLink;
}

void cSocket::Construct(eSocketType type)
{
    mPointManager = Context()->GetPointManager();
    PrimaryInit(type);
    CreateDescriptions();
    if (IsLocationReal(mLocation))
        ClaimAudioParentage();
    connect(this, &cSocket::SocketAudioChanged, this, &cSocket::UpdateAssignmentsDescription, Qt::DirectConnection);
    connect(Context(), &cSocketContext::MixerConfigurationChanged, this, &cSocket::UpdateAssignmentsDescription);
    CreateStaticAssignments();
    CreateDynamicAssignments(false);
}

void cSocket::PrimaryInit(eSocketType type)
{
    mPreampName[0] = mDigitalInputName[0] = mDigitalOutputName[0] = mSceneSafeManagerName[0] = '\0';
    mSocketType = type;
    char name[64];
    if (mIsInput) {
        if (CouldHaveDigitalIn())
            CreateDigitalInputName();
        if (CouldHavePreamp()) {
            CreatePreampName();
            CreateSceneSafeManagerName();
            std::snprintf(name, sizeof(name), "Socket Phantom Power %d %d", int(mLocation), mSocketIndex);
            mPhantomPower = new cQtSignalSlotSwitchDriver(name, cQtSignalSlotSwitchDriver::kQmlReadSignalDivider, true);
            connect(mPhantomPower, QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                    &cSocket::PhantomPowerChanged);
        }
    } else {
        if (CouldHaveDigitalOut())
            CreateDigitalOutputName();
        if (CouldHavePolSwitch()) {
            std::snprintf(name, sizeof(name), "Socket Polarity Inverted %d %d", int(mLocation), mSocketIndex);
            mPolarity = new cQtSignalSlotSwitchDriver(name, cQtSignalSlotSwitchDriver::kQmlReadSignalDivider, true);
            connect(mPolarity, QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                    &cSocket::PolarityChanged);
        }
        if (mLocation == LOC_KORVO_AUVO) {
            std::snprintf(name, sizeof(name), "SocketAuvo Stereo Link %d", mSocketIndex);
            mStereoLink = new cQtSignalSlotSwitchDriver(name, cQtSignalSlotSwitchDriver::kQmlReadSignalDivider, true);
            connect(mStereoLink, QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                    &cSocket::AuvoStereoLinkChanged);
        }
    }
    if (mLocation == LOC_VIRTUAL_SOUND_CHECK)
        connect(Context(), &cSocketContext::VirtualSoundCheckRangeChanged, this, &cSocket::virtualInputActiveChanged);
    if (mLocation == LOC_SURFACE_Q_SNAKE || mLocation == LOC_KORVO_Q_SNAKE_12 || mLocation == LOC_KORVO_Q_SNAKE_34 ||
        IsIOPortLocation(mLocation))
        mExists = false;
    UpdateHasPolarity();
}

void cSocket::ClaimAudioParentage()
{
    if (mPointManager == nullptr)
        return;
    ReleaseAllReceivePoints();
    ReleaseAllSendPoints();
    if (mIsInput)
        ClaimChildSource(mSourceType, UWORD(mNumber), mPointManager, false);
    else
        ClaimChildTarget(mTargetType, UWORD(mNumber), mPointManager, false);
    UpdateAssignmentsDescription();
}

void cSocket::CreateStaticAssignments()
{
    if (mLocation != LOC_KORVO_AUVO || mStereoLink == nullptr)
        return;
    char path[kRemotePathLength];
    std::snprintf(path, sizeof(path), "%sStagebox QSnake NetObject", Context()->GetRackPrefix());
    mStereoLink->Link(path, UWORD(kAuvoStereoLinkParameter + mSocketIndex / 2), 0, kSynchronise, true);
}

void cSocket::CreateDynamicAssignments(bool remove)
{
    if (mPhantomPower == nullptr || !PhantomPowerLinked())
        return;
    mPhantomPower->Link(mPreampName, kPhantomPowerParameter, remove ? kRemoveLink : 0, kSynchronise, true);
}

bool cSocket::PhantomPowerLinked() const
{
    return mExists && mSocketType == SOCKET_XLR && mIsInput && CouldHavePreamp();
}

cSocketContext* cSocket::Context() const
{
    return cSocketContext::Installed();
}

const char* cSocket::PrefixFor(bool surface) const
{
    return surface ? Context()->GetSurfacePrefix() : Context()->GetRackPrefix();
}

int cSocket::GetNumberOfSockets(eDirection direction, eSocketLocation location)
{
    if (!IsKnownLocation(location)) {
        DebugErrTrace(TRACE_HERE, "Unhandled socket location (%d) in GetNumberOfSockets", int(location));
        return 0;
    }
    const sLocationRow& row = kLocations[size_t(location)];
    // The main Velox link carries as many channels each way.
    if (location == LOC_KORVO_VLX_MAIN)
        return row.mInputs;
    if (direction != Input && direction != Output) {
        DebugErrTrace(TRACE_HERE, "Unhandled socket location (%d) in GetNumberOfSockets", int(location));
        return 0;
    }
    return direction == Input ? row.mInputs : row.mOutputs;
}

bool cSocket::IsLocationReal(eSocketLocation location)
{
    return IsKnownLocation(location) && kLocations[size_t(location)].mOwnsPoints;
}

UBYTE cSocket::LocationToIOPort(eSocketLocation location)
{
    return IsKnownLocation(location) ? kLocations[size_t(location)].mPort : 0;
}

cSocket::eSocketLocation cSocket::IOPortToLocation(int port)
{
    static constexpr eSocketLocation kByPort[] = {LOC_KORVO_IO_PORT_A,   LOC_KORVO_IO_PORT_B,   LOC_KORVO_IO_PORT_C,
                                                  LOC_SURFACE_IO_PORT_A, LOC_SURFACE_IO_PORT_B, LOC_VIRTUAL_SOUND_CHECK};
    return port >= 0 && port < int(std::size(kByPort)) ? kByPort[port] : NUMBER_OF_SOCKET_LOCATIONS;
}

bool cSocket::IsIOPortLocation(eSocketLocation location)
{
    return location == LOC_SURFACE_IO_PORT_A || location == LOC_SURFACE_IO_PORT_B || location == LOC_KORVO_IO_PORT_A ||
           location == LOC_KORVO_IO_PORT_B || location == LOC_KORVO_IO_PORT_C;
}

bool cSocket::LocationCanHavePolarity(eSocketLocation location)
{
    const int bit = int(location) - 2;
    return bit >= 0 && bit < 10 && ((951 >> bit) & 1) != 0;
}

bool cSocket::IsQSnakeSocket() const
{
    if (mLocation == LOC_SURFACE_Q_SNAKE || mLocation == LOC_KORVO_Q_SNAKE_12 || mLocation == LOC_KORVO_Q_SNAKE_34)
        return true;
    if (IsIOPortLocation(mLocation))
        return Context()->IsIOPortCardQSnake(LocationToIOPort(mLocation));
    return false;
}

bool cSocket::virtualInputActive() const
{
    return mLocation == LOC_VIRTUAL_SOUND_CHECK && Context()->IsVirtualSoundCheckInRange(mSocketIndex);
}

bool cSocket::CouldHavePreamp() const
{
    return mIsInput && ((mLocation == LOC_KORVO_LOCAL && mNumber < 64) || (mLocation == LOC_SURFACE_LOCAL && mNumber < 8) ||
                        IsQSnakeSocket());
}

bool cSocket::CouldHaveDigitalIn() const
{
    return mIsInput && ((mLocation == LOC_SURFACE_LOCAL && mNumber > 7) || IsQSnakeSocket() || IsIOPortSocket());
}

bool cSocket::CouldHaveDigitalOut() const
{
    return !mIsInput && ((mLocation == LOC_SURFACE_LOCAL && mNumber > 7) || IsQSnakeSocket() || IsIOPortSocket());
}

bool cSocket::CouldHavePolSwitch() const
{
    return !mIsInput && ((mLocation == LOC_KORVO_LOCAL && mNumber < 64) || (mLocation == LOC_SURFACE_LOCAL && mNumber < 8) ||
                         LocationCanHavePolarity(mLocation));
}

bool cSocket::Polarity() const
{
    return mPolarity != nullptr && mPolarity->GetValue();
}

bool cSocket::PhantomPower() const
{
    return mPhantomPower != nullptr && mPhantomPower->GetValue();
}

bool cSocket::AuvoStereoLink() const
{
    return mStereoLink != nullptr && mStereoLink->GetValue();
}

bool cSocket::HasPreamp() const
{
    return mExists && mSocketType == SOCKET_XLR && mIsInput && CouldHavePreamp();
}

bool cSocket::PolarityRule() const
{
    return mExists && !mIsInput && CouldHavePolSwitch();
}

void cSocket::SetHasPolarity(bool hasPolarity)
{
    if (hasPolarity == mHasPolarity)
        return;
    const char* object = nullptr;
    if (mLocation == LOC_KORVO_LOCAL || mLocation == LOC_KORVO_Q_SNAKE_12 || mLocation == LOC_KORVO_Q_SNAKE_34 ||
        mLocation == LOC_KORVO_IO_PORT_A || mLocation == LOC_KORVO_IO_PORT_B || mLocation == LOC_KORVO_IO_PORT_C)
        object = "Output Socket Polarity";
    else if (IsSurfaceLocation(mLocation))
        object = "Surface Output Socket Polarity";
    if (object == nullptr || mPolarity == nullptr) {
        DebugErrTrace(TRACE_HERE, "Failing to link polarity param");
        return;
    }
    char path[kRemotePathLength];
    std::snprintf(path, sizeof(path), "%s%s", PrefixFor(IsSurfaceLocation(mLocation)), object);
    mPolarity->Link(path, GetPolarityParam(), mHasPolarity ? kRemoveLink : 0, kSynchronise, true);
    mHasPolarity = hasPolarity;
    Q_EMIT HasPolarityChanged(hasPolarity);
}

UWORD cSocket::GetPolarityParam() const
{
    if (mIsInput)
        return 0;
    switch (mLocation) {
    case LOC_SURFACE_LOCAL:
        return mNumber < 8 ? UWORD(0x1000 + mNumber) : 0;
    case LOC_SURFACE_Q_SNAKE:
        return UWORD(0x100E + mSocketIndex);
    case LOC_SURFACE_IO_PORT_A:
        return UWORD(0x102E + mSocketIndex);
    case LOC_SURFACE_IO_PORT_B:
        return UWORD(0x10AE + mSocketIndex);
    case LOC_KORVO_LOCAL:
        return mNumber < 64 ? UWORD(0x1000 + mNumber) : 0;
    case LOC_KORVO_Q_SNAKE_12:
        return UWORD(0x1020 + mSocketIndex);
    case LOC_KORVO_Q_SNAKE_34:
        return UWORD(0x1040 + mSocketIndex);
    case LOC_KORVO_IO_PORT_A:
        return UWORD(0x1060 + mSocketIndex);
    case LOC_KORVO_IO_PORT_B:
        return UWORD(0x10E0 + mSocketIndex);
    case LOC_KORVO_IO_PORT_C:
        return UWORD(0x1160 + mSocketIndex);
    default:
        return 0;
    }
}

UWORD cSocket::GetSceneSafeParam() const
{
    if (!mIsInput) {
        DebugErrTrace(TRACE_HERE, "Can't GetSceneSafeParam for output socket");
        return 0;
    }
    switch (mLocation) {
    case LOC_SURFACE_LOCAL:
        if (mNumber <= 7)
            return UWORD(0x1020 + mNumber);
        break;
    case LOC_SURFACE_Q_SNAKE:
        return UWORD(0x1028 + mSocketIndex);
    case LOC_SURFACE_IO_PORT_A:
        return UWORD(0x1048 + mSocketIndex);
    case LOC_SURFACE_IO_PORT_B:
        return UWORD(0x10C8 + mSocketIndex);
    case LOC_KORVO_LOCAL:
        if (mNumber < 64)
            return UWORD(0x1118 + mNumber);
        break;
    case LOC_KORVO_Q_SNAKE_12:
        return UWORD(0x1158 + mNumber);
    case LOC_KORVO_Q_SNAKE_34:
        return UWORD(0x1178 + mNumber);
    case LOC_KORVO_IO_PORT_A:
        return UWORD(0x1198 + mNumber);
    case LOC_KORVO_IO_PORT_B:
        return UWORD(0x1218 + mNumber);
    case LOC_KORVO_IO_PORT_C:
        return UWORD(0x1298 + mNumber);
    default:
        break;
    }
    DebugErrTrace(TRACE_HERE, "Can't GetSceneSafeParam for unhandled socket location");
    return 0;
}

UWORD cSocket::GetDigitalInputSRCBypassParameter() const
{
    if (IsIOPortSocket() && !Context()->IsIOPortCardQSnake(LocationToIOPort(mLocation)))
        return UWORD(0x1001 + mSocketIndex / 2);
    return 0x1000;
}

void cSocket::EmitCapabilities()
{
    Q_EMIT HasPreampChanged();
    Q_EMIT HasSRCBypassChanged(HasSRCBypass());
    Q_EMIT HasSRCChanged(HasSRC());
}

void cSocket::setExists(bool exists)
{
    if (exists == mExists)
        return;
    if (mSocketType == SOCKET_XLR && mIsInput)
        CreateDynamicAssignments(true);
    mExists = exists;
    if (mSocketType == SOCKET_XLR && mIsInput)
        CreateDynamicAssignments(false);
    Q_EMIT ExistsChanged(exists);
    UpdateHasPolarity();
    EmitCapabilities();
}

void cSocket::SetSocketType(eSocketType type)
{
    UpdateHasPolarity();
    if (type == mSocketType)
        return;
    CreateDynamicAssignments(true);
    mSocketType = type;
    CreateDynamicAssignments(false);
    Q_EMIT SocketTypeChanged();
    EmitCapabilities();
}

void cSocket::setSlotType(eQSnakeSlotType slotType)
{
    if (slotType == mSlotType)
        return;
    mSlotType = slotType;
    CreateDigitalInputName();
    CreateDigitalOutputName();
    Q_EMIT SlotTypeChanged(slotType);
}

void cSocket::QSnakeDeviceChanged(bool Present, int CardID)
{
    bool fits = false;
    switch (CardID) {
    case 0:
        setSlotType(QSnakeEmptySlot);
        break;
    case 1:
    case 5:
        SetSocketType(SOCKET_XLR);
        setSlotType(QSnakeInputSlot);
        fits = mIsInput;
        break;
    case 2:
    case 6:
        SetSocketType(SOCKET_XLR);
        setSlotType(QSnakeOutputSlot);
        fits = !mIsInput;
        break;
    case 3:
        SetSocketType(SOCKET_AES);
        setSlotType(QSnakeInputSlot);
        fits = mIsInput;
        break;
    case 4:
        SetSocketType(SOCKET_AES);
        setSlotType(QSnakeOutputSlot);
        fits = !mIsInput;
        break;
    case 9:
        SetSocketType(SOCKET_XLR);
        setSlotType(QSnake1608Slot);
        fits = mIsInput || mSocketIndex % 16 < 8;
        break;
    case 10:
        SetSocketType(SOCKET_XLR);
        setSlotType(QSnake1604Slot);
        fits = mIsInput || mSocketIndex % 16 < 4;
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unrecognised QSnake card ID: 0x%02X", unsigned(CardID) & 0xFFu);
        break;
    }
    setExists(fits && Present);
    setOtherTypeFitted(Present && !fits);
}

void cSocket::setPolarity(bool polarity)
{
    if (mPolarity == nullptr || polarity == mPolarity->GetValue())
        return;
    mPolarity->setValue(polarity);
    Q_EMIT PolarityChanged(polarity);
}

void cSocket::setPhantomPower(bool phantomPower)
{
    if (mPhantomPower == nullptr || phantomPower == mPhantomPower->GetValue())
        return;
    mPhantomPower->setValue(phantomPower);
    Q_EMIT PhantomPowerChanged(phantomPower);
}

void cSocket::setAuvoStereoLink(bool link)
{
    if (mStereoLink == nullptr || link == mStereoLink->GetValue())
        return;
    mStereoLink->setValue(link);
    Q_EMIT AuvoStereoLinkChanged(link);
}

void cSocket::setOtherTypeFitted(bool fitted)
{
    if (fitted == mOtherTypeFitted)
        return;
    mOtherTypeFitted = fitted;
    Q_EMIT OtherTypeFittedChanged(fitted);
}

void cSocket::setSocketOutOfRange(bool outOfRange)
{
    if (outOfRange == mSocketOutOfRange)
        return;
    mSocketOutOfRange = outOfRange;
    Q_EMIT SocketOutOfRangeChanged(outOfRange);
}

void cSocket::setVirtualRecordSendActive(bool active)
{
    if (active == mVirtualRecordSendActive)
        return;
    mVirtualRecordSendActive = active;
    Q_EMIT virtualRecordSendActiveChanged(active);
}

void cSocket::setAssignedInvalid(bool invalid)
{
    if (invalid == mAssignedInvalid)
        return;
    mAssignedInvalid = invalid;
    Q_EMIT AssignedInvalidChanged(invalid);
}

cAudioSendPoint* cSocket::GetSendPoint() const
{
    if (mIsInput && !cAudioSendPointParent::GetSendPoints().isEmpty())
        return cAudioSendPointParent::GetSendPoints().first();
    return mPointManager != nullptr ? mPointManager->GetDefaultSendPoint() : nullptr;
}

cAudioReceivePoint* cSocket::GetReceivePoint() const
{
    if (!mIsInput && !cAudioReceivePointParent::GetReceivePoints().isEmpty())
        return cAudioReceivePointParent::GetReceivePoints().first();
    return mPointManager != nullptr ? mPointManager->GetNullReceivePoint() : nullptr;
}

cAudioReceivePoint* cSocket::FirstTarget() const
{
    const cAudioSendPoint* source = mIsInput ? GetSendPoint() : nullptr;
    return source != nullptr ? source->GetFirstReceivePoint() : nullptr;
}

cAudioSendPoint* cSocket::Source() const
{
    const cAudioReceivePoint* target = mIsInput ? nullptr : GetReceivePoint();
    return target != nullptr ? target->GetSendPoint() : nullptr;
}

bool cSocket::Assigned() const
{
    if (mPointManager == nullptr)
        return false;
    if (mIsInput) {
        const cAudioReceivePoint* target = FirstTarget();
        return target != nullptr && target != mPointManager->GetNullReceivePoint();
    }
    const cAudioSendPoint* source = Source();
    return source != nullptr && source != mPointManager->GetDefaultSendPoint();
}

bool cSocket::TieLineAssigned() const
{
    if (mIsInput) {
        const cAudioSendPoint* source = GetSendPoint();
        if (source == nullptr)
            return false;
        for (const cAudioReceivePoint* target : source->GetReceivePoints())
            if (target->GetParentType() == AUDIO_POINT_PARENT_SOCKET)
                return true;
        return false;
    }
    const cAudioSendPoint* source = Source();
    return source != nullptr && source->GetParentType() == AUDIO_POINT_PARENT_SOCKET;
}

eAudioPointParent cSocket::GetAudioPointParentType() const
{
    if (mIsInput) {
        const cAudioReceivePoint* target = FirstTarget();
        return target != nullptr ? target->GetParentType() : AUDIO_POINT_PARENT_NONE;
    }
    const cAudioSendPoint* source = Source();
    return source != nullptr ? source->GetParentType() : AUDIO_POINT_PARENT_NONE;
}

cChannel* cSocket::GetChannel() const
{
    if (mIsInput) {
        cAudioReceivePoint* target = FirstTarget();
        if (target == nullptr || target->GetParent() == nullptr || IsInsertReturn(target->GetTargetType()))
            return nullptr;
        return Context()->ChannelOf(target->GetParent());
    }
    cAudioSendPoint* source = Source();
    if (source == nullptr || source->GetParent() == nullptr || IsInsertSend(source->GetSourceType()))
        return nullptr;
    return Context()->ChannelOf(source->GetParent());
}

cAudioReceivePointParent* cSocket::FarTargetOwner(eAudioPointParent kind) const
{
    cAudioReceivePoint* target = FirstTarget();
    return target != nullptr && target->GetParentType() == kind ? target->GetParent() : nullptr;
}

cAudioSendPointParent* cSocket::FarSourceOwner(eAudioPointParent kind) const
{
    cAudioSendPoint* source = Source();
    return source != nullptr && source->GetParentType() == kind ? source->GetParent() : nullptr;
}

cPAFLObject* cSocket::GetPAFLObject() const
{
    if (mIsInput)
        return dynamic_cast<cPAFLObject*>(FarTargetOwner(AUDIO_POINT_PARENT_PAFL_OBJECT));
    return dynamic_cast<cPAFLObject*>(FarSourceOwner(AUDIO_POINT_PARENT_PAFL_OBJECT));
}

cFXUnit* cSocket::GetFXUnit() const
{
    if (mIsInput)
        return Context()->FXUnitOf(FarTargetOwner(AUDIO_POINT_PARENT_FX_UNIT));
    return Context()->FXUnitOf(FarSourceOwner(AUDIO_POINT_PARENT_FX_UNIT));
}

cSocket* cSocket::GetTieLineSocket() const
{
    if (mIsInput)
        return dynamic_cast<cSocket*>(FarTargetOwner(AUDIO_POINT_PARENT_SOCKET));
    return dynamic_cast<cSocket*>(FarSourceOwner(AUDIO_POINT_PARENT_SOCKET));
}

sASRPMTask cSocket::CreateSetOutputSourceTask(cAudioSendPoint* source) const
{
    return {sASRPMTask::SET_TARGET_TO_HAVE_SOURCE, GetReceivePoint(), source};
}

void cSocket::ReceivePointUpdated()
{
    Q_EMIT SocketAudioChanged();
    Q_EMIT AssignedChanged(Assigned());
    Q_EMIT AssignedInvalidChanged(mAssignedInvalid);
}

void cSocket::SendPointUpdated()
{
    ReceivePointUpdated();
}

void cSocket::UpdateAssignmentsDescription()
{
    if (!IsLocationReal(mLocation) || mPointManager == nullptr)
        return;
    QString text;
    if (mIsInput) {
        const cAudioReceivePoint* invalid = mPointManager->GetNullReceivePoint();
        for (const cAudioReceivePoint* target : GetSendPoint()->GetReceivePoints()) {
            if (target->GetTargetType() == INPUT_CHANNEL_VIRTUAL_TARGET)
                continue;
            text += target->GetDescription();
            if (target->GetParent() == nullptr && target != invalid && target->GetTargetType() != TALKBACK_TARGET)
                text += QStringLiteral(" (Unavailable)");
            text += QLatin1Char('\n');
        }
    } else if (const cAudioSendPoint* source = Source()) {
        text = source->GetDescription();
        if (source->GetParent() == nullptr && source != mPointManager->GetDefaultSendPoint())
            text += QStringLiteral(" (Unavailable)");
    }
    {
        std::lock_guard<std::mutex> lock(mAssignmentsMutex);
        mAssignmentsDescription = text;
    }
    UpdateAssignedInvalid();
    Q_EMIT AssignmentsDescriptionChanged(text);
}

QString cSocket::GetAssignmentsDescription() const
{
    std::lock_guard<std::mutex> lock(mAssignmentsMutex);
    return mAssignmentsDescription;
}

void cSocket::UpdateAssignedInvalid()
{
    if (mPointManager == nullptr)
        return;
    bool invalid = true;
    if (mIsInput) {
        const cAudioReceivePoint* nullTarget = mPointManager->GetNullReceivePoint();
        for (const cAudioReceivePoint* target : GetSendPoint()->GetReceivePoints())
            if (target->GetParent() != nullptr || target == nullTarget)
                invalid = false;
    } else {
        const cAudioSendPoint* source = Source();
        invalid = Assigned() && source != nullptr && source->GetParent() == nullptr;
    }
    setAssignedInvalid(invalid);
}

#include "moc_Socket.cpp"
