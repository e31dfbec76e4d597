#include "Surface/Core/ShowManagement/ShowFileManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/OutsideInputTraceScope.h"
#include "QRVCommon/Archive/ArchiveManager.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/SceneFrontEnd/SceneManagerIntermediate.h"
#include "Surface/Core/ShowManagement/InputConfigurationArchiverRestorer.h"
#include "Surface/Core/ShowManagement/MixConfigurationArchiverRestorer.h"
#include "Surface/Core/ShowManagement/ShowTreeFile.h"

#include "KVNet/Core/Syscall.h"
#include "Surface/Core/ShowManagement/WorkerHandBack.h"

#include <QFile>

// Recalling a show: extract and check it on a worker and answer the request with the outcome,
// have the rack grant the recall (a full recall), send the rack the show's configurations and
// wait until it has reported both back, then restore the members, recall the current settings,
// restore the remaining set and tell everyone it ended once the rack reports its units hold the
// current settings (the screens read what they hold).

void cShowFileManager::RecallShow(const cKVNetMessage& request)
{
    if (IsBusy()) {
        DebugErrTrace(TRACE_HERE, "Cannot recall a show while a show is stored or recalled");
        Reply(request, REPLY_RECALL, RECALL_BUSY);
        return;
    }
    sShowKey key;
    const cShow* show = key.GetShowKeyFromMessage(request) ? GetShow(key) : nullptr;
    if (show == nullptr) {
        DebugErrTrace(TRACE_HERE, "Cannot recall show, no show with this name exists.");
        DebugErrTrace(TRACE_HERE, "Show details: %s", qPrintable(key.Description()));
        Reply(request, REPLY_RECALL, RECALL_NO_SUCH_SHOW);
        return;
    }
    mRecallRequesterConnection = request.mConnectionId;
    mRecallRequester = request.mSource;
    StartUnpacking(*show, sShowKey::GetLegacyBoolFromMessage(request), sShowKey::GetPartialBoolFromMessage(request));
}

UBYTE cShowFileManager::StopRecallRequest(UBYTE result, bool removeTree)
{
    if (removeTree)
        RemoveTempDirectory();
    mRestoreProgressReporting = false;
    return result;
}

void cShowFileManager::StartUnpacking(const cShow& show, bool legacy, bool partial)
{
    if (mServices.mSceneFrontEnd != nullptr)
        mServices.mSceneFrontEnd->ShowRecalled();
    else
        DebugErrTrace(TRACE_HERE, "Could not get SceneManagerIntermediate");
    mRestoreProgressReporting = true;
    WakeForTicks();
    mRestoreProgress = 0;
    mPartialRecall = partial;
    mForceNoRole = false;
    mRecallLegacy = legacy;
    mRecallShowName = show.GetShowKey().mName;

    // Extracting a show of a thousand scenes takes about a sixth of a second, and the command runs
    // under the messages-poll lock that the GUI takes for every touch of a net object: the show is
    // extracted and checked on a worker, off that lock, and the request is answered, once, when
    // the worker hands its outcome back. A busy manager refuses every other recall meanwhile.
    if (mUnpack.joinable())
        mUnpack.join();
    mStopUnpack = false;
    mUnpacking = true;
    // The last recall's tree may still be being removed: the worker, not the message, waits.
    mUnpack = std::thread([this, file = show.GetFileInfo().absoluteFilePath(),
                           fromDrive = show.GetShowKey().mLocation == SHOW_LOCATION_USB] {
        JoinTreeRemoval();
        // A drive's show is outside input, and so is the recall its hand-back goes on with.
        const cOutsideInputTraceScope outsideInput(fromDrive);
        Unpack(file);
    });
}

void cShowFileManager::Unpack(QString showFile)
{
    RemoveTempDirectory();
    UBYTE result = RECALL_STARTED;
    UBYTE version = 0;
    // The show comes from outside: it is extracted within a show's bounds.
    if (!cArchiveManager::Extract(showFile, mLocations.mTempShowDirectory, ShowArchiveLimits())) {
        result = RECALL_EXTRACTION_FAILED;
    } else {
        const QString versionFile = TempShowTree() + QLatin1Char('/') + kVersionFile;
        switch (ReadShowVersionFile(versionFile, QDir(TempShowTree()), version)) {
        case SHOW_VERSION_FILE_MISSING:
            result = RECALL_VERSION_FILE_FAILED;
            break;
        case SHOW_VERSION_FILE_UNREADABLE:
            DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(versionFile));
            result = RECALL_VERSION_FILE_FAILED;
            break;
        case SHOW_VERSION_FILE_READ:
            break;
        }
    }
    // A refused show leaves nothing of itself behind.
    if (result != RECALL_STARTED)
        RemoveTempDirectory();
    cKVNetMessage message(2);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = CMD_RECALL_UNPACKED;
    message.SetDataBufferUBYTE(result, 0);
    message.SetDataBufferUBYTE(version, 1);
    if (!HandBackFromWorker(message, mStopUnpack))
        mUnpacking = false;
}

void cShowFileManager::StopUnpacking()
{
    mStopUnpack = true;
    if (mUnpack.joinable())
        mUnpack.join();
    mUnpacking = false;
}

void cShowFileManager::ActionRecallUnpacked(UBYTE result, UBYTE version)
{
    if (!mUnpacking)
        return;
    if (mUnpack.joinable())
        mUnpack.join();
    mUnpacking = false;
    const UBYTE answer = ContinueRecall(result, version);
    AddressMessageTo(mRecallRequesterConnection, mRecallRequester, REPLY_RECALL);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(answer, 0);
    SyscallSendMessage(mMessage);
}

UBYTE cShowFileManager::ContinueRecall(UBYTE result, UBYTE version)
{
    if (result != RECALL_STARTED)
        return StopRecallRequest(result, true);
    if (!IsValidShowVersion(version)) {
        DebugErrTrace(TRACE_HERE, "Show \"%s\" has no version that can be recalled", qPrintable(mRecallShowName));
        return StopRecallRequest(RECALL_VERSION_INVALID, true);
    }
    if (!IsCurrentShowVersion(version) && !mRecallLegacy)
        return StopRecallRequest(RECALL_LEGACY_VERSION, true);

    mLastShowRecalled = mRecallShowName;
    DebugHistoryTrace(TRACE_HERE, "Recalling Show: %s", qPrintable(mLastShowRecalled));
    mForceNoRole = version < 9;
    mRecallWaitTicks = 0;
    mLastRestoreSum = 0;
    if (mPartialRecall) {
        CallRestorers(version);
        return RECALL_STARTED;
    }
    mPendingVersion = version;
    mRecallPending = true;
    mActivationAccepted = false;
    mRequestAgain = false;
    RequestPendingShowRecall();
    return RECALL_STARTED;
}

void cShowFileManager::RequestPendingShowRecall()
{
    PrepareOwnParameterMessage(P_ACTIVATION, 2);
    mMessage.SetDataBufferUWORD(P_ACTIVATION, 0);
    InformOtherObjects(mMessage);
}

void cShowFileManager::ActivationAnswered(const cKVNetMessage& message)
{
    // Only the answer to a request of this recall, before it was granted.
    if (!mRecallPending || mRestoring || mAwaitingConfigurations || !message.IsInPayload(0, 1))
        return;
    if (message.GetDataBufferUBYTE(0) == 1) {
        mActivationAccepted = true;
    } else {
        mRequestAgain = true;
        WakeForTicks();
    }
}

void cShowFileManager::ActivationGranted()
{
    if (!mActivationAccepted)
        return;
    mActivationAccepted = false;
    mRecallWaitTicks = 0;
    CallRestorers(mPendingVersion);
}

void cShowFileManager::CallRestorers(UBYTE version)
{
    mMixerConfigurationArrived = false;
    mInputConfigurationArrived = false;
    mRestoreVersion = version;
    if (mPartialRecall) {
        CallRemainingRestorers();
        return;
    }
    const QDir tree(TempShowTree());
    sMixerConfigurationSettings configuration;
    if (!mMixConfiguration->ExtractMixerConfigurationSettings(tree, configuration) || !configuration.IsValid()) {
        configuration = mServices.mRackDiscovery->GetMixerConfiguration();
        DebugErrTrace(TRACE_HERE, "Show: \"%s\" contained an invalid mixer configuration",
                      qPrintable(mLastShowRecalled));
    }
    mAwaitingConfigurations = true;
    mRecallWaitTicks = 0;
    mServices.mRackDiscovery->SendMixerConfigurationSetMessage(&configuration, true);
    mInputConfiguration->Restore(tree, version);
    // A show without an input configuration sends none, and the rack reports none back.
    if (!mInputConfiguration->HasSentConfiguration())
        mInputConfigurationArrived = true;
}

void cShowFileManager::NewMixerConfiguration(bool showRecall)
{
    for (const auto& member : mMembers.mMainSet)
        member->NewMixerConfiguration();
    if (!mAwaitingConfigurations || !showRecall)
        return;
    mMixerConfigurationArrived = true;
    ConfigurationArrived();
}

void cShowFileManager::NewInputConfiguration()
{
    if (!mAwaitingConfigurations)
        return;
    mInputConfigurationArrived = true;
    ConfigurationArrived();
}

void cShowFileManager::ConfigurationArrived()
{
    if (mMixerConfigurationArrived && mInputConfigurationArrived) {
        mAwaitingConfigurations = false;
        CallRemainingRestorers();
    }
}

bool cShowFileManager::TakesPart(const cArchiverRestorerBase& member) const
{
    return !mPartialRecall || member.IsPartialRecallRestorer();
}

void cShowFileManager::CallRemainingRestorers()
{
    mRestoring = true;
    WakeForTicks();
    mRemainingPassStarted = false;
    mMixerConfigurationArrived = false;
    mInputConfigurationArrived = false;
    mRecallWaitTicks = 0;
    mLastRestoreSum = 0;
    const QDir tree(TempShowTree());
    for (const auto& member : mMembers.mMainSet) {
        if (TakesPart(*member))
            member->Restore(tree, mRestoreVersion);
    }
    RestoreComplete();
}

void cShowFileManager::RestoreComplete()
{
    if (!mRestoring)
        return;
    bool complete = true;
    const cArchiverRestorerBase* waiting = nullptr;
    ULONG sum = 0;
    auto survey = [&](const std::vector<std::unique_ptr<cArchiverRestorerBase>>& set) {
        for (const auto& member : set) {
            if (!TakesPart(*member))
                continue;
            if (complete && !member->GetRestoreComplete()) {
                complete = false;
                waiting = member.get();
            }
            sum += member->GetRestoreProgress();
        }
    };
    survey(mMembers.mMainSet);
    if (mRemainingPassStarted) {
        survey(mMembers.mRemainingSet);
    } else if (complete) {
        mRemainingPassStarted = true;
        if (mServices.mSceneFrontEnd != nullptr) {
            mAwaitingRackRecall = !mPartialRecall;
            mRackRecallWaitTicks = 0;
            mServices.mSceneFrontEnd->RecallCurrentSettings(mPartialRecall);
        }
        const QDir tree(TempShowTree());
        for (const auto& member : mMembers.mRemainingSet) {
            if (TakesPart(*member))
                member->Restore(tree, mRestoreVersion);
        }
        complete = false;
    }
    mRestoreProgress = mTotalProgressSteps != 0 ? UBYTE(sum * 255 / mTotalProgressSteps) : 0;
    if (sum != mLastRestoreSum) {
        mLastRestoreSum = sum;
        mRecallWaitTicks = 0;
    }
    if (!complete) {
        // A member that stops making progress would leave the recall pending for ever and every
        // later full recall refused: the recall ends, reported as failed.
        if (waiting != nullptr && mRecallWaitTicks > kStallTicks) {
            DebugErrTrace(TRACE_HERE, "Recall of show \"%s\" given up: %s did not complete",
                          qPrintable(mLastShowRecalled), waiting->GetMemberName());
            EndRecall(RECALL_FAILED);
        }
        return;
    }
    bool failed = false;
    if (!RackRecallEnded(failed))
        return;
    for (const auto* set : {&mMembers.mMainSet, &mMembers.mRemainingSet}) {
        for (const auto& member : *set) {
            if (TakesPart(*member) && member->GetRestoreFailed()) {
                DebugErrTrace(TRACE_HERE, "Recall of show \"%s\": %s failed", qPrintable(mLastShowRecalled),
                              member->GetMemberName());
                failed = true;
            }
        }
    }
    // A member or the rack that could not restore its part is reported: a recall that lost
    // settings is never announced as complete.
    EndRecall(failed ? RECALL_FAILED : RECALL_COMPLETE);
}

// A recall is not told done before the rack holds the show's current settings: ended earlier,
// the screens would read the old values, and a rack that could not recall them would be reported
// as a recall that worked.
bool cShowFileManager::RackRecallEnded(bool& failed)
{
    if (!mAwaitingRackRecall)
        return true;
    using eRackRecall = cSceneManagerIntermediate::eRackCurrentSettingsRecall;
    const eRackRecall rack = mServices.mSceneFrontEnd->GetRackCurrentSettingsRecall();
    if (rack == eRackRecall::PENDING) {
        if (++mRackRecallWaitTicks <= kStallTicks)
            return false;
        DebugErrTrace(TRACE_HERE, "Recall of show \"%s\" given up: the rack did not report the current settings",
                      qPrintable(mLastShowRecalled));
        EndRecall(RECALL_FAILED);
        return false;
    }
    mAwaitingRackRecall = false;
    if (rack != eRackRecall::RECALLED) {
        DebugErrTrace(TRACE_HERE, "Recall of show \"%s\": the rack could not recall the current settings",
                      qPrintable(mLastShowRecalled));
        failed = true;
    }
    return true;
}

void cShowFileManager::CheckRecallWaits()
{
    // Unpacking is bounded by the show's limits, not by ticks.
    if (mUnpacking)
        return;
    ++mRecallWaitTicks;
    // A rack that never grants the recall or never reports the configuration would leave the
    // recall pending for ever and every later full recall refused: it ends, reported as failed.
    if (mRestoring || mRecallWaitTicks <= kStallTicks)
        return;
    if (mRecallPending && !mAwaitingConfigurations)
        DebugErrTrace(TRACE_HERE, "Recall of show \"%s\" given up: the rack did not grant it",
                      qPrintable(mLastShowRecalled));
    else
        DebugErrTrace(TRACE_HERE, "Recall of show \"%s\" given up: the rack did not report the configuration",
                      qPrintable(mLastShowRecalled));
    EndRecall(RECALL_FAILED);
}

void cShowFileManager::EndRecall(UBYTE result)
{
    RemoveTempDirectoryOffThePath();
    if (mForceNoRole && mServices.mForceNoRole)
        mServices.mForceNoRole();
    mForceNoRole = false;
    mRestoring = false;
    mRemainingPassStarted = false;
    mAwaitingRackRecall = false;
    mAwaitingConfigurations = false;
    mRestoreProgressReporting = false;
    mRecallPending = false;
    mRequestAgain = false;
    mActivationAccepted = false;
    mPartialRecall = false;
    InformLastShowRecalled(result);
    PrepareOwnParameterMessage(P_RECALL_COMPLETED, 0);
    InformOtherObjects(mMessage);
}
