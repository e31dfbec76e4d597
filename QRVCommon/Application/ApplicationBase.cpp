#include "QRVCommon/Application/ApplicationBase.h"

#include "Common/Qt/UnixSignalManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/QT/ActionTickDriver.h"
#include "KVNet/QT/SyscallThread.h"
#include "QRVCommon/EventLog/EventLogServer.h"
#include "QRVCommon/EventLog/EventLoggerController.h"

#include <atomic>

namespace {
std::atomic<cApplicationBase*> sCurrentApplication{nullptr};
}

cApplicationBase::cApplicationBase()
    : mUnixSignalManager(std::make_unique<cUnixSignalManager>(nullptr))
{
    cApplicationBase* none = nullptr;
    sCurrentApplication.compare_exchange_strong(none, this);
}

cApplicationBase::~cApplicationBase()
{
    cApplicationBase* self = this;
    sCurrentApplication.compare_exchange_strong(self, nullptr);
    mActionTickDriver.reset();
    mSyscallThread.reset();
    mUnixSignalManager.reset();
    mEventLogServer.reset();
    mLoggerController.reset();
}

cApplicationBase* cApplicationBase::Current()
{
    return sCurrentApplication.load();
}

void cApplicationBase::CreateActionTickDriver()
{
    if (!mActionTickDriver)
        mActionTickDriver = std::make_unique<cActionTickDriver>(this);
}

void cApplicationBase::StartActionTicks()
{
    if (mActionTickDriver)
        mActionTickDriver->StartTimer();
}

void cApplicationBase::DeleteActionTickDriver()
{
    mActionTickDriver.reset();
}

void cApplicationBase::CreateSyscallThread()
{
    if (!mSyscallThread)
        mSyscallThread = std::make_unique<cSyscallThread>();
}

void cApplicationBase::StartSyscall()
{
    if (mSyscallThread)
        mSyscallThread->StartSyscall();
}

void cApplicationBase::QuitSyscallAndWait()
{
    if (mSyscallThread)
        mSyscallThread->QuitSyscallAndWait();
}

void cApplicationBase::DeleteSyscallThread()
{
    mSyscallThread.reset();
}

void cApplicationBase::CreateEventLogServer()
{
    if (!mEventLogServer)
        mEventLogServer = std::make_unique<cEventLogServer>();
}

void cApplicationBase::DeleteEventLogServer()
{
    mEventLogServer.reset();
}

void cApplicationBase::LinkEventLogServerToClient(const char* clientPath)
{
    if (mEventLogServer)
        mEventLogServer->LinkToClient(clientPath);
}

void cApplicationBase::SetEventLoggerController(cEventLoggerController* controller)
{
    if (mLoggerController) {
        DebugErrTrace(TRACE_HERE, "EventLoggerController already set!");
        return;
    }
    mLoggerController.reset(controller);
}

void cApplicationBase::DeleteLoggerController()
{
    mLoggerController.reset();
}

#include "moc_ApplicationBase.cpp"
