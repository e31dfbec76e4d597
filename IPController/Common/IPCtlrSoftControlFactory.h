#pragma once

// Makes the soft controls a controller's layers hold.
class cIPCtlrSoftControlFactory
{
public:
    virtual ~cIPCtlrSoftControlFactory() = default;
};
