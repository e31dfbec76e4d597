#pragma once

#include "TouchScreen/Forms/IO/PatchingMatrixType.h"
#include "TouchScreen/Forms/IO/SubSurface.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QUrl>
#include <QVariant>

#include <deque>
#include <functional>

class QQmlComponent;
class QQmlContext;

// A band of header cells along a matrix, one region per socket location or row grouping. Its
// cells come from one QML file, made in the QML context of the header surface (so they reach the
// matrix screen's items by id), and the cells it stops showing are kept for reuse. A region
// makes its cells once it is active (its tabs are open), all at once and in the order asked for:
// a matrix has thousands of cells, most of them in tabs a person may never open, and once made
// they stay.
class cPatchingMatrixHeaderRegion : public cSubSurface
{
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE setActive NOTIFY ActiveChanged)
    Q_PROPERTY(bool alternateColour READ alternateColour WRITE setAlternateColour NOTIFY alternateColourChanged)

public:
    using tCellProperties = QHash<const char*, QVariant>;

    cPatchingMatrixHeaderRegion(const QUrl& cellUrl, double cellSize, ePatchingMatrixType type,
                                QQuickItem* parent);
    ~cPatchingMatrixHeaderRegion() override;

    virtual bool Active() const { return mActive; }
    bool alternateColour() const { return mAlternateColour; }
    int GetPooledCellCount() const { return mCellPool.size(); }
    // Cells asked for that are still to be made.
    int GetWaitingCellCount() const { return int(mWaitingCells.size()); }

    // " Inputs", " Outputs" or nothing after a location's name in the headers of a matrix type.
    static QString SocketLocationSuffix(ePatchingMatrixType type);

    // What a part of its cells is made from and in (cPatchingMatrixHeaderCellPart): one component
    // per source for all its cells, and the context the cells are made in; null without one.
    QQmlComponent* PartComponent(const QUrl& source);
    QQmlContext* CellContext() const;

public Q_SLOTS:
    void setActive(bool arg);
    void setAlternateColour(bool arg);
    virtual void CleanupCells() = 0;
    virtual void CreateCells() = 0;

Q_SIGNALS:
    void ActiveChanged(bool arg);
    void alternateColourChanged(bool arg);

protected:
    // A cell with the properties, from the pool when it has one; null without a QML context.
    QQuickItem* CreateCell(const tCellProperties& properties, QQuickItem* parent, bool visible);
    // A cell as CreateCell makes it, handed to `made`: now while the region is active or its pool
    // has one, else as the region becomes active, after every cell asked for before it. A cell
    // whose "backend" has gone by then is not made.
    void RequestCell(const tCellProperties& properties, QQuickItem* parent, bool visible,
                     std::function<void(QQuickItem*)> made);
    bool HasWaitingCells() const { return !mWaitingCells.empty(); }
    // The cells still waiting are not made: a clean-up returns the region to no cells.
    void DropWaitingCells() { mWaitingCells.clear(); }
    void ReleaseCells(const QList<QQuickItem*>& cells);
    // An item of another QML file of the screen, in the same context as the cells, owned by this region.
    QQuickItem* CreateItem(QQmlComponent* component, const tCellProperties& properties);
    // A component of a further QML file of the screen; its errors are logged once.
    QQmlComponent* MakeComponent(const QUrl& url);

private:
    struct sWaitingCell
    {
        tCellProperties mProperties;
        QPointer<QQuickItem> mParent;
        bool mVisible = true;
        bool mHasBackend = false;
        QPointer<QObject> mBackend;
        std::function<void(QQuickItem*)> mMade;
    };

    void MakeWaitingCells();

    bool mActive = false;
    bool mAlternateColour = false;
    QList<QQuickItem*> mCellPool;
    std::deque<sWaitingCell> mWaitingCells;
    QQmlComponent* mCellComponent = nullptr;
    QUrl mCellUrl;
    QHash<QUrl, QQmlComponent*> mPartComponents;
};
