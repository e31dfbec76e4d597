#include "QRVCommon/TouchScreen/EventLogs/RackEventLogDownload.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/EventLogs/EventLogArchiveExtraction.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

cRackEventLogDownload::cRackEventLogDownload(QObject* parent)
    : QObject(parent)
    , mExtraction(new cEventLogArchiveExtraction(this))
{
    connect(mExtraction, &cEventLogArchiveExtraction::Finished, this, &cRackEventLogDownload::Extracted);
}

bool cRackEventLogDownload::IsRunning() const
{
    return !mReply.isNull() || mExtraction->IsRunning();
}

cRackEventLogDownload::~cRackEventLogDownload()
{
    // First, so that no extraction still reads the file removed below.
    delete mExtraction;
    if (mReply) {
        mReply->disconnect(this);
        mReply->abort();
        delete mReply;
    }
    if (mFile.isOpen())
        mFile.close();
    if (!mFile.fileName().isEmpty())
        QFile::remove(mFile.fileName());
}

void cRackEventLogDownload::Start(const QString& host, const QString& downloadFolder, const QString& extractionFolder)
{
    if (IsRunning()) {
        DebugErrTrace(TRACE_HERE, "Failed to retrieve remote logs: a retrieval is already running");
        Q_EMIT Finished(false);
        return;
    }
    mFailed = false;
    mReceivedBytes = 0;
    mExtractionFolder = extractionFolder;
    if (!QDir().mkpath(downloadFolder)) {
        DebugErrTrace(TRACE_HERE, "Failed to open file to write retrieved logs");
        Q_EMIT Finished(false);
        return;
    }
    mFile.setFileName(QDir(downloadFolder).filePath(kFileName));
    if (!mFile.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        DebugErrTrace(TRACE_HERE, "Failed to open file to write retrieved logs");
        Q_EMIT Finished(false);
        return;
    }

    QUrl url;
    url.setScheme("http");
    url.setHost(host, QUrl::DecodedMode);
    url.setPort(mPort);
    url.setPath(kPath, QUrl::DecodedMode);
    // Made with the first fetch: a network access manager starts threads of its own.
    if (mManager == nullptr) {
        mManager = new QNetworkAccessManager(this);
        // The rack is a unit on the console's own network, never behind a proxy.
        mManager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(mTimeoutMs);
    // The rack's logs come from the rack itself, never from wherever it might redirect.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    mReply = mManager->get(request);
    connect(mReply, &QNetworkReply::readyRead, this, &cRackEventLogDownload::ReadyRead);
    connect(mReply, &QNetworkReply::finished, this, &cRackEventLogDownload::ReplyFinished);
}

void cRackEventLogDownload::Fail(const char* reason)
{
    if (mFailed)
        return;
    mFailed = true;
    DebugErrTrace(TRACE_HERE, "Failed to retrieve remote logs: %s", reason);
}

void cRackEventLogDownload::ReadyRead()
{
    if (!mReply || mFailed)
        return;
    const QByteArray bytes = mReply->readAll();
    mReceivedBytes += bytes.size();
    if (mReceivedBytes > mMaximumBytes) {
        Fail("the archive is larger than any event log");
        mReply->abort();
        return;
    }
    if (mFile.write(bytes) != bytes.size()) {
        DebugErrTrace(TRACE_HERE, "Failed to open file to write retrieved logs");
        mFailed = true;
        mReply->abort();
    }
}

void cRackEventLogDownload::ReplyFinished()
{
    if (!mReply)
        return;
    QNetworkReply* reply = mReply;
    mReply = nullptr;
    reply->deleteLater();
    if (!mFailed) {
        if (reply->error() != QNetworkReply::NoError) {
            Fail(qPrintable(reply->errorString()));
        } else {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (status != 200)
                Fail(qPrintable(QString("HTTP status %1").arg(status)));
            else
                ReadyRead();
        }
    }
    End(!mFailed);
}

void cRackEventLogDownload::End(bool success)
{
    if (success && !mFile.flush()) {
        DebugErrTrace(TRACE_HERE, "Failed to open file to write retrieved logs");
        success = false;
    }
    mFile.close();
    if (!success) {
        RemoveDownload();
        Q_EMIT Finished(false);
        return;
    }
    mExtraction->Start(mFile.fileName(), mExtractionFolder, QStringList{kUnitFolder});
}

void cRackEventLogDownload::Extracted(bool Success)
{
    if (!Success)
        DebugErrTrace(TRACE_HERE, "Failed to retrieve remote logs: the archive could not be extracted");
    RemoveDownload();
    Q_EMIT Finished(Success);
}

void cRackEventLogDownload::RemoveDownload()
{
    const QString path = mFile.fileName();
    if (!path.isEmpty() && QFile::exists(path) && !QFile::remove(path))
        DebugErrTrace(TRACE_HERE, "Unable to remove %s", qPrintable(path));
    mFile.setFileName(QString());
}

#include "moc_RackEventLogDownload.cpp"
