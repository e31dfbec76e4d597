#include "QRVCommon/TouchScreen/Patching/PAFLObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"

#include <atomic>

namespace {

std::atomic<cPAFLObject::tDisplayColourLookup> sDisplayColour{nullptr};

// The PAFL bus count of the rack's current configuration; none before the rack is known.
UBYTE RackPAFLCount()
{
    cDiscovery* discovery = cDiscovery::Instance();
    const cStageBoxDiscoveryObject* rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    return rack != nullptr ? rack->GetMixerConfiguration().mNumberOfPAFLs : 0;
}

} // namespace

void cPAFLObject::SetDisplayColourLookup(tDisplayColourLookup lookup)
{
    sDisplayColour = lookup;
}

cPAFLObject::cPAFLObject(QObject* parent, UBYTE index, cAudioSendReceivePointManager* manager)
    : QObject(parent)
    , cAudioReceivePointParent(AUDIO_POINT_PARENT_PAFL_OBJECT)
    , cAudioSendPointParent(AUDIO_POINT_PARENT_PAFL_OBJECT)
    , mIndex(index)
    , mManager(manager)
{
    ClaimParentage();
    SetupAttributes();
}

cPAFLObject::~cPAFLObject() = default;

void cPAFLObject::ClaimParentage()
{
    if (mIndex < kObjectsWithExternalInput) {
        ClaimChildTarget(PAFL_INPUT_TARGET, mIndex, mManager, true);
        mManager->PerformInitialReceivePointValidation(this);
    }
    ClaimChildSource(SOURCE_PAFL_OUTPUT, mIndex, mManager, true);
    mManager->PerformInitialSendPointValidation(this);
}

void cPAFLObject::SetupAttributes()
{
    const QString number = QString::number(mIndex / 2 + 1);
    mName = QStringLiteral("PAFL %1").arg(number);
    mShortName = number;
    mLeftHandSide = mIndex % 2 == 0;
    const tDisplayColourLookup lookup = sDisplayColour.load();
    mColour = lookup != nullptr ? lookup(1) : QColor();
    AssignIsValid();
}

void cPAFLObject::AssignIsValid()
{
    mValid = mIndex < 2 * int(RackPAFLCount());
    Q_EMIT IsValidChanged(mValid);
}

cAudioSendPoint* cPAFLObject::GetExtInputSendPoint() const
{
    for (const cAudioReceivePoint* point : cAudioReceivePointParent::GetReceivePoints()) {
        if (point->GetTargetType() == PAFL_INPUT_TARGET)
            return point->GetSendPoint();
    }
    DebugErrTrace(TRACE_HERE, "no input source found");
    return mManager->GetDefaultSendPoint();
}

bool cPAFLObject::HasExtInputAssigned() const
{
    return GetExtInputSendPoint() != mManager->GetDefaultSendPoint();
}

QList<cAudioReceivePoint*> cPAFLObject::GetOutputReceivePoints() const
{
    QList<cAudioReceivePoint*> outputs;
    for (const cAudioSendPoint* point : cAudioSendPointParent::GetSendPoints()) {
        if (point->GetSourceType() == SOURCE_PAFL_OUTPUT)
            outputs.append(point->GetReceivePoints());
    }
    return outputs;
}

bool cPAFLObject::IsAssignedToOutput() const
{
    const QList<cAudioReceivePoint*> outputs = GetOutputReceivePoints();
    return !outputs.isEmpty() && outputs.first() != mManager->GetNullReceivePoint();
}

QList<sASRPMTask> cPAFLObject::PAFLInputValidation() const
{
    return {};
}

QList<sASRPMTask> cPAFLObject::PAFLOutputValidation() const
{
    return {};
}

void cPAFLObject::ReceivePointUpdated()
{
    Q_EMIT ReceivePointUpdated(this);
    Q_EMIT HasExtInputAssignedChanged(HasExtInputAssigned());
}

void cPAFLObject::ValidateReceivePointChanges()
{
    const QList<sASRPMTask> tasks = PAFLInputValidation();
    if (!tasks.isEmpty())
        mManager->PerformTasks(tasks);
}

void cPAFLObject::SendPointUpdated()
{
    Q_EMIT SendPointUpdated(this);
    Q_EMIT IsAssignedToOutputChanged(IsAssignedToOutput());
}

void cPAFLObject::ValidateSendPointChanges()
{
    const QList<sASRPMTask> tasks = PAFLOutputValidation();
    if (!tasks.isEmpty())
        mManager->PerformTasks(tasks);
}

#include "moc_PAFLObject.cpp"
