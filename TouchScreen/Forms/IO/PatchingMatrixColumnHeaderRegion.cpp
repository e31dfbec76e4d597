#include "TouchScreen/Forms/IO/PatchingMatrixColumnHeaderRegion.h"

#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "TouchScreen/Forms/IO/IOMatrixModels.h"

#include <QQmlComponent>

cPatchingMatrixColumnHeaderRegion::cPatchingMatrixColumnHeaderRegion(double cellSize,
                                                                     cSocket::eSocketLocation location,
                                                                     ePatchingMatrixType type, QQuickItem* parent)
    : cPatchingMatrixHeaderRegion(QUrl(QStringLiteral("qrc:/IO/ColumnHeaderCell.qml")), cellSize, type, parent)
    , mLocation(location)
{
}

cPatchingMatrixColumnHeaderRegion::~cPatchingMatrixColumnHeaderRegion()
{
    CleanupCells();
}

cSocketProxy* cPatchingMatrixColumnHeaderRegion::SocketAt(int column) const
{
    if (column < 0 || column >= mSocketCount || column >= int(mSockets.size()))
        return nullptr;
    return mSockets[size_t(column)];
}

QString cPatchingMatrixColumnHeaderRegion::TitleText() const
{
    QString title = cSocket::GetLocationName(mLocation);
    if (mLocation != cSocket::LOC_SURFACE_USB)
        title += SocketLocationSuffix(GetMatrixType());
    return title;
}

QQuickItem* cPatchingMatrixColumnHeaderRegion::headerItem(cSocketProxy* Socket) const
{
    return mHeaderItems.value(Socket, nullptr);
}

void cPatchingMatrixColumnHeaderRegion::CleanupCells()
{
    DropWaitingCells();
    ReleaseCells(mHeaderItems.values());
    mHeaderItems.clear();
}

void cPatchingMatrixColumnHeaderRegion::CreateCells()
{
    if (mGroupHeaderComponent == nullptr)
        mGroupHeaderComponent = MakeComponent(QUrl(QStringLiteral("qrc:/IO/GroupHeader.qml")));
    const ePatchingMatrixType type = GetMatrixType();
    if (type >= PATCHING_MATRIX_INPUT && type <= PATCHING_MATRIX_VIRTUAL_SOUND_CHECK) {
        const QList<cSocketProxy*> sockets = IOMatrixModels::ColumnSockets(type, mLocation);
        mSockets.assign(sockets.begin(), sockets.end());
    }
    mSocketCount = int(mSockets.size());
    CreateSocketCells();
    // The title and width follow the socket list; one group header serves every rebuild.
    if (mGroupHeader == nullptr)
        mGroupHeader = CreateItem(mGroupHeaderComponent, {});
    if (mGroupHeader != nullptr) {
        mGroupHeader->setProperty("titleText", TitleText());
        mGroupHeader->setProperty("widthInCells", mSocketCount);
    }
    setSize(QSizeF(mSocketCount * GetCellSize(), 2 * GetCellSize()));
}

void cPatchingMatrixColumnHeaderRegion::CreateSocketCells()
{
    if (!mHeaderItems.isEmpty() || HasWaitingCells())
        return;
    const bool virtualSockets = GetMatrixType() == PATCHING_MATRIX_VIRTUAL_SOUND_CHECK;
    for (int column = 0; column < mSocketCount; ++column) {
        cSocketProxy* socket = mSockets[size_t(column)];
        RequestCell({{"backend", QVariant::fromValue<QObject*>(socket)},
                     {"virtual", virtualSockets},
                     {"column", column}},
                    this, true, [this, socket](QQuickItem* cell) { mHeaderItems.insert(socket, cell); });
    }
}

#include "moc_PatchingMatrixColumnHeaderRegion.cpp"
