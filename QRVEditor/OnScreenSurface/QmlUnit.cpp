#include "QRVEditor/OnScreenSurface/QmlUnit.h"

#include <QMetaObject>

cQmlUnit::cQmlUnit(const sUnit& unit, QObject* owner)
    : QObject(owner)
    , mAddress(unit.mHostAddress)
    , mName(unit.mUnitName)
    , mFindString(unit.mFindString)
    , mKorvo(unit.mFindString == QLatin1String(kRackFindString))
{
    if (owner != nullptr && owner->metaObject()->indexOfSlot("SelectedUnitChanged()") >= 0)
        connect(this, SIGNAL(selectedChanged()), owner, SLOT(SelectedUnitChanged()));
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
