#pragma once

#include "KVNet/QT/ThreadController.h"

class cExternalDeviceManager;
class cExternalDeviceWorker;

// Owns the external device worker thread. The audio core creates it right after the registry
// and deletes it before the registry; deleting it ends the thread and waits for it.
class cExternalDeviceController : public cThreadController
{
    Q_OBJECT

public:
    // The worker thread's name, as the system shows it (debuggers, `top -H`, sanitizer reports).
    static constexpr const char* kThreadName = "Device registry";

    explicit cExternalDeviceController(cExternalDeviceManager& manager);
    ~cExternalDeviceController() override;

    cExternalDeviceManager& GetManager() const { return mManager; }

private:
    cExternalDeviceManager& mManager;
    cExternalDeviceWorker* mWorker;
};
