#pragma once

#include "KVNet/Core/AtomicPointer.h"
#include "KVNet/QT/UnitFinder.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include <mutex>

// Runs one finder per find string and keeps one list of every unit they have found, which other
// threads may read (connection threads turning a unit name into an address, forms). Starting,
// stopping and the address lookup belong to the thread that created it.
class cMultiUnitFinder : public QObject
{
    Q_OBJECT

public:
    explicit cMultiUnitFinder(QObject* parent = nullptr);
    // Destroys the finders and the lists without reporting any unit lost.
    ~cMultiUnitFinder() override;

    // Nothing when a finder of that find string runs already.
    void StartFindingUnits(const QString& findString);
    // Deletes the finder and reports each of its units lost at once.
    void StopFindingUnits(const QString& findString);
    void StopFindingAllUnits();

    int CountRunningUnitFinders(const QString& findString) const;
    QList<cUnitFinder*> GetUnitFinders(const QString& findString) const;
    QList<sUnit> GetFoundUnits() const;
    QList<sUnit> GetFoundUnitsOfFindString(const QString& findString) const;
    // Asks the finder of that find string; a null address when there is none or it knows no
    // unit of that name.
    QHostAddress GetHostAddressByUnitName(const QString& findString, const QString& unitName) const;

Q_SIGNALS:
    void UnitFound(const sUnit& unit);
    void UnitLost(const sUnit& unit);

public Q_SLOTS:
    void SingleUnitFound(const sUnit& unit);
    void SingleUnitLost(const sUnit& unit);

private:
    // Takes the first found unit of the find string (of any when it is null) out of the list.
    bool TakeFoundUnit(const QString* findString, sUnit& unit);

    QList<cUnitFinder*> mFinders;
    QList<sUnit> mFoundUnits;
    // Not recursive: the signals are emitted with it released, so slots may read the list.
    mutable std::mutex mFoundUnitsMutex;
};

// The application's multi finder; null until the application creates it. Connection threads
// read it, so it is set before the connection table exists and cleared after it is gone.
extern cAtomicPointer<cMultiUnitFinder> gMultiUnitFinder;
