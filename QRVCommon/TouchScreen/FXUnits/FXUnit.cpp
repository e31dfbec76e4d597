#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/TouchScreen/FXUnits/FXCCIntermediate.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"

#include <cstdio>
#include <cstring>

namespace {

QByteArray UnitName(UBYTE number)
{
    char name[16];
    std::snprintf(name, sizeof(name), "FX Unit %02d", int(number) + 1);
    return QByteArray(name);
}

// A synchronised, datagram-free link made (never removed) through the one system builder.
void QueueLink(const char* sourcePath, UWORD sourceParam, const char* destinationPath, UWORD destParam,
               bool bidirectional)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder to link %s to %s", sourcePath, destinationPath);
        return;
    }
    sParameterLinkingCommand command;
    command.mSourceParam = sourceParam;
    command.mDestParam = destParam;
    command.SetSourcePath(sourcePath);
    command.SetDestinationPath(destinationPath);
    command.mSync = 1;
    command.mRemove = 0;
    command.mDataGram = 0;
    builder->AddLinkCommandToList(command, bidirectional);
}

} // namespace

cFXUnit::cFXUnit(UBYTE number, cAudioSendReceivePointManager* manager)
    : cFXUnit(number, UnitName(number).constData(), manager)
{
}

cFXUnit::cFXUnit(UBYTE number, const char* name, cAudioSendReceivePointManager* manager)
    : QObject(nullptr)
    , cNetObject(name, kNumberOfParameters, false, false)
    , cAudioReceivePointParent(AUDIO_POINT_PARENT_FX_UNIT)
    , cAudioSendPointParent(AUDIO_POINT_PARENT_FX_UNIT)
    , mFXUnitNumber(number)
    , mIsExpandedIO(cFXGUIIdentity::GetSFXUnitType(IFX_PROG_EMPTY_RACK).mIOType.mIsExpanded != 0)
    , mProgramName(QStringLiteral("NoProgLoaded"))
    , mAudioSendReceivePointManager(manager)
{
    if (manager == nullptr) {
        DebugErrTrace(TRACE_HERE, "FX Unit %d made without a point manager", int(number));
        return;
    }
    const unsigned short left = (unsigned short)(2 * number);
    mFXReturnLeftReceivePoint = manager->GetReceivePoint(FX_RETURN_CHANNEL_TARGET, left);
    mFXReturnRightReceivePoint = manager->GetReceivePoint(FX_RETURN_CHANNEL_TARGET, (unsigned short)(left + 1));
    ClaimParentage();
    mFXSendIsShort = CheckIfFXSendIsShort();
    mFXReturnIsShort = CheckIfFXReturnIsShort();
    mFXIsInserted = CheckIfFXIsInserted();
    mFXIsDualMonoInsert = CheckIfFXIsDualMonoInsert();
    ConnectPointNames();
}

cFXUnit::~cFXUnit()
{
    // No message may reach the unit while it goes; the intermediates' objects go under the lock
    // the syscall thread delivers with.
    Unregister();
    cMessagesPollLocker lock;
    for (cFXCCIntermediate*& intermediate : mCCIntermediates) {
        delete intermediate;
        intermediate = nullptr;
    }
}

void cFXUnit::ConnectPointNames()
{
    cAudioReceivePoint* first = GetAudioReceivePoint(0);
    cAudioReceivePoint* second = GetAudioReceivePoint(1);
    cAudioSendPoint* output = GetAudioSendPoint(0);
    if (first == nullptr || second == nullptr || output == nullptr)
        return;
    connect(first, SIGNAL(SendPointsParentBasedNameChanged(QString, cAudioReceivePoint*)), this,
            SLOT(FirstReceivePointsSendPointsParentBasedNameChanged(QString)));
    connect(second, SIGNAL(SendPointsParentBasedNameChanged(QString, cAudioReceivePoint*)), this,
            SLOT(SecondReceivePointsSendPointsParentBasedNameChanged(QString)));
    connect(output, SIGNAL(FirstReceivePointsParentBasedNameChanged(QString, cAudioSendPoint*)), this,
            SLOT(FirstSendPointsFirstReceivePointsParentBasedNameChanged(QString)));
    mFirstReceivePointName = first->GetSendPointsParentBasedName();
    mSecondReceivePointName = second->GetSendPointsParentBasedName();
    mFirstSendPointName = output->GetReceivePointsParentBasedName();
}

void cFXUnit::CreateAssignments(const char* hostName)
{
    if (hostName != nullptr && hostName[0] != '\0') {
        std::snprintf(mHostName, sizeof(mHostName), "%s", hostName);
        mHasHostName = true;
    }
    char path[kLinkNameSize];
    SetFXCCName(path);
    QueueLink(path, kProgramTypeMethod, GetName(), kProgramTypeMethod, false);
    QueueLink(path, kProgramNameMethod, GetName(), kProgramNameMethod, true);
}

void cFXUnit::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kProgramTypeMethod:
        if (message.IsInPayload(0, 2))
            UpdateProgramType(eIFXDSPProgType(message.GetDataBufferUWORD(0)));
        else
            DebugErrTrace(TRACE_HERE, "%s: program type of %d bytes", GetName(), int(message.GetLength()));
        return;
    case kProgramNameMethod: {
        // A name from another unit need not be terminated: read no further than the payload.
        char name[kProgramNameLength + 1] = {};
        const int length = qMin(int(message.GetLength()), kProgramNameLength);
        if (length > 0)
            message.GetDataBufferBytes(reinterpret_cast<UBYTE*>(name), length, 0);
        UpdateProgramName(name);
        return;
    }
    case kFXReturnIsShortMethod:
    case kFXSendIsShortMethod:
    case kFXIsInsertedMethod:
        InformOtherObjects(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cFXUnit::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    bool value = false;
    switch (sourceMethod) {
    case kFXIsInsertedMethod:
        value = mFXIsInserted;
        break;
    case kFXSendIsShortMethod:
        value = mFXSendIsShort && !mIsExpandedIO;
        break;
    case kFXReturnIsShortMethod:
        value = mFXReturnIsShort && !mIsExpandedIO;
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(value ? 1 : 0, 0);
    SyscallSendMessage(mMessage);
}

void cFXUnit::UpdateProgramType(eIFXDSPProgType programType)
{
    if (programType == mIFXDSPProgType)
        return;
    const eFXUnitType oldType = GetSFXUnitType().mType;
    mIFXDSPProgType = programType;
    const sFXUnitType newType = GetSFXUnitType();
    const bool expanded = newType.mIOType.mIsExpanded != 0;
    if (expanded != mIsExpandedIO) {
        mIsExpandedIO = expanded;
        const bool returnWasShort = mFXReturnIsShort;
        const bool sendWasShort = mFXSendIsShort;
        if (mAudioSendReceivePointManager != nullptr)
            mAudioSendReceivePointManager->PerformInitialReceivePointValidation(this);
        // The flags the rack sees are masked by the I/O shape; a flag that changed during the
        // validation was posted already.
        if (mFXReturnIsShort == returnWasShort)
            PostMessage(kFXReturnIsShortMethod, mFXReturnIsShort && !mIsExpandedIO);
        if (mFXSendIsShort == sendWasShort)
            PostMessage(kFXSendIsShortMethod, mFXSendIsShort && !mIsExpandedIO);
        Q_EMIT ExpandedIOTypeChanged(this);
    }
    if (newType.mType != oldType)
        Q_EMIT EFXUnitTypeChanged(this);
    Q_EMIT IFXDSPProgTypeChanged(this);
}

void cFXUnit::UpdateProgramName(const char* name)
{
    const QString trimmed = QString::fromLatin1(name != nullptr ? name : "").trimmed();
    {
        QMutexLocker lock(&mProgramNameLock);
        if (trimmed == mProgramName)
            return;
        mProgramName = trimmed;
    }
    Q_EMIT ProgramNameChanged(trimmed);
}

QString cFXUnit::GetProgramName() const
{
    QMutexLocker lock(&mProgramNameLock);
    return mProgramName;
}

void cFXUnit::SendProgramName(QString name)
{
    char text[kProgramNameLength + 1] = {};
    std::strncpy(text, name.toLocal8Bit().constData(), kProgramNameLength);
    {
        cMessagesPollLocker lock;
        PrepareOwnParameterMessage(kProgramNameMethod, kProgramNameLength + 1);
        mMessage.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(text), kProgramNameLength + 1, 0);
        InformOtherObjects(mMessage);
    }
    UpdateProgramName(text);
}

sFXUnitType cFXUnit::GetSFXUnitType() const
{
    return cFXGUIIdentity::GetSFXUnitType(mIFXDSPProgType);
}

void cFXUnit::PostMessage(UWORD method, bool value)
{
    cMessagesPollLocker lock;
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(value ? 1 : 0, 0);
    InformOtherObjects(mMessage);
}

void cFXUnit::PrintSendReceivePoints() const
{
    DebugErrTrace(TRACE_HERE, "FXUnit: %d,   IFXDSPProgType: %d,   \"%s\"", int(mFXUnitNumber), int(mIFXDSPProgType),
                  GetProgramName().toLocal8Bit().constData());
    PrintReceivePoints();
    PrintSendPoints();
}

void cFXUnit::SetFXCCName(char* out) const
{
    std::snprintf(out, kLinkNameSize, "%sFX Manager %02d", mHostName, int(mFXUnitNumber) + 1);
}

void cFXUnit::GetFXCCNameToLinkTo(char* out, UWORD n)
{
    if (!mHasHostName) {
        SetFXCCName(out);
        return;
    }
    if (n >= kNumberOfFXParameters) {
        DebugErrTrace(TRACE_HERE, "FX parameter %d out of range", int(n));
        SetFXCCName(out);
        return;
    }
    CreateCCIntermediate(n);
    std::snprintf(out, kLinkNameSize, "%s", mCCIntermediates[n]->GetAudioObject()->GetName());
}

UWORD cFXUnit::GetFXCCValueParamToLinkTo(UWORD n) const
{
    return mHasHostName ? UWORD(0x1000) : UWORD(kFXValueBaseMethod + n);
}

UWORD cFXUnit::GetFXCCRangeParamToLinkTo(UWORD n) const
{
    return mHasHostName ? UWORD(0x1002) : UWORD(kFXRangeBaseMethod + n);
}

void cFXUnit::CreateCCIntermediate(UWORD n)
{
    if (n >= kNumberOfFXParameters) {
        DebugErrTrace(TRACE_HERE, "FX parameter %d out of range", int(n));
        return;
    }
    if (mCCIntermediates[n] != nullptr)
        return;
    // 40 characters for every unit and parameter; room for what the compiler cannot bound.
    char name[64];
    std::snprintf(name, sizeof(name), "FX %02d Continuous Control Intermediate %02d", int(mFXUnitNumber) + 1,
                  int(n) + 1);
    {
        cMessagesPollLocker lock;
        mCCIntermediates[n] = new cFXCCIntermediate(name);
    }
    char path[kLinkNameSize];
    SetFXCCName(path);
    QueueLink(path, UWORD(kFXRangeBaseMethod + n), name, 0x1002, false);
    QueueLink(path, UWORD(kFXValueBaseMethod + n), name, 0x1000, true);
}

sFXUnitType cFXUnit::GetFXUnitTypeFromLibrary(const sLibraryKey& key, const QList<QList<UBYTE>>& data)
{
    if (data.isEmpty()) {
        DebugErrTrace(TRACE_HERE, "LibraryData missing: %s", key.mName.toLocal8Bit().constData());
        return cFXGUIIdentity::GetSFXUnitType(IFX_PROG_EMPTY_RACK);
    }
    const QList<UBYTE>& status = data.first();
    if (status.size() < 3) {
        DebugErrTrace(TRACE_HERE, "LibraryData invalid: %s", key.mName.toLocal8Bit().constData());
        return cFXGUIIdentity::GetSFXUnitType(IFX_PROG_EMPTY_RACK);
    }
    return cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType(status[2]));
}

UBYTE cFXUnit::GetFXClassTypeIndex(const sLibraryKey& key, const QList<QList<UBYTE>>& data)
{
    const sFXClassType classType = GetFXUnitTypeFromLibrary(key, data).mClassType;
    for (int index = 0; index < FX_NUMBER_OF_LISTED_CLASSES; ++index) {
        if (gFXClassTypeList[index] == classType)
            return UBYTE(index);
    }
    return FX_EMPTY_RACK_CLASS_INDEX;
}

void cFXUnit::FirstReceivePointsSendPointsParentBasedNameChanged(QString ReceivePointName)
{
    if (ReceivePointName == mFirstReceivePointName)
        return;
    mFirstReceivePointName = ReceivePointName;
    Q_EMIT FirstReceivePointNameChanged(ReceivePointName);
}

void cFXUnit::SecondReceivePointsSendPointsParentBasedNameChanged(QString ReceivePointName)
{
    if (ReceivePointName == mSecondReceivePointName)
        return;
    mSecondReceivePointName = ReceivePointName;
    Q_EMIT SecondReceivePointNameChanged(ReceivePointName);
}

void cFXUnit::FirstSendPointsFirstReceivePointsParentBasedNameChanged(QString SendPointName)
{
    if (SendPointName == mFirstSendPointName)
        return;
    mFirstSendPointName = SendPointName;
    Q_EMIT FirstSendPointNameChanged(SendPointName);
}

#include "moc_FXUnit.cpp"
