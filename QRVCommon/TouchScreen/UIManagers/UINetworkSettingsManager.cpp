#include "QRVCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "IPController/Common/IPCtlrManagerBase.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/DiscoveryObjectBase.h"
#include "QRVCommon/TouchScreen/UIManagers/LiveUnitLookup.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"

#include <QByteArray>

namespace {

constexpr int kUnitNameLength = 16;

QByteArray Cut(const QString& text, int length)
{
    return text.toLocal8Bit().left(length);
}

} // namespace

cUINetworkSettingsManager::cUINetworkSettingsManager(cDiscoveryObjectBase* discoveryObject, bool rack, QObject* parent)
    : QObject(parent)
    , mDiscoveryObject(discoveryObject)
    , mRack(rack)
{
}

bool cUINetworkSettingsManager::GetDHCPEnabled() const
{
    cMessagesPollLocker lock;
    return mDiscoveryObject != nullptr && mDiscoveryObject->GetNetworkSettings().mDHCP;
}

QString cUINetworkSettingsManager::GetIPAddress() const
{
    cMessagesPollLocker lock;
    return mDiscoveryObject != nullptr ? QString::fromLatin1(mDiscoveryObject->GetNetworkSettings().mIPAddress) : QString();
}

QString cUINetworkSettingsManager::GetSubnetMask() const
{
    cMessagesPollLocker lock;
    return mDiscoveryObject != nullptr ? QString::fromLatin1(mDiscoveryObject->GetNetworkSettings().mSubnetMask)
                                       : QString();
}

QString cUINetworkSettingsManager::GetGateway() const
{
    cMessagesPollLocker lock;
    return mDiscoveryObject != nullptr ? QString::fromLatin1(mDiscoveryObject->GetNetworkSettings().mGateway) : QString();
}

bool cUINetworkSettingsManager::GetDefaultDHCPEnabled() const
{
    return false;
}

QString cUINetworkSettingsManager::GetDefaultIPAddress() const
{
    return mRack ? QStringLiteral("192.168.1.70") : QStringLiteral("192.168.1.71");
}

QString cUINetworkSettingsManager::GetDefaultSubnetMask() const
{
    return QStringLiteral("255.255.255.0");
}

QString cUINetworkSettingsManager::GetDefaultGateway() const
{
    return QStringLiteral("192.168.1.254");
}

QString cUINetworkSettingsManager::GetUnitName() const
{
    cMessagesPollLocker lock;
    return mDiscoveryObject != nullptr ? QString::fromLatin1(mDiscoveryObject->GetUnitName()) : QString();
}

void cUINetworkSettingsManager::SetUnitName(const QString& name)
{
    if (mDiscoveryObject == nullptr)
        return;
    const QByteArray text = Cut(name, kUnitNameLength);
    // The discovery object sends from the syscall thread's scratch message.
    cMessagesPollLocker lock;
    mDiscoveryObject->SetUnitName(text.constData());
}

bool cUINetworkSettingsManager::IsDottedIPv4Address(const QString& text)
{
    return cIPCtlrManagerBase::IsStringADottedIPAddress(text.toLatin1().constData());
}

bool cUINetworkSettingsManager::SetNetworkSettings(bool dhcp, const QString& ipAddress, const QString& subnetMask,
                                                   const QString& gateway)
{
    if (mDiscoveryObject == nullptr)
        return false;
    {
        cMessagesPollLocker lock;
        mDiscoveryObject->SetNetworkSettings(dhcp, Cut(ipAddress, 15).constData(), Cut(subnetMask, 15).constData(),
                                             Cut(gateway, 15).constData());
    }
    if (!mRack)
        return true;
    const QString target = dhcp ? GetUnitName() : ipAddress;
    RetargetLiveSurface(target);
    Q_EMIT IPAddressChanged(target);
    return true;
}

void cUINetworkSettingsManager::RetargetLiveSurface(const QString& target)
{
    sLiveUnits live;
    if (!cLiveUnitLookup::Find(live)) {
        DebugErrTrace(TRACE_HERE, "Unable to obtain remote connection manager");
        return;
    }
    if (live.mSurface == nullptr)
        return;
    const QByteArray host = target.toLocal8Bit();
    cMessagesPollLocker lock;
    live.mSurface->SetTargetStageBoxHostName(host.constData(), false, false);
}

#include "moc_UINetworkSettingsManager.cpp"
