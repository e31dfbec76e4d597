#pragma once

#include "KVNet/QT/ConnectionThreadControllerBase.h"

class cClientConnectionThreadWorker;

// The connection table's handle on a connection this unit opens (at low thread priority).
class cClientConnectionThreadController : public cConnectionThreadControllerBase
{
    Q_OBJECT

public:
    cClientConnectionThreadController(UWORD connectionId, const std::string& hostName);
    ~cClientConnectionThreadController() override;

    bool IsSocketConnected();
    void WaitForSocketAttemptingConnection();
    int GetSocketErrorValue();
    bool DidHostNameResolve();

Q_SIGNALS:
    void FinishedAttemptingConnection();

private:
    cClientConnectionThreadWorker* mClientWorker;
};
