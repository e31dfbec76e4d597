#pragma once

#include "QRVCommon/EventLog/BaseEventLogger.h"
#include "QRVCommon/EventLog/EventLogServer.h"
#include "QRVCommon/EventLog/EventLoggerController.h"
#include "tests/support/KVNetTestSystem.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <mutex>

// A logger without files: a copy is confirmed at once and counted, an archive request writes
// the bytes the test gave it (none: the archive cannot be made).
class cCopyingEventLogger : public cBaseEventLogger
{
public:
    void InitOnThread() override;
    void CopyEventLogsSlot() override;
    void ArchiveEventLogsSlot(QString path) override;

    void SetArchive(const QByteArray& archive);
    int Copies() const { return mCopies.load(); }

private:
    std::atomic<int> mCopies{0};
    mutable std::mutex mArchiveMutex;
    QByteArray mArchive;
};

// The messaging system with its system builder, the logger on its thread and the local
// "Event Log Server", all in one process; the program's files live in a temporary folder.
class cEventLogTestSystem
{
public:
    cEventLogTestSystem();
    ~cEventLogTestSystem();

    // Runs queued Qt calls, ticks and deliveries until the condition holds (false on time-out).
    template <typename Condition>
    bool Until(Condition condition, int timeoutMs = 20000)
    {
        return mSystem.RunUntil([&] {
            mSystem.Tick();
            return condition();
        }, timeoutMs);
    }
    // A few rounds of the same, for what must not happen.
    void Settle(int rounds = 20);

    cKVNetTestSystem mSystem;
    QTemporaryDir mFolder;
    cCopyingEventLogger* mLogger;
    std::unique_ptr<cEventLoggerController> mController;
    std::unique_ptr<cEventLogServer> mServer;
};
