#pragma once

#include "QRVCommon/TouchScreen/UIManagers/UINetworkSettingsManagerBase.h"

#include <QObject>
#include <QString>

class cDiscoveryObjectBase;

// The network settings form's client of one live unit, the rack or the surface: a thin layer over
// the unit's discovery object, which holds the settings as last reported and sends changes. A new
// rack address also becomes the live surface's target rack.
class cUINetworkSettingsManager : public QObject, public cUINetworkSettingsManagerBase
{
    Q_OBJECT

public:
    cUINetworkSettingsManager(cDiscoveryObjectBase* discoveryObject, bool rack, QObject* parent = nullptr);

    virtual bool GetDHCPEnabled() const override;
    virtual QString GetIPAddress() const override;
    virtual QString GetSubnetMask() const override;
    virtual QString GetGateway() const override;
    virtual bool GetDefaultDHCPEnabled() const;
    virtual QString GetDefaultIPAddress() const;
    virtual QString GetDefaultSubnetMask() const;
    virtual QString GetDefaultGateway() const;
    virtual QString GetUnitName() const;
    // Cut to 16 characters of local 8-bit text.
    virtual void SetUnitName(const QString& name);
    // Each address text is cut to 15 characters of local 8-bit text and sent; the forms check
    // the addresses before they ask.
    virtual bool SetNetworkSettings(bool dhcp, const QString& ipAddress, const QString& subnetMask,
                                    const QString& gateway) override;

    // Four numbers 0 to 255 with dots between them: what the forms accept as an address.
    static bool IsDottedIPv4Address(const QString& text);

Q_SIGNALS:
    // The address by which the rack will be reached after a change of its settings.
    void IPAddressChanged(QString Address);

private:
    // Points the live surface at the rack's new address or name.
    void RetargetLiveSurface(const QString& target);

    cDiscoveryObjectBase* mDiscoveryObject;
    bool mRack;
};
