#include "Surface/Core/ShowManagement/GainTrackingArchiverRestorer.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/ShowManagement/MemberTextFile.h"
#include "Surface/Core/ShowManagement/MirrorLinks.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

// Groups, auxes, mains and matrices carry gain tracking; FX sends and PAFLs do not.
bool CarriesGainTracking(eChannelStripType type)
{
    switch (type) {
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MAIN:
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX: return true;
    default: return false;
    }
}

} // namespace

cGainTrackingArchiverRestorer::cGainTrackingArchiverRestorer(cStageBoxDiscoveryObjectBase& rackDiscovery)
    : cNetObject(kObjectName, kInputs + kMixes, false, false)
    , mRackDiscovery(rackDiscovery)
{
    SetCurrentState(WaitingForValues);
    ResetInputChannelCounters();
    ResetMixChannelCounters();
    CreateInputChannelAssignments();
    mMixerConfiguration = mRackDiscovery.GetMixerConfiguration();
    CreateMixChannelAssignments(mMixerConfiguration);
    ValuesArrived();
}

cGainTrackingArchiverRestorer::~cGainTrackingArchiverRestorer()
{
    Unregister();
}

void cGainTrackingArchiverRestorer::CreateInputChannelAssignments()
{
    const std::string prefix = mRackDiscovery.GetUnitPrefix();
    for (int input = 1; input <= kInputs; ++input) {
        char name[64];
        std::snprintf(name, sizeof(name), "Digital Attenuator Input Channel %02d", input);
        mInputLinks[size_t(input - 1)] =
            QueueMirrorLink(prefix + name, kHolderParameter, kObjectName, UWORD(kFirstInputParameter + input - 1));
    }
    // Without links no value will come: the member holds no restore back for them.
    if (!mInputLinks[0])
        DebugErrTrace(TRACE_HERE, "No system builder: %s stays unlinked", kObjectName);
}

void cGainTrackingArchiverRestorer::CreateMixChannelAssignments(const sMixerConfigurationSettings& configuration)
{
    const std::string prefix = mRackDiscovery.GetUnitPrefix();
    for (int mix = 0; mix < kMixes; ++mix) {
        const UBYTE number = UBYTE(mix);
        const bool linked = CarriesGainTracking(configuration.GetChannelStripTypeFromMixNumber(number)) &&
                            !(configuration.IsMixChannelStereo(number) && mix % 2 != 0);
        if (!linked) {
            ++mSkippedMixCount;
            mMixValues[size_t(mix)] = false;
            continue;
        }
        char name[96];
        std::snprintf(name, sizeof(name), "Digital Attenuator, %s Channel %02d %s",
                      configuration.GetChannelStripTypeNameFromMixNumber(number),
                      configuration.GetChannelStripTypeNumberFromMixNumber(number) + 1,
                      configuration.GetChannelStripStereoSideNameFromMixNumber(number));
        if (QueueMirrorLink(prefix + name, kHolderParameter, kObjectName, UWORD(kFirstMixParameter + mix)))
            mMixLinks[size_t(mix)] = prefix + name;
    }
}

void cGainTrackingArchiverRestorer::RemoveMixChannelAssignments()
{
    // The old buses' links go first. Kept, a bus that keeps its name and mix number would be
    // linked a second time, which its holder takes for the link it has and answers with no
    // value, so a restore held for the new values waited for ever; and a bus that moved to
    // another mix number would still be sent the value of the number it left.
    for (int mix = 0; mix < kMixes; ++mix) {
        std::string& link = mMixLinks[size_t(mix)];
        if (!link.empty())
            QueueMirrorLink(link, kHolderParameter, kObjectName, UWORD(kFirstMixParameter + mix), true);
        link.clear();
    }
}

void cGainTrackingArchiverRestorer::NewMixerConfiguration()
{
    const sMixerConfigurationSettings& configuration = mRackDiscovery.GetMixerConfiguration();
    if (configuration == mMixerConfiguration)
        return;
    RemoveMixChannelAssignments();
    ResetMixChannelCounters();
    ResetMixChannelValues();
    mMixerConfiguration = configuration;
    CreateMixChannelAssignments(mMixerConfiguration);
    if (mSkippedMixCount != kMixes && mState == Complete)
        SetCurrentState(WaitingForValues);
    if (mState == WaitingForValues)
        ValuesArrived();
}

void cGainTrackingArchiverRestorer::ResetMixChannelCounters()
{
    mMixReceived.fill(false);
    mSkippedMixCount = 0;
}

void cGainTrackingArchiverRestorer::ResetMixChannelValues()
{
    mMixValues.fill(false);
}

bool cGainTrackingArchiverRestorer::CheckState(RestorerCurrentState which) const
{
    if (which == InputChannelComplete) {
        for (int input = 0; input < kInputs; ++input) {
            if (mInputLinks[size_t(input)] && !mInputReceived[size_t(input)])
                return false;
        }
        return true;
    }
    for (int mix = 0; mix < kMixes; ++mix) {
        if (IsMixLinked(mix) && !mMixReceived[size_t(mix)])
            return false;
    }
    return true;
}

void cGainTrackingArchiverRestorer::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    const bool input = method >= kFirstInputParameter && method < kFirstInputParameter + kInputs;
    const bool mix = method >= kFirstMixParameter && method < kFirstMixParameter + kMixes;
    if (!input && !mix) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
        return;
    const bool value = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (input) {
        mInputValues[size_t(method - kFirstInputParameter)] = value;
        mInputReceived[size_t(method - kFirstInputParameter)] = true;
    } else {
        const size_t number = size_t(method - kFirstMixParameter);
        // A value of a bus that is no longer linked (still on its way) is no value of this
        // configuration.
        if (!IsMixLinked(int(number)))
            return;
        const bool counted = mMixReceived[number];
        mMixValues[number] = value;
        mMixReceived[number] = true;
        // The restore held back waits for the inputs too.
        if (mState == WaitingForValues && !counted && CheckState(MixChannelComplete) &&
            !CheckState(InputChannelComplete))
            DebugErrTrace(TRACE_HERE, "MixChannelComplete was received before InputChannelComplete");
    }
    if (mState == WaitingForValues)
        ValuesArrived();
}

void cGainTrackingArchiverRestorer::ValuesArrived()
{
    if (!CheckState(InputChannelComplete) || !CheckState(MixChannelComplete))
        return;
    // Whichever came last, inputs or mixes, a restore held back runs now.
    SetCurrentState(Complete);
    if (mRestorePending) {
        SetCurrentState(Restoring);
        PerformRestore();
        SetCurrentState(Complete);
    }
}

void cGainTrackingArchiverRestorer::InformOtherObjectsOfNewSetting(UBYTE value, UWORD parameter)
{
    PrepareOwnParameterMessage(parameter, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cGainTrackingArchiverRestorer::Archive(const QDir& directory)
{
    // An archive while values are still arriving leaves them arriving.
    const RestorerCurrentState previous = mState;
    SetCurrentState(Archiving);
    QFile file;
    mArchiveFailed = !OpenMemberFileForWriting(directory, QStringLiteral("GainTracking"), QStringLiteral("GainTracking.dat"), file);
    if (!mArchiveFailed) {
        {
            QTextStream out(&file);
            out << "1\n";
            for (bool value : mInputValues)
                out << FlagText(value) << '\n';
            for (bool value : mMixValues)
                out << FlagText(value) << '\n';
        }
        mArchiveFailed = !FinishMemberFile(file);
    }
    SetCurrentState(previous == WaitingForValues ? WaitingForValues : Complete);
}

void cGainTrackingArchiverRestorer::Restore(const QDir& directory, UBYTE)
{
    mRestoreDirectory = directory;
    if (mState == Complete) {
        SetCurrentState(Restoring);
        PerformRestore();
        SetCurrentState(Complete);
        return;
    }
    mRestorePending = true;
}

void cGainTrackingArchiverRestorer::PerformRestore()
{
    mRestorePending = false;
    QFile file;
    switch (OpenMemberFileForReading(mRestoreDirectory, QStringLiteral("GainTracking"), QStringLiteral("GainTracking.dat"), file)) {
    case MEMBER_FILE_MISSING: InitialiseGainTracking(); return;
    case MEMBER_FILE_UNREADABLE: DebugErrTrace(TRACE_HERE, "Could not read from file %s", qPrintable(file.fileName())); return;
    case MEMBER_FILE_OPEN: break;
    }
    cMemberLineReader reader(file);
    if (reader.ReadVersion() != 1) {
        InitialiseGainTracking();
        return;
    }
    std::array<bool, kInputs> inputs{};
    std::array<bool, kMixes> mixes{};
    for (bool& value : inputs)
        value = IsTrueLine(reader.ReadLine());
    for (bool& value : mixes)
        value = IsTrueLine(reader.ReadLine());
    if (reader.IsSpoiled() || reader.HasMoreLines()) {
        DebugErrTrace(TRACE_HERE, "Invalid Gain Tracking File %s", qPrintable(file.fileName()));
        return;
    }
    mInputValues = inputs;
    for (int input = 0; input < kInputs; ++input) {
        if (mInputLinks[size_t(input)])
            InformOtherObjectsOfNewSetting(inputs[size_t(input)] ? 1 : 0, UWORD(kFirstInputParameter + input));
    }
    for (int mix = 0; mix < kMixes; ++mix) {
        mMixValues[size_t(mix)] = IsMixLinked(mix) && mixes[size_t(mix)];
        if (IsMixLinked(mix))
            InformOtherObjectsOfNewSetting(mixes[size_t(mix)] ? 1 : 0, UWORD(kFirstMixParameter + mix));
    }
}

void cGainTrackingArchiverRestorer::InitialiseGainTracking()
{
    mInputValues.fill(false);
    mMixValues.fill(false);
    for (int input = 0; input < kInputs; ++input) {
        if (mInputLinks[size_t(input)])
            InformOtherObjectsOfNewSetting(0, UWORD(kFirstInputParameter + input));
    }
    for (int mix = 0; mix < kMixes; ++mix) {
        if (IsMixLinked(mix))
            InformOtherObjectsOfNewSetting(0, UWORD(kFirstMixParameter + mix));
    }
}
