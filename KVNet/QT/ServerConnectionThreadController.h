#pragma once

#include "KVNet/QT/ConnectionThreadControllerBase.h"

// The connection table's handle on a connection another unit opened to this one.
class cServerConnectionThreadController : public cConnectionThreadControllerBase
{
    Q_OBJECT

public:
    cServerConnectionThreadController(UWORD connectionId, qintptr socketDescriptor);
    ~cServerConnectionThreadController() override;
};
