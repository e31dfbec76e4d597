#include "tests/QRVCommon/TouchScreen/EventLogs/EventLogTestSystem.h"

#include "QRVEditor/FileLocations.h"

#include <QFile>

void cCopyingEventLogger::InitOnThread()
{
    cBaseEventLogger::InitOnThread();
    SetInitComplete();
}

void cCopyingEventLogger::CopyEventLogsSlot()
{
    ++mCopies;
    Q_EMIT EventLogsCopied(true);
}

void cCopyingEventLogger::ArchiveEventLogsSlot(QString path)
{
    QByteArray archive;
    {
        std::lock_guard<std::mutex> lock(mArchiveMutex);
        archive = mArchive;
    }
    const bool made = !archive.isNull();
    if (made) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(archive);
    }
    Q_EMIT EventLogsArchived(made);
}

void cCopyingEventLogger::SetArchive(const QByteArray& archive)
{
    std::lock_guard<std::mutex> lock(mArchiveMutex);
    mArchive = archive;
}

cEventLogTestSystem::cEventLogTestSystem()
    : mLogger(new cCopyingEventLogger)
    , mController(cEventLoggerController::InitEventLogger(mLogger))
{
    // Traces go to the test's recording logger, not into the logs under test.
    cEventLogger::SetInstance(&mSystem.Log());
    cFileLocations::SetRootDirectory(mFolder.path());
    mServer = std::make_unique<cEventLogServer>(cEventLogServer::kObjectName,
                                                mFolder.path() + "/ServerArchive.tar.gz");
    mSystem.DeliverAll();
}

cEventLogTestSystem::~cEventLogTestSystem()
{
    // The logger's thread ends first: a server destroyed while that thread emits to it can leave
    // Qt a queued connection it frees only at a later emission, which never comes.
    mController.reset();
    mServer.reset();
    cFileLocations::SetRootDirectory(QString());
}

void cEventLogTestSystem::Settle(int rounds)
{
    for (int round = 0; round < rounds; ++round)
        Until([] { return true; });
}
