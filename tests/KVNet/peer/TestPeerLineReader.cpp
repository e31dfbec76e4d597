#include "tests/KVNet/peer/TestPeerLineReader.h"

#include <QSocketNotifier>

#include <cerrno>

#include <unistd.h>

cTestPeerLineReader::cTestPeerLineReader(std::function<void(const QString&)> lineHandler,
                                         std::function<void()> endHandler)
    : mLineHandler(std::move(lineHandler))
    , mEndHandler(std::move(endHandler))
    , mNotifier(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this))
{
    connect(mNotifier, &QSocketNotifier::activated, this, &cTestPeerLineReader::ReadAvailable);
}

cTestPeerLineReader::~cTestPeerLineReader() = default;

void cTestPeerLineReader::ReadAvailable()
{
    char buffer[512];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof(buffer));
    if (count < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    if (count <= 0) {
        mNotifier->setEnabled(false);
        mEndHandler();
        return;
    }
    mPartialLine.append(buffer, int(count));
    int end;
    while ((end = mPartialLine.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(mPartialLine.left(end)).trimmed();
        mPartialLine.remove(0, end + 1);
        if (!line.isEmpty())
            mLineHandler(line);
    }
}

#include "moc_TestPeerLineReader.cpp"
