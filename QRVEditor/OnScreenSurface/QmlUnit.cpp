#include "QRVEditor/OnScreenSurface/QmlUnit.h"

#include "QRVEditor/RemoteConnectionManagerInterface.h"

cQmlUnit::cQmlUnit(const sUnit& unit, cRemoteConnectionManagerInterface* owner)
    : QObject(owner)
    , mAddress(unit.mHostAddress)
    , mName(unit.mUnitName)
    , mFindString(unit.mFindString)
    , mKorvo(unit.mFindString == QLatin1String(kRackFindString))
{
    if (owner != nullptr)
        connect(this, &cQmlUnit::selectedChanged, owner, &cRemoteConnectionManagerInterface::SelectedUnitChanged);
}

cQmlUnit::~cQmlUnit()
{
    SetSelected(false);
}

QString cQmlUnit::ipAddress() const
{
    QString text = mAddress.toString();
    text.remove(QStringLiteral("::ffff:"));
    return text;
}

void cQmlUnit::SetSelected(bool selected)
{
    if (selected == mSelected)
        return;
    mSelected = selected;
    Q_EMIT selectedChanged();
}

#include "moc_QmlUnit.cpp"
