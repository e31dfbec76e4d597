#include "KVNet/QT/MultiUnitFinder.h"


cAtomicPointer<cMultiUnitFinder> gMultiUnitFinder;

cMultiUnitFinder::cMultiUnitFinder(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<sUnit>("sUnit");
}

cMultiUnitFinder::~cMultiUnitFinder()
{
    // Before the members go, so no finder outlives the list its signals lead to.
    qDeleteAll(mFinders);
    mFinders.clear();
}

void cMultiUnitFinder::StartFindingUnits(const QString& findString)
{
    if (CountRunningUnitFinders(findString) > 0)
        return;
    auto* finder = new cUnitFinder(findString, this);
    connect(finder, &cUnitFinder::UnitFound, this, &cMultiUnitFinder::SingleUnitFound);
    connect(finder, &cUnitFinder::UnitLost, this, &cMultiUnitFinder::SingleUnitLost);
    mFinders.append(finder);
}

void cMultiUnitFinder::StopFindingUnits(const QString& findString)
{
    for (int i = 0; i < mFinders.size(); ++i) {
        if (mFinders.at(i)->GetFindString() == findString) {
            delete mFinders.takeAt(i);
            break;
        }
    }
    sUnit unit;
    while (TakeFoundUnit(&findString, unit))
        Q_EMIT UnitLost(unit);
}

void cMultiUnitFinder::StopFindingAllUnits()
{
    qDeleteAll(mFinders);
    mFinders.clear();
    sUnit unit;
    while (TakeFoundUnit(nullptr, unit))
        Q_EMIT UnitLost(unit);
}

bool cMultiUnitFinder::TakeFoundUnit(const QString* findString, sUnit& unit)
{
    std::lock_guard<std::mutex> locker(mFoundUnitsMutex);
    for (int i = 0; i < mFoundUnits.size(); ++i) {
        if (findString == nullptr || mFoundUnits.at(i).mFindString == *findString) {
            unit = mFoundUnits.takeAt(i);
            return true;
        }
    }
    return false;
}

int cMultiUnitFinder::CountRunningUnitFinders(const QString& findString) const
{
    return GetUnitFinders(findString).size();
}

QList<cUnitFinder*> cMultiUnitFinder::GetUnitFinders(const QString& findString) const
{
    QList<cUnitFinder*> finders;
    for (cUnitFinder* finder : mFinders) {
        if (finder->GetFindString() == findString)
            finders.append(finder);
    }
    return finders;
}

QList<sUnit> cMultiUnitFinder::GetFoundUnits() const
{
    std::lock_guard<std::mutex> locker(mFoundUnitsMutex);
    return mFoundUnits;
}

QList<sUnit> cMultiUnitFinder::GetFoundUnitsOfFindString(const QString& findString) const
{
    std::lock_guard<std::mutex> locker(mFoundUnitsMutex);
    QList<sUnit> units;
    for (const sUnit& unit : mFoundUnits) {
        if (unit.mFindString == findString)
            units.append(unit);
    }
    return units;
}

QHostAddress cMultiUnitFinder::GetHostAddressByUnitName(const QString& findString,
                                                        const QString& unitName) const
{
    for (const cUnitFinder* finder : mFinders) {
        if (finder->GetFindString() == findString)
            return finder->GetHostAddressByUnitName(unitName);
    }
    return QHostAddress();
}

void cMultiUnitFinder::SingleUnitFound(const sUnit& unit)
{
    {
        std::lock_guard<std::mutex> locker(mFoundUnitsMutex);
        mFoundUnits.append(unit);
    }
    Q_EMIT UnitFound(unit);
}

void cMultiUnitFinder::SingleUnitLost(const sUnit& unit)
{
    {
        std::lock_guard<std::mutex> locker(mFoundUnitsMutex);
        mFoundUnits.removeOne(unit);
    }
    Q_EMIT UnitLost(unit);
}

#include "moc_MultiUnitFinder.cpp"
