#include "TouchScreen/Forms/IO/QuickMatrix.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "TouchScreen/Forms/IO/IOCell.h"
#include "TouchScreen/Forms/IO/IOMatrixModels.h"
#include "TouchScreen/Forms/IO/PatchingMatrixChannelRowHeaderRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixColumnHeaderRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRackFXRowHeaderRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRegion.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtDebug>

#include <cmath>

namespace {

constexpr double kPi = 3.141592654;

bool IsVertical(int direction)
{
    return direction == cQuickMatrix::UP || direction == cQuickMatrix::DOWN;
}

bool IsHorizontal(int direction)
{
    return direction == cQuickMatrix::RIGHT || direction == cQuickMatrix::LEFT;
}

// Floored rather than truncated, so that a point left of or above the matrix is never taken for
// its first column or row.
int TruncatedCell(double position, double cellSize)
{
    return cellSize > 0.0 ? int(std::floor(position / cellSize)) : 0;
}

// Positions of a touch point in the item's own coordinates, whatever item it was delivered to.
QTouchEvent::TouchPoint Localised(const QQuickItem& item, const QTouchEvent::TouchPoint& point)
{
    QTouchEvent::TouchPoint local(point);
    local.setPos(item.mapFromScene(point.scenePos()));
    local.setStartPos(item.mapFromScene(point.startScenePos()));
    local.setLastPos(item.mapFromScene(point.lastScenePos()));
    return local;
}

} // namespace

cQuickMatrix::cQuickMatrix(ePatchingMatrixType type, eUserPermissions permission, QQuickItem* parent)
    : QQuickItem(parent)
    , mType(type)
    , mPermission(permission)
{
    mHavePermission = IOMatrixModels::CurrentUserPermission(permission);
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
    setFiltersChildMouseEvents(true);
    if (cUIUserProfileManager* profiles = IOMatrixModels::UserProfileManager())
        connect(profiles, &cUIUserProfileManager::PermissionChanged, this, &cQuickMatrix::PermissionChanged);
    if (cSocketProxyManager* proxies = IOMatrixModels::SocketProxyManager())
        connect(proxies, &cSocketProxyManager::TopologyChanged, this, &cQuickMatrix::TopologyChanged);
}

cQuickMatrix::~cQuickMatrix()
{
    // The headers and regions may be mid-animation or hold QML cells the engine still paints
    // this frame, so they go once control returns to the event loop.
    for (cIOCell* cell : qAsConst(mCellPool))
        cell->deleteLater();
    for (cPatchingMatrixRegion* region : qAsConst(mRegions))
        region->deleteLater();
    for (const auto& header : mColumnHeaders)
        header.second->deleteLater();
    for (const auto& header : mRowHeaders)
        header.second->deleteLater();
    delete mSocketTabModel;
    delete mChannelTabModel;
}

int cQuickMatrix::RowStep(int direction)
{
    switch (direction) {
    case UP_LEFT:
    case UP:
    case UP_RIGHT:
        return -1;
    case RIGHT:
    case LEFT:
        return 0;
    default:
        return 1;
    }
}

int cQuickMatrix::ColumnStep(int direction)
{
    switch (direction) {
    case UP_LEFT:
    case DOWN_LEFT:
    case LEFT:
        return -1;
    case UP:
    case DOWN:
        return 0;
    default:
        return 1;
    }
}

void cQuickMatrix::setCellSize(double arg)
{
    if (qFuzzyCompare(arg, mCellSize))
        return;
    mCellSize = arg;
    Q_EMIT cellSizeChanged(arg);
}

void cQuickMatrix::setColumnHeaderSurface(QQuickItem* arg)
{
    if (arg == mColumnHeaderSurface)
        return;
    mColumnHeaderSurface = arg;
    Q_EMIT columnHeaderSurfaceChanged(arg);
}

void cQuickMatrix::setRowHeaderSurface(QQuickItem* arg)
{
    if (arg == mRowHeaderSurface)
        return;
    mRowHeaderSurface = arg;
    Q_EMIT rowHeaderSurfaceChanged(arg);
}

void cQuickMatrix::setMayAssign(bool arg)
{
    if (arg == mMayAssign)
        return;
    mMayAssign = arg;
    if (!arg)
        CancelDragAssignment();
    Q_EMIT mayAssignChanged(arg);
}

void cQuickMatrix::setDragAssignActive(bool arg)
{
    if (arg == mDragAssignActive)
        return;
    mDragAssignActive = arg;
    Q_EMIT dragAssignActiveChanged(arg);
}

void cQuickMatrix::setHavePermission(bool arg)
{
    if (arg == mHavePermission)
        return;
    mHavePermission = arg;
    Q_EMIT havePermissionChanged(arg);
}

cPatchingMatrixRegion* cQuickMatrix::GetRegion(cSocket::eSocketLocation location,
                                               ePatchScreenGroupings grouping) const
{
    const auto byLocation = mRegionsByLocation.find(location);
    if (byLocation == mRegionsByLocation.end())
        return nullptr;
    const auto region = byLocation->second.find(grouping);
    return region != byLocation->second.end() ? region->second : nullptr;
}

void cQuickMatrix::InitSocketTabModel()
{
    delete mSocketTabModel;
    mSocketTabModel = new TabModel();
    const cSocketProxyManager* proxies = IOMatrixModels::SocketProxyManager();
    int tabId = 0;
    for (const auto& tab : mSocketTabMap) {
        const bool enabled = proxies == nullptr || !proxies->IsInvalidIOPort(tab.second);
        mSocketTabModel->append(new cTabInfo(cSocket::GetShortLocationName(tab.second), tabId++, enabled));
    }
}

void cQuickMatrix::InitChannelTabModel()
{
    delete mChannelTabModel;
    mChannelTabModel = new TabModel();
    int tabId = 0;
    for (const auto& tab : mChannelTabMap)
        mChannelTabModel->append(new cTabInfo(cIORow::GetChannelTypeName(tab.second), tabId++, true));
}

void cQuickMatrix::CreateSocketHeaders()
{
    for (const auto& tab : mSocketTabMap) {
        if (mColumnHeaders.count(tab.second) != 0)
            continue;
        auto* header = new cPatchingMatrixColumnHeaderRegion(mCellSize, tab.second, mType, mColumnHeaderSurface);
        header->setParent(this);
        mColumnHeaders[tab.second] = header;
        header->CreateCells();
    }
}

void cQuickMatrix::CreateChannelHeaders()
{
    for (const auto& tab : mChannelTabMap) {
        if (mRowHeaders.count(tab.second) != 0)
            continue;
        cPatchingMatrixRowHeaderRegion* header = nullptr;
        if (tab.second == PATCH_GROUPING_RACK_FX)
            header = new cPatchingMatrixRackFXRowHeaderRegion(mCellSize, tab.second, mType, mRowHeaderSurface);
        else
            header = new cPatchingMatrixChannelRowHeaderRegion(mCellSize, tab.second, mType, mRowHeaderSurface);
        header->setParent(this);
        mRowHeaders[tab.second] = header;
        mRowHeadersInOrder.push_back(header);
        header->CreateCells();
    }
}

void cQuickMatrix::CreateSubSurfaces()
{
    for (const auto& socketTab : mSocketTabMap) {
        for (const auto& channelTab : mChannelTabMap) {
            if (GetRegion(socketTab.second, channelTab.second) != nullptr)
                continue;
            auto* region = new cPatchingMatrixRegion(mCellSize, socketTab.second, channelTab.second, mType);
            region->setParent(this);
            region->setParentItem(this);
            region->CreateCells();
            mRegionsByLocation[socketTab.second][channelTab.second] = region;
            mRegionsByGrouping[channelTab.second][socketTab.second] = region;
            mRegions.append(region);
        }
    }
}

void cQuickMatrix::updateChildren()
{
    if (QObject* config = IOMatrixModels::ConfigObject(this))
        mRadioMode = config->property("RadioMode").toBool();
    CreateSocketHeaders();
    CreateChannelHeaders();
    CreateSubSurfaces();
    if (mHighlighterComponent == nullptr) {
        QQmlContext* context = qmlContext(this);
        mHighlighterComponent = IOMatrixModels::MakeComponent(context != nullptr ? context->engine() : nullptr,
                                                              QUrl(QStringLiteral("qrc:/IO/CellHighlighter.qml")),
                                                              this);
    }
    CreateCells();
    if (!mSocketTabMap.empty()) {
        mCurrentRadioSocketTab = mSocketTabMap.begin()->first;
        socketLocationTabActivated(mCurrentRadioSocketTab, true, false);
    }
    // Through the virtual operation: a matrix whose row tabs are not groupings opens its own first.
    mCurrentRadioChannelTab = 0;
    channelTypeTabActivated(mCurrentRadioChannelTab, true, false);
}

void cQuickMatrix::socketLocationTabActivated(int Location, bool Active, bool NoRelayout)
{
    const auto tab = mSocketTabMap.find(Location);
    if (tab == mSocketTabMap.end()) {
        DebugErrTrace(TRACE_HERE, "Unknown socket tab %d", Location);
        return;
    }
    Q_EMIT socketTabChangeResponse(Location, Active);
    CancelDragAssignment();
    const auto header = mColumnHeaders.find(tab->second);
    if (header != mColumnHeaders.end()) {
        header->second->setActive(Active);
        if (Active)
            header->second->FadeIn();
        else
            header->second->FadeOut();
    }
    RefreshRegions();
    if (NoRelayout)
        return;
    if (mRadioMode && Active && Location != mCurrentRadioSocketTab) {
        const int previous = mCurrentRadioSocketTab;
        mCurrentRadioSocketTab = Location;
        socketLocationTabActivated(previous, false, true);
    }
    relayoutSubRegionsHorizontally();
}

void cQuickMatrix::channelTypeTabActivated(int TabIndex, bool Active, bool NoRelayout)
{
    const auto tab = mChannelTabMap.find(TabIndex);
    if (tab == mChannelTabMap.end()) {
        DebugErrTrace(TRACE_HERE, "Unknown grouping tab %d", TabIndex);
        return;
    }
    Q_EMIT channelTabChangeResponse(TabIndex, Active);
    CancelDragAssignment();
    const auto header = mRowHeaders.find(tab->second);
    if (header != mRowHeaders.end()) {
        header->second->setActive(Active);
        if (Active)
            header->second->FadeIn();
        else
            header->second->FadeOut();
    }
    RefreshRegions();
    if (NoRelayout)
        return;
    if (mRadioMode && Active && TabIndex != mCurrentRadioChannelTab) {
        const int previous = mCurrentRadioChannelTab;
        mCurrentRadioChannelTab = TabIndex;
        channelTypeTabActivated(previous, false, true);
    }
    relayoutSubRegionsVertically();
}

void cQuickMatrix::radioModeChanged(bool RadioMode)
{
    mRadioMode = RadioMode;
    if (!RadioMode)
        return;
    KeepOneSocketTabOpen();
    KeepOneRowTabOpen();
    relayoutSubRegionsHorizontally();
    relayoutSubRegionsVertically();
}

void cQuickMatrix::KeepOneSocketTabOpen()
{
    bool found = false;
    for (const auto& tab : mSocketTabMap) {
        const auto header = mColumnHeaders.find(tab.second);
        if (header == mColumnHeaders.end() || !header->second->Active())
            continue;
        if (!found) {
            found = true;
            mCurrentRadioSocketTab = tab.first;
        } else {
            socketLocationTabActivated(tab.first, false, true);
        }
    }
    if (!found && !mSocketTabMap.empty())
        mCurrentRadioSocketTab = mSocketTabMap.begin()->first;
}

void cQuickMatrix::KeepOneRowTabOpen()
{
    bool found = false;
    for (const auto& tab : mChannelTabMap) {
        const auto header = mRowHeaders.find(tab.second);
        if (header == mRowHeaders.end() || !header->second->Active())
            continue;
        if (!found) {
            found = true;
            mCurrentRadioChannelTab = tab.first;
        } else {
            channelTypeTabActivated(tab.first, false, true);
        }
    }
    if (!found && !mChannelTabMap.empty())
        mCurrentRadioChannelTab = mChannelTabMap.begin()->first;
}

void cQuickMatrix::relayoutSubRegionsHorizontally()
{
    double x = 0.0;
    bool stripe = false;
    for (const auto& tab : mSocketTabMap) {
        const auto header = mColumnHeaders.find(tab.second);
        if (header == mColumnHeaders.end())
            continue;
        header->second->setAlternateColour(stripe);
        header->second->MoveToX(x);
        const auto regions = mRegionsByLocation.find(tab.second);
        if (regions != mRegionsByLocation.end())
            for (const auto& region : regions->second)
                region.second->MoveToX(x);
        if (header->second->Active()) {
            x += header->second->width();
            stripe = !stripe;
        }
    }
    setImplicitWidth(x + mCellSize);
    setWidth(x);
}

void cQuickMatrix::relayoutSubRegionsVertically()
{
    double y = 0.0;
    bool stripe = false;
    for (const auto& tab : mChannelTabMap) {
        const auto header = mRowHeaders.find(tab.second);
        if (header == mRowHeaders.end())
            continue;
        header->second->setAlternateColour(stripe);
        header->second->MoveToY(y);
        const auto regions = mRegionsByGrouping.find(tab.second);
        if (regions != mRegionsByGrouping.end())
            for (const auto& region : regions->second)
                region.second->MoveToY(y);
        if (header->second->Active()) {
            y += header->second->height();
            stripe = !stripe;
        }
    }
    setImplicitHeight(y + mCellSize);
    setHeight(y);
}

cSocketProxy* cQuickMatrix::ColumnToSocket(int column) const
{
    if (column < 0)
        return nullptr;
    int offset = 0;
    for (const auto& tab : mSocketTabMap) {
        const auto header = mColumnHeaders.find(tab.second);
        if (header == mColumnHeaders.end() || !header->second->isVisible())
            continue;
        const int count = header->second->GetSocketCount();
        if (column < offset + count)
            return header->second->SocketAt(column - offset);
        offset += count;
    }
    return nullptr;
}

cIORow* cQuickMatrix::RowToChannel(int row) const
{
    if (row < 0)
        return nullptr;
    int offset = 0;
    for (const cPatchingMatrixRowHeaderRegion* header : mRowHeadersInOrder) {
        if (!header->isVisible())
            continue;
        const int count = header->GetRowCount();
        if (row < offset + count)
            return header->RowFromRowNumber(row - offset);
        offset += count;
    }
    return nullptr;
}

cPatchingMatrixRowHeaderRegion* cQuickMatrix::RowHeaderOf(const cPatchingMatrixRegion* region) const
{
    const auto header = mRowHeaders.find(region->GetChannelType());
    return header != mRowHeaders.end() ? header->second : nullptr;
}

void cQuickMatrix::RefreshRegions()
{
    for (cPatchingMatrixRegion* region : qAsConst(mRegions)) {
        const auto column = mColumnHeaders.find(region->GetSocketLocation());
        const cPatchingMatrixRowHeaderRegion* row = RowHeaderOf(region);
        if (column != mColumnHeaders.end() && column->second->Active() && row != nullptr && row->Active())
            region->FadeIn();
        else
            region->FadeOut();
    }
}

cIORow* cQuickMatrix::RowForData(QObject* data) const
{
    if (data == nullptr)
        return nullptr;
    for (const auto& header : mRowHeaders)
        if (cIORow* row = header.second->RowFromData(data))
            return row;
    return nullptr;
}

QString cQuickMatrix::lookupAssignmentString(QObject* Data) const
{
    const cIORow* row = RowForData(Data);
    return row != nullptr ? row->AssignmentString() : QString();
}

bool cQuickMatrix::RowIsStereo(cIORow* row) const
{
    return row != nullptr && row->IsStereo();
}

bool cQuickMatrix::IsSecondOfPair(cSocketProxy* socket)
{
    const cSocket* mapped = socket != nullptr ? socket->GetMappedSocket() : nullptr;
    return mapped == nullptr || (mapped->GetNumber() % 2) != 0;
}

bool cQuickMatrix::CrosspointExists(int row, int column) const
{
    return RowToChannel(row) != nullptr && ColumnToSocket(column) != nullptr;
}

QList<cQuickMatrix::tCrosspoint> cQuickMatrix::ConstructDiagonal(int startRow, int startColumn, int endRow,
                                                                 int endColumn) const
{
    QList<tCrosspoint> path;
    const double sector = std::atan2(double(endColumn - startColumn), double(endRow - startRow)) * 8.0 / kPi;
    const int direction = GetDirectionFromAngle(sector);
    const int rowStep = RowStep(direction);
    const int columnStep = ColumnStep(direction);
    const bool outputMatrix = mType == PATCHING_MATRIX_OUTPUT;
    const auto append = [this, &path](int row, int column) {
        if (CrosspointExists(row, column))
            path.append(tCrosspoint(row, column));
    };

    if (IsHorizontal(direction)) {
        const int end = mType == PATCHING_MATRIX_INPUT ? startColumn : endColumn;
        for (int column = startColumn; direction == RIGHT ? column < end : column > end; column += columnStep) {
            cIORow* row = RowToChannel(startRow);
            if (row == nullptr)
                break;
            if (!RowIsStereo(row) || outputMatrix)
                append(startRow, column);
        }
        return path;
    }

    if (IsVertical(direction) && (mType == PATCHING_MATRIX_OUTPUT || mType == PATCHING_MATRIX_TIE_LINE))
        endRow = startRow;
    const auto shortOfEnd = [direction, endRow](int row) {
        if (direction == UP_LEFT || direction == UP || direction == UP_RIGHT)
            return row > endRow;
        if (direction == DOWN_RIGHT || direction == DOWN || direction == DOWN_LEFT)
            return row < endRow;
        return row != endRow;
    };
    int column = startColumn;
    for (int row = startRow; shortOfEnd(row); row += rowStep) {
        cIORow* ioRow = RowToChannel(row);
        if (ioRow == nullptr)
            break;
        if (!RowIsStereo(ioRow) || outputMatrix) {
            append(row, column);
            column += columnStep;
            continue;
        }
        cSocketProxy* socket = ColumnToSocket(column);
        if (socket == nullptr)
            break;
        if (IsSecondOfPair(socket)) {
            append(row, column + columnStep - 1);
            column += 3 * columnStep;
        } else if (direction == UP || direction == UP_RIGHT || direction == DOWN_RIGHT || direction == DOWN) {
            append(row, column);
            column += 2 * columnStep;
        } else if (direction == UP_LEFT || direction == DOWN_LEFT) {
            if (RowIsStereo(RowToChannel(row - rowStep))) {
                append(row, column);
                column += 2 * columnStep;
            } else {
                append(row, column + 2 * columnStep);
                column += 4 * columnStep;
            }
        }
    }
    return path;
}

void cQuickMatrix::mousePressEvent(QMouseEvent* event)
{
    if (!(mMayAssign && mHavePermission)) {
        QQuickItem::mousePressEvent(event);
        return;
    }
    mMouseTouchPoint = QTouchEvent::TouchPoint(mMouseTouchId);
    mMouseTouchPoint.setStartPos(event->localPos());
    mMouseTouchPoint.setStartScenePos(event->windowPos());
    mMouseTouchPoint.setLastPos(event->localPos());
    mMouseTouchPoint.setLastScenePos(event->windowPos());
    DeliverMouse(event, Qt::TouchPointPressed, QEvent::TouchBegin);
    event->accept();
}

void cQuickMatrix::mouseMoveEvent(QMouseEvent* event)
{
    mMouseTouchPoint.setLastPos(mMouseTouchPoint.pos());
    mMouseTouchPoint.setLastScenePos(mMouseTouchPoint.scenePos());
    DeliverMouse(event, Qt::TouchPointMoved, QEvent::TouchUpdate);
}

void cQuickMatrix::mouseReleaseEvent(QMouseEvent* event)
{
    mMouseTouchPoint.setLastPos(mMouseTouchPoint.pos());
    mMouseTouchPoint.setLastScenePos(mMouseTouchPoint.scenePos());
    DeliverMouse(event, Qt::TouchPointReleased, QEvent::TouchEnd);
    mMouseTouchId = mMouseTouchId == -1 ? -2 : -1;
}

void cQuickMatrix::DeliverMouse(QMouseEvent* event, Qt::TouchPointState state, QEvent::Type type)
{
    mMouseTouchPoint.setId(mMouseTouchId);
    mMouseTouchPoint.setPos(event->localPos());
    mMouseTouchPoint.setScenePos(event->windowPos());
    mMouseTouchPoint.setState(state);
    QTouchEvent touch(type, nullptr, event->modifiers(), state, {mMouseTouchPoint});
    touchEvent(&touch);
}

void cQuickMatrix::touchEvent(QTouchEvent* event)
{
    if (!(mMayAssign && mHavePermission)) {
        QQuickItem::touchEvent(event);
        return;
    }
    switch (event->type()) {
    case QEvent::TouchBegin:
        mTrackedTouches.clear();
        mDragTouchId = kNoDragTouch;
        if (event->touchPoints().size() == 1)
            event->accept();
        UpdateTrackedTouches(event->touchPoints());
        break;
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        UpdateTrackedTouches(event->touchPoints());
        break;
    case QEvent::TouchCancel:
        DeleteHighlightersFrom(0);
        mDragPath.clear();
        mAllAssigned = true;
        break;
    default:
        QQuickItem::touchEvent(event);
        break;
    }
}

bool cQuickMatrix::childMouseEventFilter(QQuickItem*, QEvent* event)
{
    if (!mMayAssign)
        return false;
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate: {
        auto* touch = static_cast<QTouchEvent*>(event);
        touchEvent(touch);
        if (touch->touchPoints().size() == 1) {
            touch->accept();
            return true;
        }
        return false;
    }
    case QEvent::TouchEnd:
        touchEvent(static_cast<QTouchEvent*>(event));
        return true;
    default:
        return false;
    }
}

void cQuickMatrix::UpdateTrackedTouches(const QList<QTouchEvent::TouchPoint>& points)
{
    for (const QTouchEvent::TouchPoint& point : points) {
        if (point.state() == Qt::TouchPointReleased)
            mTrackedTouches.erase(point.id());
        else
            mTrackedTouches[point.id()] = Localised(*this, point);
    }
    if (mTrackedTouches.empty())
        CompleteDragAssignment();
    else
        UpdateDragAssignment(mTrackedTouches.begin()->second);
}

void cQuickMatrix::UpdateDragAssignment(const QTouchEvent::TouchPoint& point)
{
    mDragPath.clear();
    mAllAssigned = true;
    if (point.id() != mDragTouchId || point.id() == mMouseTouchId) {
        mStartRow = TruncatedCell(point.startPos().y(), mCellSize);
        mStartColumn = TruncatedCell(point.startPos().x(), mCellSize);
        mDragTouchId = point.id();
    }
    const int row = TruncatedCell(point.pos().y(), mCellSize);
    const int column = TruncatedCell(point.pos().x(), mCellSize);
    if (row == mStartRow && column == mStartColumn) {
        cSocketProxy* socket = ColumnToSocket(mStartColumn);
        cIORow* ioRow = RowToChannel(mStartRow);
        if (socket == nullptr || ioRow == nullptr) {
            CancelDragAssignment();
            return;
        }
        tCrosspoint crosspoint(mStartRow, mStartColumn);
        if (mType == PATCHING_MATRIX_INPUT && RowIsStereo(ioRow) && IsSecondOfPair(socket))
            crosspoint.second = mStartColumn - 1;
        cIORow* pointRow = RowToChannel(crosspoint.first);
        cSocketProxy* pointSocket = ColumnToSocket(crosspoint.second);
        if (pointRow != nullptr && pointSocket != nullptr) {
            mDragPath.append(crosspoint);
            mAllAssigned = CrosspointAssigned(pointRow, pointSocket);
        }
    } else {
        mMoved = true;
        mDragPath = ConstructDiagonal(mStartRow, mStartColumn, row, column);
        for (const tCrosspoint& crosspoint : qAsConst(mDragPath)) {
            if (!CrosspointAssigned(RowToChannel(crosspoint.first), ColumnToSocket(crosspoint.second))) {
                mAllAssigned = false;
                break;
            }
        }
    }
    if (mDragAssignActive)
        ShowHighlighters();
    DeleteHighlightersFrom(mDragAssignActive ? mDragPath.size() : 0);
}

void cQuickMatrix::ShowHighlighters()
{
    for (int index = 0; index < mDragPath.size(); ++index) {
        const tCrosspoint& crosspoint = mDragPath.at(index);
        QQuickItem* highlighter = index < mHighlighters.size() ? mHighlighters.at(index).data() : nullptr;
        if (highlighter == nullptr) {
            QQmlContext* context = qmlContext(this);
            if (mHighlighterComponent == nullptr || context == nullptr || !mHighlighterComponent->isReady())
                return;
            QObject* object = mHighlighterComponent->beginCreate(context);
            highlighter = qobject_cast<QQuickItem*>(object);
            if (highlighter == nullptr) {
                delete object;
                return;
            }
            highlighter->setParent(this);
            highlighter->setParentItem(this);
            highlighter->setProperty("cellSize", mCellSize);
            mHighlighterComponent->completeCreate();
            if (index < mHighlighters.size())
                mHighlighters[index] = highlighter;
            else
                mHighlighters.append(highlighter);
        }
        const bool stereo = mType != PATCHING_MATRIX_OUTPUT && RowIsStereo(RowToChannel(crosspoint.first));
        highlighter->setProperty("column", crosspoint.second);
        highlighter->setProperty("row", crosspoint.first);
        highlighter->setProperty("stereo", stereo);
        highlighter->setProperty("assign", !mAllAssigned);
    }
}

void cQuickMatrix::DeleteHighlightersFrom(int first)
{
    while (mHighlighters.size() > first) {
        QPointer<QQuickItem> highlighter = mHighlighters.takeLast();
        if (highlighter != nullptr) {
            highlighter->setVisible(false);
            highlighter->deleteLater();
        }
    }
}

void cQuickMatrix::ClearDrag()
{
    DeleteHighlightersFrom(0);
    mDragPath.clear();
    mAllAssigned = true;
}

void cQuickMatrix::CancelDragAssignment()
{
    ClearDrag();
    mMoved = false;
}

void cQuickMatrix::CompleteDragAssignment()
{
    if (!mDragAssignActive) {
        if (!mDragPath.isEmpty()) {
            const tCrosspoint crosspoint = mDragPath.first();
            cIORow* row = RowToChannel(crosspoint.first);
            cSocketProxy* socket = ColumnToSocket(crosspoint.second);
            if (row != nullptr && socket != nullptr)
                requestAssign(row, socket, !CrosspointAssigned(row, socket));
        }
    } else {
        mPending.clear();
        for (const tCrosspoint& crosspoint : QList<tCrosspoint>(mDragPath)) {
            cIORow* row = RowToChannel(crosspoint.first);
            cSocketProxy* socket = ColumnToSocket(crosspoint.second);
            if (row == nullptr || socket == nullptr)
                continue;
            if (!mMoved) {
                requestAssign(row, socket, !CrosspointAssigned(row, socket));
            } else {
                mPending.append(tAssignmentPair(row, socket));
                mPendingAssign = !mAllAssigned;
            }
        }
        if (mMoved)
            requestAssignMultiple(QList<tAssignmentPair>(mPending), !mAllAssigned);
    }
    ClearDrag();
    if (!WarnReassign()) {
        mPending.clear();
        mPendingAssign = true;
    }
    mMoved = false;
    mDragTouchId = kNoDragTouch;
}

bool cQuickMatrix::WarnReassign() const
{
    const QObject* config = IOMatrixModels::ConfigObject(this);
    return config != nullptr && config->property("WarnReassign").toBool();
}

bool cQuickMatrix::Reassigning(cIORow* row, cSocketProxy* socket) const
{
    if (!WarnReassign() || row == nullptr || socket == nullptr)
        return false;
    const cSocket* mapped = socket->GetMappedSocket();
    const bool socketAssigned = mapped != nullptr && mapped->Assigned();
    switch (mType) {
    case PATCHING_MATRIX_INPUT:
        return row->Assigned();
    case PATCHING_MATRIX_OUTPUT:
    case PATCHING_MATRIX_TIE_LINE:
        return socketAssigned;
    case PATCHING_MATRIX_VIRTUAL_SOUND_CHECK:
        return row->Assigned() || socketAssigned;
    }
    return false;
}

QObject* cQuickMatrix::ConfirmPopup() const
{
    QQmlContext* context = qmlContext(this);
    return context != nullptr ? context->contextProperty(QStringLiteral("confirmPopup")).value<QObject*>() : nullptr;
}

void cQuickMatrix::requestAssign(cIORow* Row, cSocketProxy* Socket, bool Assign)
{
    if (!Assign || !Reassigning(Row, Socket)) {
        assign(Row, Socket, Assign);
        return;
    }
    // Without the question on screen the request stays unanswered: nothing is patched.
    QObject* popup = ConfirmPopup();
    if (popup == nullptr)
        return;
    QMetaObject::invokeMethod(popup, "showConfirmationMessage",
                              Q_ARG(QVariant, QVariant::fromValue<QObject*>(Row)),
                              Q_ARG(QVariant, QVariant::fromValue<QObject*>(Socket)));
}

QString cQuickMatrix::ConflictLine(cIORow* row, cSocketProxy* socket) const
{
    const cSocket* mapped = socket->GetMappedSocket();
    const bool socketAssigned = mapped != nullptr && mapped->Assigned();
    switch (mType) {
    case PATCHING_MATRIX_INPUT:
        if (lookupRowAssignment(row) != socket)
            return row->GetShortName() + QStringLiteral(" is assigned to ") + row->AssignmentString();
        break;
    case PATCHING_MATRIX_OUTPUT:
        if (socketAssigned && mapped->GetChannel() != row->GetRaw())
            return socket->Name() + QStringLiteral(" is assigned to ") + socket->AssignmentsDescription();
        break;
    case PATCHING_MATRIX_TIE_LINE: {
        if (!socketAssigned)
            break;
        const cSocketProxyManager* proxies = IOMatrixModels::SocketProxyManager();
        const cSocketProxy* tied =
            proxies != nullptr ? proxies->GetProxyForSocket(mapped->GetTieLineSocket()) : nullptr;
        if (tied != row->GetRaw())
            return socket->Name() + QStringLiteral(" is assigned to ") + socket->AssignmentsDescription();
        break;
    }
    case PATCHING_MATRIX_VIRTUAL_SOUND_CHECK: {
        const cSocketProxy* current = lookupRowAssignment(row);
        if (current != nullptr && current != socket)
            return row->GetShortName() + QStringLiteral(" \u2194 ") + row->AssignmentString();
        break;
    }
    }
    return QString();
}

void cQuickMatrix::requestAssignMultiple(QList<QPair<cIORow*, cSocketProxy*>> AssignmentPairs, bool Assign)
{
    Q_EMIT assignMultipleRequested(AssignmentPairs.size(), Assign);
    QStringList conflicts;
    if (Assign) {
        for (const tAssignmentPair& pair : qAsConst(AssignmentPairs)) {
            if (!Reassigning(pair.first, pair.second))
                continue;
            const QString line = ConflictLine(pair.first, pair.second);
            if (!line.isEmpty())
                conflicts.append(line);
        }
    }
    if (conflicts.isEmpty()) {
        for (const tAssignmentPair& pair : qAsConst(AssignmentPairs))
            assign(pair.first, pair.second, Assign);
        return;
    }
    QObject* popup = ConfirmPopup();
    if (popup == nullptr)
        return;
    const QString message = QStringLiteral("Some of these channels are already assigned to something.\n"
                                           "Do you want to reassign them?\n"
                                           "Existing Assignments:\n") +
                            conflicts.join(QLatin1Char('\n'));
    QMetaObject::invokeMethod(popup, "showMultipleConfirmationMessage", Q_ARG(QVariant, QVariant(message)));
}

void cQuickMatrix::assignMultiple()
{
    const QList<tAssignmentPair> pending = mPending;
    mPending.clear();
    for (const tAssignmentPair& pair : pending)
        assign(pair.first, pair.second, mPendingAssign);
}

void cQuickMatrix::cancelPending()
{
    mPending.clear();
}

void cQuickMatrix::mixerConfigurationChanged()
{
    for (const auto& tab : mChannelTabMap) {
        const ePatchScreenGroupings grouping = tab.second;
        if (grouping != PATCH_GROUPING_MIX_EXT_IN && grouping != PATCH_GROUPING_PAFL_EXT_IN &&
            grouping != PATCH_GROUPING_MIX_OUT && grouping != PATCH_GROUPING_PAFL_OUT)
            continue;
        const auto header = mRowHeaders.find(grouping);
        if (header != mRowHeaders.end())
            header->second->MixerConfigurationChanged();
        const auto regions = mRegionsByGrouping.find(grouping);
        if (regions != mRegionsByGrouping.end())
            for (const auto& region : regions->second)
                region.second->MixerConfigurationChanged();
    }
    CleanupCells();
    CreateCells();
    relayoutSubRegionsVertically();
}

void cQuickMatrix::inputConfigurationChanged()
{
    for (const auto& tab : mChannelTabMap) {
        const ePatchScreenGroupings grouping = tab.second;
        if (grouping != PATCH_GROUPING_INPUT_CHANNELS && grouping != PATCH_GROUPING_IP_DIRECT_OUT)
            continue;
        const auto header = mRowHeaders.find(grouping);
        if (header != mRowHeaders.end())
            header->second->InputConfigurationChanged();
        const auto regions = mRegionsByGrouping.find(grouping);
        if (regions != mRegionsByGrouping.end())
            for (const auto& region : regions->second)
                region.second->InputConfigurationChanged();
    }
    CleanupCells();
    CreateCells();
    relayoutSubRegionsVertically();
}

void cQuickMatrix::PermissionChanged(bool NewPermission, eUserPermissions Permission)
{
    if (Permission == mPermission)
        setHavePermission(NewPermission);
}

void cQuickMatrix::TopologyChanged(eVeloxConnection)
{
    const cSocketProxyManager* proxies = IOMatrixModels::SocketProxyManager();
    if (mSocketTabModel == nullptr || proxies == nullptr)
        return;
    int index = 0;
    for (const auto& tab : mSocketTabMap) {
        if (cTabInfo* info = mSocketTabModel->at(index++))
            info->setEnabled(!proxies->IsInvalidIOPort(tab.second));
    }
}

void cQuickMatrix::addChild(QQuickItem* Item)
{
    if (Item != nullptr)
        Item->setParentItem(this);
}

cIOCell* cQuickMatrix::CreateCell()
{
    cIOCell* cell = nullptr;
    if (!mCellPool.isEmpty()) {
        cell = mCellPool.takeFirst();
    } else {
        cell = new cIOCell(IOMatrixModels::SoundCheckModeDriver(this), this);
    }
    cell->setVisible(true);
    return cell;
}

void cQuickMatrix::ReleaseCells(const QList<cIOCell*>& cells)
{
    for (cIOCell* cell : cells) {
        if (cell == nullptr)
            continue;
        cell->setVisible(false);
        cell->setParentItem(this);
        mCellPool.append(cell);
    }
}

#include "moc_QuickMatrix.cpp"
