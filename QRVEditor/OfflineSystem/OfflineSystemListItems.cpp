#include "QRVEditor/OfflineSystem/OfflineSystemListItems.h"

cUnitType::cUnitType(eUnitType type, QObject* parent)
    : QObject(parent)
    , mType(type)
{
}

QString cUnitType::name() const
{
    return UnitTypeStrings::GetUnitTypeString(mType);
}

cOfflineCard::cOfflineCard(UBYTE ident, const QString& name, QObject* parent)
    : QObject(parent)
    , mIdent(ident)
    , mName(name)
{
}

#include "moc_OfflineSystemListItems.cpp"
