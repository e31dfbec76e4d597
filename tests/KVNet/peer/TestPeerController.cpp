#include "tests/KVNet/peer/TestPeerController.h"

#include "tests/KVNet/peer/TestPeerOutput.h"

cTestPeerControllerDriver::cTestPeerControllerDriver(const char* name)
    : cContinuousControllerDriver(name, 0, 0xFFFF, false, false)
{
    SetAudioObject(new cTestPeerController(name, this));
}

cTestPeerControllerDriver::~cTestPeerControllerDriver()
{
    DestroyAudioObject();
}

cTestPeerController::cTestPeerController(const char* name, cContinuousControllerDriver* driver)
    : cContinuousController(name, driver)
{
}

cTestPeerController::~cTestPeerController()
{
    Unregister();
}

void cTestPeerController::EntrypointMessage(cKVNetMessage& message)
{
    cContinuousController::EntrypointMessage(message);
    // Printed only now: a test that moves the fader on seeing this line must not race the
    // controller reading the written value back.
    if (message.mMethod == kValueParameter && message.GetLength() >= 2) {
        PrintTestPeerLine(QStringLiteral("VALUE %1 0x%2 %3")
                              .arg(QString::fromUtf8(GetName()))
                              .arg(kValueParameter, 4, 16, QLatin1Char('0'))
                              .arg(GetValue()));
    }
}

void cTestPeerController::ActionTick()
{
    const bool firstReading = mFirstReadPending;
    const UWORD before = GetValue();
    cContinuousController::ActionTick();
    // The first reading is not a move; it is told, so that a test can wait for it before it
    // moves the fader (a move read as the first reading would never be told as one).
    if (firstReading)
        PrintTestPeerLine(QStringLiteral("FIRST READING %1 %2").arg(QString::fromUtf8(GetName())).arg(GetValue()));
    else if (GetValue() != before)
        PrintTestPeerLine(QStringLiteral("MOVED %1 %2").arg(QString::fromUtf8(GetName())).arg(GetValue()));
}

void cTestPeerController::ConnectionTerminated(UWORD connectionId, bool lostComms)
{
    PrintTestPeerLine(
        QStringLiteral("TERMINATED %1 %2 %3").arg(QString::fromUtf8(GetName())).arg(connectionId).arg(lostComms ? 1 : 0));
    cContinuousController::ConnectionTerminated(connectionId, lostComms);
}
