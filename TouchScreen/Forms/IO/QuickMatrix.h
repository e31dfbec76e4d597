#pragma once

#include "QRVCommon/OptionCards/VeloxBase.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/UserPermissions.h"
#include "TouchScreen/Forms/IO/IORow.h"
#include "TouchScreen/Forms/IO/PatchingMatrixType.h"
#include "TouchScreen/Forms/IO/TabModel.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QQuickItem>
#include <QTouchEvent>

#include <map>
#include <vector>

class QQmlComponent;
class cChannel;
class cIOCell;
class cIORow;
class cPatchingMatrixColumnHeaderRegion;
class cPatchingMatrixRegion;
class cPatchingMatrixRowHeaderRegion;
class cSocketProxy;

// The base of the I/O screen's crosspoint matrices ("RoutingMatrix" of "KVItems" 1.0, made only as
// one of its subclasses). It builds the matrix regions and their headers, lays them out as the
// socket and grouping tabs come and go, turns taps and drags into patch requests and asks before
// a patch takes a source or a socket from where it is used. Rows are I/O rows, columns socket
// proxies; the subclass says which exist, how a crosspoint reads and how it is patched.
// Every position here is in the item's own, unscaled coordinates.
class cQuickMatrix : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(ePatchingMatrixType type READ GetType CONSTANT)
    Q_PROPERTY(double cellSize READ cellSize WRITE setCellSize NOTIFY cellSizeChanged)
    Q_PROPERTY(QQuickItem* columnHeaderSurface READ columnHeaderSurface WRITE setColumnHeaderSurface NOTIFY
                   columnHeaderSurfaceChanged)
    Q_PROPERTY(
        QQuickItem* rowHeaderSurface READ rowHeaderSurface WRITE setRowHeaderSurface NOTIFY rowHeaderSurfaceChanged)
    Q_PROPERTY(TabModel* socketTabModel READ socketTabModel CONSTANT)
    Q_PROPERTY(TabModel* channelTabModel READ channelTabModel CONSTANT)
    Q_PROPERTY(bool mayAssign READ mayAssign WRITE setMayAssign NOTIFY mayAssignChanged)
    Q_PROPERTY(bool dragAssignActive READ dragAssignActive WRITE setDragAssignActive NOTIFY dragAssignActiveChanged)
    Q_PROPERTY(bool havePermission READ havePermission WRITE setHavePermission NOTIFY havePermissionChanged)

public:
    enum eDragDirection : int {
        UP_LEFT = 0,
        UP = 1,
        UP_RIGHT = 2,
        RIGHT = 3,
        DOWN_RIGHT = 4,
        DOWN = 5,
        DOWN_LEFT = 6,
        LEFT = 7,
    };
    Q_ENUM(eDragDirection)

    // A (row, column) crosspoint of the drag path.
    using tCrosspoint = QPair<int, int>;
    using tAssignmentPair = QPair<cIORow*, cSocketProxy*>;

    // The ids the mouse's touch point takes turns at, and "no drag".
    static constexpr int kNoDragTouch = -3;

    cQuickMatrix(ePatchingMatrixType type, eUserPermissions permission, QQuickItem* parent = nullptr);
    ~cQuickMatrix() override;

    ePatchingMatrixType GetType() const { return mType; }
    eUserPermissions GetPermission() const { return mPermission; }
    double cellSize() const { return mCellSize; }
    QQuickItem* columnHeaderSurface() const { return mColumnHeaderSurface; }
    QQuickItem* rowHeaderSurface() const { return mRowHeaderSurface; }
    TabModel* socketTabModel() const { return mSocketTabModel; }
    TabModel* channelTabModel() const { return mChannelTabModel; }
    bool mayAssign() const { return mMayAssign; }
    bool dragAssignActive() const { return mDragAssignActive; }
    bool havePermission() const { return mHavePermission; }

    // The row and column steps a diagonal walk takes in a direction; other values walk down right.
    static int RowStep(int direction);
    static int ColumnStep(int direction);

    // Null when no visible header holds the column or row.
    cSocketProxy* ColumnToSocket(int column) const;
    virtual cIORow* RowToChannel(int row) const;

    // What the current or last gesture decided, for the screens and their tests.
    const QList<tCrosspoint>& GetDragPath() const { return mDragPath; }
    bool GetAllAssigned() const { return mAllAssigned; }
    bool GetMoved() const { return mMoved; }
    int GetHighlighterCount() const { return mHighlighters.size(); }
    const QList<tAssignmentPair>& GetPending() const { return mPending; }
    bool GetPendingAssign() const { return mPendingAssign; }
    int GetPooledCellCount() const { return mCellPool.size(); }

    const std::map<int, cSocket::eSocketLocation>& GetSocketTabMap() const { return mSocketTabMap; }
    const std::map<int, ePatchScreenGroupings>& GetChannelTabMap() const { return mChannelTabMap; }
    const std::map<cSocket::eSocketLocation, cPatchingMatrixColumnHeaderRegion*>& GetColumnHeaders() const
    {
        return mColumnHeaders;
    }
    const std::map<ePatchScreenGroupings, cPatchingMatrixRowHeaderRegion*>& GetRowHeaders() const
    {
        return mRowHeaders;
    }
    const std::map<cSocket::eSocketLocation, std::map<ePatchScreenGroupings, cPatchingMatrixRegion*>>&
    GetRegionsByLocation() const
    {
        return mRegionsByLocation;
    }
    const std::map<ePatchScreenGroupings, std::map<cSocket::eSocketLocation, cPatchingMatrixRegion*>>&
    GetRegionsByGrouping() const
    {
        return mRegionsByGrouping;
    }
    const QList<cPatchingMatrixRegion*>& GetRegions() const { return mRegions; }
    // Null for a location or grouping without one.
    cPatchingMatrixRegion* GetRegion(cSocket::eSocketLocation location, ePatchScreenGroupings grouping) const;

    // The drag walk, public so the screens' tests can give it ends directly.
    QList<tCrosspoint> ConstructDiagonal(int startRow, int startColumn, int endRow, int endColumn) const;

public Q_SLOTS:
    void setCellSize(double arg);
    void setColumnHeaderSurface(QQuickItem* arg);
    void setRowHeaderSurface(QQuickItem* arg);
    void setMayAssign(bool arg);
    void setDragAssignActive(bool arg);
    void setHavePermission(bool arg);

    void updateChildren();
    virtual void socketLocationTabActivated(int Location, bool Active, bool NoRelayout);
    void socketLocationTabActivated(int Location, bool Active) { socketLocationTabActivated(Location, Active, false); }
    virtual void channelTypeTabActivated(int TabIndex, bool Active, bool NoRelayout);
    void channelTypeTabActivated(int TabIndex, bool Active) { channelTypeTabActivated(TabIndex, Active, false); }
    virtual void relayoutSubRegionsHorizontally();
    virtual void relayoutSubRegionsVertically();
    virtual void requestAssign(cIORow* Row, cSocketProxy* Socket, bool Assign);
    void requestAssignMultiple(QList<QPair<cIORow*, cSocketProxy*>> AssignmentPairs, bool Assign);
    virtual void assign(cIORow* Channel, cSocketProxy* Socket, bool Assign) = 0;
    void assignMultiple();
    void cancelPending();
    virtual cSocketProxy* lookupRowAssignment(cIORow* Row) const = 0;
    virtual cSocketProxy* lookupChannelAssignment(cChannel* Channel) const = 0;
    void mixerConfigurationChanged();
    void inputConfigurationChanged();
    virtual void radioModeChanged(bool RadioMode);
    virtual void PermissionChanged(bool NewPermission, eUserPermissions Permission);
    virtual void TopologyChanged(eVeloxConnection Connection);
    void addChild(QQuickItem* Item);

public:
    Q_INVOKABLE cIORow* rowAt(int row) const { return RowToChannel(row); }
    Q_INVOKABLE cSocketProxy* socketAt(int column) const { return ColumnToSocket(column); }
    // What the row standing for a model object is patched to, for the header cells' information.
    Q_INVOKABLE QString lookupAssignmentString(QObject* Data) const;
    // The row of a visible row header that stands for the object; null when none does.
    cIORow* RowForData(QObject* data) const;

Q_SIGNALS:
    void cellSizeChanged(double arg);
    void columnHeaderSurfaceChanged(QQuickItem* arg);
    void rowHeaderSurfaceChanged(QQuickItem* arg);
    void mayAssignChanged(bool arg);
    void dragAssignActiveChanged(bool arg);
    void havePermissionChanged(bool arg);
    void socketTabChangeResponse(int tabId, bool active);
    void channelTabChangeResponse(int tabId, bool active);
    // After every requestAssignMultiple that reached the matrix, for the screens' tests.
    void assignMultipleRequested(int count, bool assign);

protected:
    virtual void InitChannelTabModel();
    virtual void CreateChannelHeaders();
    virtual void CreateSubSurfaces();
    virtual void CleanupCells() = 0;
    virtual void CreateCells() = 0;
    virtual eDragDirection GetDirectionFromAngle(double sector) const = 0;
    virtual bool CrosspointAssigned(cIORow* row, cSocketProxy* socket) const = 0;
    // The row header a region lines up with: its grouping's here; a matrix with other rows says.
    virtual cPatchingMatrixRowHeaderRegion* RowHeaderOf(const cPatchingMatrixRegion* region) const;
    // The page's "confirmPopup", which asks before a patch reassigns; null when the page has none.
    QObject* ConfirmPopup() const;
    // Shows the regions whose column and row tabs are both open, and hides the others.
    void RefreshRegions();
    // Whether a newly opened tab closes the open one of its bar, as the screen's options set it.
    bool RadioMode() const { return mRadioMode; }
    // On entering radio mode only the leftmost open tab of a bar stays open.
    void KeepOneSocketTabOpen();
    virtual void KeepOneRowTabOpen();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

    // A visible cell, from the pool when it has one.
    cIOCell* CreateCell();
    void ReleaseCells(const QList<cIOCell*>& cells);
    void CancelDragAssignment();
    // Whether patching the crosspoint takes its row or socket from elsewhere and needs asking.
    bool Reassigning(cIORow* row, cSocketProxy* socket) const;
    void InitSocketTabModel();
    void CreateSocketHeaders();
    bool WarnReassign() const;

    std::map<int, cSocket::eSocketLocation> mSocketTabMap;
    std::map<int, ePatchScreenGroupings> mChannelTabMap;
    std::map<cSocket::eSocketLocation, std::map<ePatchScreenGroupings, cPatchingMatrixRegion*>> mRegionsByLocation;
    std::map<ePatchScreenGroupings, std::map<cSocket::eSocketLocation, cPatchingMatrixRegion*>> mRegionsByGrouping;
    std::map<cSocket::eSocketLocation, cPatchingMatrixColumnHeaderRegion*> mColumnHeaders;
    std::map<ePatchScreenGroupings, cPatchingMatrixRowHeaderRegion*> mRowHeaders;
    // Every row header as made, in its tab's order: the row numbers count through them.
    std::vector<cPatchingMatrixRowHeaderRegion*> mRowHeadersInOrder;
    QList<cPatchingMatrixRegion*> mRegions;

private:
    void UpdateTrackedTouches(const QList<QTouchEvent::TouchPoint>& points);
    void UpdateDragAssignment(const QTouchEvent::TouchPoint& point);
    void CompleteDragAssignment();
    void ClearDrag();
    void ShowHighlighters();
    void DeleteHighlightersFrom(int first);
    bool RowIsStereo(cIORow* row) const;
    // The socket's partner column starts one to the left: no mapped socket, or an odd number.
    static bool IsSecondOfPair(cSocketProxy* socket);
    bool CrosspointExists(int row, int column) const;
    QString ConflictLine(cIORow* row, cSocketProxy* socket) const;
    void DeliverMouse(QMouseEvent* event, Qt::TouchPointState state, QEvent::Type type);

    QQuickItem* mRowHeaderSurface = nullptr;
    double mCellSize = 50.0;
    TabModel* mSocketTabModel = nullptr;
    TabModel* mChannelTabModel = nullptr;
    ePatchingMatrixType mType;
    eUserPermissions mPermission;
    int mCurrentRadioSocketTab = 0;
    int mCurrentRadioChannelTab = 0;
    bool mRadioMode = false;
    QQuickItem* mColumnHeaderSurface = nullptr;
    QList<cIOCell*> mCellPool;
    std::map<int, QTouchEvent::TouchPoint> mTrackedTouches;
    bool mMayAssign = true;
    bool mHavePermission = false;
    QList<tCrosspoint> mDragPath;
    bool mAllAssigned = true;
    QList<QPointer<QQuickItem>> mHighlighters;
    bool mMoved = false;
    bool mDragAssignActive = false;
    QQmlComponent* mHighlighterComponent = nullptr;
    QList<tAssignmentPair> mPending;
    bool mPendingAssign = true;
    QTouchEvent::TouchPoint mMouseTouchPoint;
    int mMouseTouchId = -1;
    int mStartRow = 0;
    int mStartColumn = 0;
    int mDragTouchId = kNoDragTouch;
};
