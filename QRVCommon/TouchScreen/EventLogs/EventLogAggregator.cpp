#include "QRVCommon/TouchScreen/EventLogs/EventLogAggregator.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/EventLogs/EventLogArchiveExtraction.h"
#include "QRVCommon/TouchScreen/EventLogs/RackEventLogDownload.h"
#include "QRVCommon/TouchScreen/EventLogs/TaggedEventLogClient.h"
#include "QRVEditor/FileLocations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <mutex>
#include <utility>
#include <vector>

namespace {

// The surface's archive holds its own logs and those of its settings touch screen.
QStringList SurfaceArchiveUnits()
{
    return {QStringLiteral("Surface"), QStringLiteral("TouchScreen")};
}

std::mutex gProviderMutex;
cEventLogAggregator::tLiveUnitsProvider& Provider()
{
    static cEventLogAggregator::tLiveUnitsProvider provider;
    return provider;
}

// The provider is called outside the mutex: it reads the remote connection, which has locks of
// its own.
sLiveEventLogUnits LiveUnits()
{
    cEventLogAggregator::tLiveUnitsProvider provider;
    {
        std::lock_guard<std::mutex> lock(gProviderMutex);
        provider = Provider();
    }
    return provider ? provider() : sLiveEventLogUnits();
}

// The screens' aggregators made before their screens, by name; GUI thread only.
std::vector<std::pair<QString, std::unique_ptr<cEventLogAggregator>>>& Waiting()
{
    // Never destroyed: the program drops its entries before the statics go.
    static auto* waiting = new std::vector<std::pair<QString, std::unique_ptr<cEventLogAggregator>>>;
    return *waiting;
}

} // namespace

void cEventLogAggregator::KeepWaiting(std::unique_ptr<cEventLogAggregator> aggregator)
{
    if (aggregator == nullptr)
        return;
    const QString name = aggregator->mName;
    Waiting().emplace_back(name, std::move(aggregator));
}

std::unique_ptr<cEventLogAggregator> cEventLogAggregator::TakeWaiting(const QString& name)
{
    auto& waiting = Waiting();
    for (auto it = waiting.begin(); it != waiting.end(); ++it) {
        if (it->first == name) {
            std::unique_ptr<cEventLogAggregator> taken = std::move(it->second);
            waiting.erase(it);
            return taken;
        }
    }
    return nullptr;
}

void cEventLogAggregator::DropWaiting()
{
    Waiting().clear();
}

void cEventLogAggregator::SetLiveUnitsProvider(tLiveUnitsProvider provider)
{
    std::lock_guard<std::mutex> lock(gProviderMutex);
    Provider() = std::move(provider);
}

cEventLogAggregator::cEventLogAggregator(const QString& name, QObject* parent)
    : QObject(parent)
    , mName(name)
    , mRackClient(std::make_unique<cTaggedEventLogClient>(name, EVENT_LOG_SOURCE_REMOTE_KORVO, "Korvo"))
    , mSurfaceClient(std::make_unique<cTaggedEventLogClient>(name, EVENT_LOG_SOURCE_REMOTE_SURFACE, "Surface"))
    , mSettingsScreenClient(
          std::make_unique<cTaggedEventLogClient>(name, EVENT_LOG_SOURCE_REMOTE_TOUCH_SCREEN, "TouchScreen"))
    , mLocalClient(std::make_unique<cTaggedEventLogClient>(name, EVENT_LOG_SOURCE_LOCAL, "Vantor"))
    , mRackDownload(new cRackEventLogDownload(this))
    , mSurfaceExtraction(new cEventLogArchiveExtraction(this))
{
    connect(mSurfaceExtraction, &cEventLogArchiveExtraction::Finished, this,
            &cEventLogAggregator::SurfaceArchiveExtracted);
    mSettingsScreenTimer.setSingleShot(true);
    mSettingsScreenTimer.setInterval(kSettingsScreenTimeoutMs);
    connect(&mSettingsScreenTimer, &QTimer::timeout, this, &cEventLogAggregator::RemoteSettingsEventLogCopyTimeout);
    connect(mRackDownload, &cRackEventLogDownload::Finished, this, &cEventLogAggregator::RetrieveRemoteLogsReply);
    for (cTaggedEventLogClient* client :
         {mRackClient.get(), mSurfaceClient.get(), mSettingsScreenClient.get(), mLocalClient.get()})
        ConnectClientSignals(client);
}

// The clients go in source order; the timer, the download and the extraction go with the
// aggregator, the extraction first: it may still read the temporary archive.
cEventLogAggregator::~cEventLogAggregator()
{
    delete mSurfaceExtraction;
    mRackClient.reset();
    mSurfaceClient.reset();
    mSettingsScreenClient.reset();
    mLocalClient.reset();
}

void cEventLogAggregator::ConnectClientSignals(cTaggedEventLogClient* client)
{
    connect(client, &cTaggedEventLogClient::EventOccurredTagged, this, &cEventLogAggregator::EventOccurred);
    connect(client, &cTaggedEventLogClient::RecentEventsOccurredTagged, this,
            &cEventLogAggregator::RecentEventsOccurred);
    connect(client, &cTaggedEventLogClient::HistoricEventsOccurredTagged, this,
            &cEventLogAggregator::HistoricEventsOccurred);
    connect(client, &cTaggedEventLogClient::EventLogsCleared, this, &cEventLogAggregator::EventLogsCleared);
    connect(client, &cTaggedEventLogClient::EventLogsCopied, this, &cEventLogAggregator::EventLogsCopiedSlot);
    connect(client, &cTaggedEventLogClient::EventLogsReceived, this, &cEventLogAggregator::EventLogsReceivedSlot);
}

cTaggedEventLogClient* cEventLogAggregator::GetClient(eEventLogSources source) const
{
    switch (source) {
    case EVENT_LOG_SOURCE_REMOTE_KORVO:
        return mRackClient.get();
    case EVENT_LOG_SOURCE_REMOTE_SURFACE:
        return mSurfaceClient.get();
    case EVENT_LOG_SOURCE_REMOTE_TOUCH_SCREEN:
        return mSettingsScreenClient.get();
    case EVENT_LOG_SOURCE_LOCAL:
        return mLocalClient.get();
    default:
        return nullptr;
    }
}

void cEventLogAggregator::Link(bool historic, bool copyControls)
{
    mLocalClient->LinkToServer("Event Log Server", historic, copyControls);
}

void cEventLogAggregator::RemoveAllEvents()
{
    for (cTaggedEventLogClient* client :
         {mRackClient.get(), mSurfaceClient.get(), mSettingsScreenClient.get(), mLocalClient.get()})
        client->RemoveAllEvents();
}

void cEventLogAggregator::SafeCopyLogFiles()
{
    if (mCopyUnderWay)
        return;
    const QString parent = cFileLocations::EventExportParentDirectory();
    if (QFileInfo::exists(parent) && !QDir(parent).removeRecursively()) {
        DebugErrTrace(TRACE_HERE, "Unable to remove existing event log export directory");
        return;
    }
    mCopyUnderWay = true;
    mReceivedRemoteLogs = true;
    const sLiveEventLogUnits live = LiveUnits();
    if (!live.mRackAddress.isEmpty()) {
        mRackDone = false;
        mRackClient->SafeCopyEvents();
    }
    if (live.mSurfaceConnected) {
        mSettingsScreenDone = false;
        mSettingsScreenClient->SafeCopyEvents();
        mSettingsScreenTimer.start();
        mSurfaceDone = false;
        mSurfaceClient->SafeCopyEvents();
    }
    mLocalDone = false;
    mLocalClient->SafeCopyEvents();
}

void cEventLogAggregator::EventLogsCopiedSlot(eEventLogSources Source)
{
    if (!mCopyUnderWay)
        return;
    switch (Source) {
    case EVENT_LOG_SOURCE_LOCAL:
        mLocalDone = true;
        break;
    case EVENT_LOG_SOURCE_REMOTE_KORVO: {
        // A unit may say more than once that it copied; the rack's logs are fetched once.
        if (mRackDone || mRackDownload->IsRunning())
            break;
        const QString address = LiveUnits().mRackAddress;
        if (address.isEmpty()) {
            // The rack went while it copied: its logs cannot be fetched.
            DebugErrTrace(TRACE_HERE, "Failed to retrieve remote logs: the Korvo is no longer connected");
            RetrieveRemoteLogsReply(false);
            return;
        }
        RetrieveRemoteLogs(address);
        return;
    }
    case EVENT_LOG_SOURCE_REMOTE_SURFACE:
        if (!mSurfaceDone) {
            mSurfaceDone = true;
            if (mSettingsScreenDone)
                RequestSurfaceArchive();
        }
        break;
    case EVENT_LOG_SOURCE_REMOTE_TOUCH_SCREEN:
        if (!mSettingsScreenDone) {
            mSettingsScreenTimer.stop();
            mSettingsScreenDone = true;
            if (mSurfaceDone)
                RequestSurfaceArchive();
        }
        break;
    default:
        break;
    }
    EmitIfAllEventLogsCopied();
}

void cEventLogAggregator::RequestSurfaceArchive()
{
    mSurfaceArchiveReceived = false;
    const QString path = cFileLocations::EventLogsTarTempFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    mSurfaceClient->GetEventLogs(path);
}

void cEventLogAggregator::RemoteSettingsEventLogCopyTimeout()
{
    DebugErrTrace(TRACE_HERE, "Timeout while waiting for remote settings event logs to be copied");
    mSettingsScreenDone = true;
    if (mSurfaceDone)
        RequestSurfaceArchive();
}

void cEventLogAggregator::EventLogsReceivedSlot(eEventLogSources Source, bool Success)
{
    if (Source != EVENT_LOG_SOURCE_REMOTE_SURFACE || mSurfaceArchiveReceived || mSurfaceExtraction->IsRunning()) {
        DebugErrTrace(TRACE_HERE, "Not expecting event logs");
        return;
    }
    if (Success) {
        mSurfaceExtraction->Start(cFileLocations::EventLogsTarTempFilePath(),
                                  cFileLocations::EventExportBaseDirectory(), SurfaceArchiveUnits());
        return;
    }
    SurfaceArchiveExtracted(false);
}

void cEventLogAggregator::SurfaceArchiveExtracted(bool Success)
{
    if (!Success) {
        DebugErrTrace(TRACE_HERE, "Failed to obtain remote surface event logs");
        // The surface's logs are missing from the copy: it is not reported as a whole one. Its
        // design only traces this and calls the copy whole, a failure told as a success; the
        // person is told the copy is partial instead.
        mReceivedRemoteLogs = false;
    }
    mSurfaceArchiveReceived = true;
    CleanUpGetEventLogsTempFile();
    EmitIfAllEventLogsCopied();
}

void cEventLogAggregator::RetrieveRemoteLogs(const QString& host)
{
    // The tar waits beside the rack's folder, which its extraction empties.
    mRackDownload->Start(host, cFileLocations::EventExportParentDirectory(), cFileLocations::EventExportBaseDirectory());
}

void cEventLogAggregator::RetrieveRemoteLogsReply(bool Success)
{
    if (!Success)
        mReceivedRemoteLogs = false;
    mRackDone = true;
    EmitIfAllEventLogsCopied();
}

bool cEventLogAggregator::AreAllEventLogsCopied() const
{
    return mRackDone && mSurfaceDone && mSettingsScreenDone && mSurfaceArchiveReceived && mLocalDone;
}

void cEventLogAggregator::EmitIfAllEventLogsCopied()
{
    if (!mCopyUnderWay || !AreAllEventLogsCopied())
        return;
    mCopyUnderWay = false;
    Q_EMIT AllEventLogsCopied(mReceivedRemoteLogs);
}

void cEventLogAggregator::CleanUpGetEventLogsTempFile()
{
    const QString path = cFileLocations::EventLogsTarTempFilePath();
    if (QFile::exists(path) && !QFile::remove(path))
        DebugErrTrace(TRACE_HERE, "Unable to remove event logs temp file");
}

#include "moc_EventLogAggregator.cpp"
