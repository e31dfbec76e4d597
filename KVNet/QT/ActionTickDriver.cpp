#include "KVNet/QT/ActionTickDriver.h"

#include "KVNet/Core/ActionTickParent.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/ThreadSanitizer.h"
#include "KVNet/QT/TickEventDispatcher.h"

#include <QTimerEvent>

cActionTickDriver::cActionTickDriver(cActionTickParent* parent)
    : QThread(nullptr)
    , cNetObject("Action Tick Driver", 0, true, false)
    , mTickParent(parent)
{
    MakeTickMessage(mTickMessage);
    moveToThread(this);
    setObjectName(QStringLiteral("ActionTickThread"));
    // The first tick goes out at once.
    mOutstandingTicks.store(1);
    SyscallSendMessage(mTickMessage);
}

cActionTickDriver::~cActionTickDriver()
{
    mStopping.store(true);
    quit();
    wait();
    ThreadJoined(this);
    Unregister();
}

void cActionTickDriver::StartTimer()
{
    // Set before each start: the thread deletes its dispatcher as it finishes.
    if (eventDispatcher() == nullptr)
        setEventDispatcher(new cTickEventDispatcher);
    start(QThread::InheritPriority);
}

void cActionTickDriver::run()
{
    cActionTickObject* tickObject = new cActionTickObject(this);
    setPriority(QThread::HighPriority);
    exec();
    delete tickObject;
    ThreadFinishing(this);
}

void cActionTickDriver::timerEvent(QTimerEvent*)
{
    TickStep();
}

void cActionTickDriver::TickMe()
{
    TickStep();
}

void cActionTickDriver::TickStep()
{
    if (mStopping.load())
        return;
    if (mTickParent != nullptr)
        mTickParent->TickEvent();
    if (!SyscallGetStartTicks())
        return;
    const UWORD queued = SyscallGetNumberOfMessagesInBuffer();
    if (mOutstandingTicks.load() <= 1 && queued < kQueueLimitForTicks) {
        mOutstandingTicks.fetch_add(1);
        SyscallSendMessage(mTickMessage);
    }
}

void cActionTickDriver::ActionTick()
{
    mOutstandingTicks.fetch_sub(1);
}

cActionTickObject::cActionTickObject(cActionTickDriver* driver)
    : QObject(driver)
    , mDriver(driver)
    , mTimerId(startTimer(cActionTickDriver::kTickPeriodMs, Qt::PreciseTimer))
{
}

cActionTickObject::~cActionTickObject()
{
    killTimer(mTimerId);
}

void cActionTickObject::timerEvent(QTimerEvent* event)
{
    mDriver->timerEvent(event);
}
