#include "TouchScreen/Forms/IO/PatchingMatrixSocketRowHeaderRegion.h"

#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRegion.h"
#include "TouchScreen/Forms/IO/SocketIORow.h"

cPatchingMatrixSocketRowHeaderRegion::cPatchingMatrixSocketRowHeaderRegion(double cellSize,
                                                                           cSocket::eSocketLocation location,
                                                                           ePatchingMatrixType type,
                                                                           QQuickItem* parent)
    : cPatchingMatrixRowHeaderRegion(QUrl(QStringLiteral("qrc:/IO/ColumnHeaderCell.qml")), cellSize,
                                     PATCH_GROUPING_SOCKET_SOURCE, type, parent, location)
{
}

cPatchingMatrixSocketRowHeaderRegion::~cPatchingMatrixSocketRowHeaderRegion()
{
    CleanupCells();
}

cIORow* cPatchingMatrixSocketRowHeaderRegion::RowFromData(QObject* data) const
{
    const auto it = mRowMap.find(qobject_cast<cSocketProxy*>(data));
    if (it == mRowMap.end())
        return nullptr;
    return RowFromRowNumber(it->second);
}

int cPatchingMatrixSocketRowHeaderRegion::RowNumberFromRow(cIORow* row) const
{
    return row != nullptr ? int(row->SourceNumber()) : -1;
}

QString cPatchingMatrixSocketRowHeaderRegion::TitleText() const
{
    QString title = cSocket::GetLocationName(GetRowSocketLocation());
    if (GetRowSocketLocation() != cSocket::LOC_SURFACE_USB)
        title += QStringLiteral(" Inputs");
    return title;
}

void cPatchingMatrixSocketRowHeaderRegion::CleanupCells()
{
    DropWaitingCells();
    ReleaseCells(mCells);
    mCells.clear();
}

void cPatchingMatrixSocketRowHeaderRegion::CreateCells()
{
    if (mGroupHeaderComponent == nullptr)
        mGroupHeaderComponent = MakeComponent(QUrl(QStringLiteral("qrc:/IO/ChannelGroupHeader.qml")));
    for (cIORow* old : qAsConst(mRows))
        old->deleteLater();
    mRowMap.clear();
    mRows = cPatchingMatrixRegion::GetChannelsForTab(PATCH_GROUPING_SOCKET_SOURCE, GetMatrixType(),
                                                     GetRowSocketLocation());
    const bool output = GetMatrixType() == PATCHING_MATRIX_OUTPUT;
    int visible = 0;
    for (int index = 0; index < mRows.size(); ++index) {
        cIORow* row = mRows.at(index);
        mRowMap[qobject_cast<cSocketProxy*>(row->GetRaw())] = index;
        if (row->IsVisible() || output)
            ++visible;
    }
    mRowCount = mRows.size();
    CreateRowCells();
    if (mGroupHeaders.isEmpty()) {
        QQuickItem* header = CreateItem(mGroupHeaderComponent, {});
        if (header != nullptr)
            mGroupHeaders.append(header);
    }
    for (QQuickItem* header : qAsConst(mGroupHeaders)) {
        header->setProperty("titleText", TitleText());
        header->setProperty("heightInCells", visible);
    }
    setSize(QSizeF(3 * GetCellSize(), visible * GetCellSize()));
}

#include "moc_PatchingMatrixSocketRowHeaderRegion.cpp"
