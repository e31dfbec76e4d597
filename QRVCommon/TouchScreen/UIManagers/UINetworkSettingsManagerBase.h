#pragma once

#include <QString>

// What the network settings form needs of a unit's settings, whoever holds them.
class cUINetworkSettingsManagerBase
{
public:
    virtual ~cUINetworkSettingsManagerBase() = default;
    virtual bool GetDHCPEnabled() const = 0;
    virtual QString GetIPAddress() const = 0;
    virtual QString GetSubnetMask() const = 0;
    virtual QString GetGateway() const = 0;
    // False, with nothing sent, when the settings are refused.
    virtual bool SetNetworkSettings(bool dhcp, const QString& ipAddress, const QString& subnetMask,
                                    const QString& gateway) = 0;
};
