#include "Surface/Core/ShowManagement/WorkerHandBack.h"

#include "KVNet/Core/Syscall.h"

#include <chrono>
#include <thread>

bool HandBackFromWorker(cKVNetMessage& message, const std::atomic<bool>& stop)
{
    while (!SyscallMessagesPollTryLock()) {
        if (stop)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    SyscallSendMessage(message);
    SyscallMessagesPollUnLock();
    return true;
}
