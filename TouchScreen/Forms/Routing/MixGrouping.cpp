#include "TouchScreen/Forms/Routing/MixGrouping.h"

cMixGrouping::cMixGrouping(QObject* parent, const QString& name, int number)
    : QObject(parent)
    , mName(name)
    , mNumber(number)
{
}

cMixGrouping::~cMixGrouping() = default;

#include "moc_MixGrouping.cpp"
