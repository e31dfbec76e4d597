#pragma once

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches a live rack's event logs, "/StageBoxEventLogs.tar" from its HTTP server, into a file
// and unpacks it into a folder with the archive manager, which refuses an archive whole when an
// entry could land outside that folder or is anything but a file or directory. The request
// gives up after a time-out and when the reply grows beyond a cap, so a rack that never answers
// or answers without end cannot hold a copy open or fill the disk. The downloaded file is
// removed afterwards, whatever happened.
class cRackEventLogDownload : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* kPath = "/StageBoxEventLogs.tar";
    static constexpr const char* kFileName = "StageBoxLogs.tar";
    static constexpr int kDefaultPort = 80;
    static constexpr int kDefaultTimeoutMs = 60000;
    static constexpr qint64 kDefaultMaximumBytes = qint64(512) * 1024 * 1024;

    explicit cRackEventLogDownload(QObject* parent = nullptr);
    ~cRackEventLogDownload() override;

    // For tests: a rack's server elsewhere and tighter limits.
    void SetPort(int port) { mPort = port; }
    void SetTimeoutMs(int timeoutMs) { mTimeoutMs = timeoutMs; }
    void SetMaximumBytes(qint64 maximumBytes) { mMaximumBytes = maximumBytes; }

    bool IsRunning() const { return !mReply.isNull(); }
    // Starts fetching from the rack's address into kFileName in the download folder, to be
    // unpacked into the extraction folder. Finished follows once, also on failure; a fetch while
    // one is running is refused with Finished(false).
    void Start(const QString& host, const QString& downloadFolder, const QString& extractionFolder);

Q_SIGNALS:
    // Success is false when the rack could not be reached, answered an error, took too long,
    // sent too much, the file could not be written or the archive was refused.
    void Finished(bool Success);

private Q_SLOTS:
    void ReadyRead();
    void ReplyFinished();

private:
    void Fail(const char* reason);
    void End(bool success);

    int mPort = kDefaultPort;
    int mTimeoutMs = kDefaultTimeoutMs;
    qint64 mMaximumBytes = kDefaultMaximumBytes;
    QNetworkAccessManager* mManager = nullptr;
    QPointer<QNetworkReply> mReply;
    QFile mFile;
    QString mExtractionFolder;
    qint64 mReceivedBytes = 0;
    bool mFailed = false;
};
