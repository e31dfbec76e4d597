#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <thread>

struct sArchiveExtractLimits;

// Unpacks one unit's event log archive on a thread of its own, so that the GUI thread never
// waits for an archive from another unit, however it inflates. The archive may hold only the
// folders of the units it speaks for ("ExportedEventLogs/StageBox/…"), which are emptied first,
// and only as much as logs take; anything else refuses it whole and writes nothing. Finished
// comes on the thread the object lives on.
class cEventLogArchiveExtraction : public QObject
{
    Q_OBJECT

public:
    // The folder below the export base that holds every unit's logs.
    static constexpr const char* kExportFolder = "ExportedEventLogs";
    // A unit's log rotates into ten files of about 25000 bytes; a unit's archive holds a few
    // units' folders, and these leave ample room.
    static constexpr qint64 kMaximumEntryBytes = qint64(1024) * 1024;
    static constexpr qint64 kMaximumTotalBytes = qint64(4) * 1024 * 1024;
    static constexpr int kMaximumEntries = 256;

    explicit cEventLogArchiveExtraction(QObject* parent = nullptr);
    // Waits for a running extraction: it is bounded by the limits above.
    ~cEventLogArchiveExtraction() override;

    // What an archive of those units' folders may hold ("StageBox" admits
    // "ExportedEventLogs/StageBox/" and everything below it).
    static sArchiveExtractLimits LimitsFor(const QStringList& units);

    // Waits until no extraction's worker runs in this process, or until the deadline: for a
    // process that ends without deleting the objects, which would each wait for their own. False
    // when one still ran at the deadline.
    static bool WaitForAllUntil(std::chrono::steady_clock::time_point deadline);

    bool IsRunning() const { return mRunning; }
    // Unpacks the archive into the export base folder; refused with Finished(false) at once while
    // one runs.
    void Start(const QString& archiveFile, const QString& exportBaseFolder, const QStringList& units);

Q_SIGNALS:
    void Finished(bool Success);

private Q_SLOTS:
    void ExtractionDone();

private:
    void Join();

    std::thread mWorker;
    std::atomic<bool> mExtracted{false};
    bool mRunning = false;
};
