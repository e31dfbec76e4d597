#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

// Reads the commands a test writes to the peer's standard input, one per line, on the thread
// that creates it. When the test closes the pipe (or dies) it calls the end handler once.
class cTestPeerLineReader : public QObject
{
    Q_OBJECT

public:
    cTestPeerLineReader(std::function<void(const QString&)> lineHandler, std::function<void()> endHandler);
    ~cTestPeerLineReader() override;

private:
    void ReadAvailable();

    std::function<void(const QString&)> mLineHandler;
    std::function<void()> mEndHandler;
    QSocketNotifier* mNotifier;
    QByteArray mPartialLine;
};
