#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SafesModelGridSource.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

#include <QMetaObject>

namespace {

int RowCountOf(const cSceneSafeNode* node)
{
    const auto* header = qobject_cast<const cSceneSafeHeader*>(node);
    return header != nullptr ? int(header->rowCount()) : 1;
}

} // namespace

cSafesModelGridSource::cSafesModelGridSource(cSafesModel* model, QObject* parent) : cSafesGridSource(parent)
{
    setModel(model);
}

void cSafesModelGridSource::setModel(cSafesModel* model)
{
    if (model == mModel)
        return;
    if (mModel != nullptr)
        disconnect(mModel, nullptr, this, nullptr);
    mModel = model;
    if (model != nullptr) {
        connect(model, &cSafesModel::cellsChanged, this, &cSafesModelGridSource::ConnectHeaders);
        ConnectHeaders();
    }
    Q_EMIT modelChanged();
    RequestRepaint();
}

bool cSafesModelGridSource::IsShown(const cSceneSafeCell* cell)
{
    return cell != nullptr && !cell->isAllNode() && cell->columnHeader() != nullptr && cell->rowHeader() != nullptr
           && cell->rowVisible() && cell->columnVisible();
}

void cSafesModelGridSource::Collect(cSceneSafeNode::eNodeType type, sSafesGridFrame& frame) const
{
    if (mModel == nullptr)
        return;
    frame.columns = RowCountOf(mModel->columns());
    frame.rows = RowCountOf(mModel->rows());
    const CellModel cells = mModel->cells();
    for (const cSceneSafeCell* cell : cells) {
        if (!IsShown(cell))
            continue;
        const cSceneSafeHeader* column = cell->columnHeader();
        const cSceneSafeHeader* row = cell->rowHeader();
        frame.Add(eGridCellState(cell->value(type)), column->animatedOffset(), row->animatedOffset(),
                  column->opacity() * row->opacity());
    }
}

bool cSafesModelGridSource::ToggleAt(int column, int row, cSceneSafeNode::eNodeType type)
{
    if (mModel == nullptr || column < 0 || row < 0)
        return false;
    const CellModel cells = mModel->cells();
    for (cSceneSafeCell* cell : cells) {
        if (IsShown(cell) && cell->columnHeader()->offset() == column && cell->rowHeader()->offset() == row) {
            cell->toggle(type);
            return true;
        }
    }
    return false;
}

void cSafesModelGridSource::ConnectHeaders()
{
    if (mModel == nullptr)
        return;
    ConnectHeaderTree(qobject_cast<cSceneSafeHeader*>(mModel->columns()));
    ConnectHeaderTree(qobject_cast<cSceneSafeHeader*>(mModel->rows()));
    RequestRepaint();
}

void cSafesModelGridSource::NodeChanged()
{
    if (mModel == nullptr || mRepaintPosted)
        return;
    mRepaintPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            mRepaintPosted = false;
            RequestRepaint();
        },
        Qt::QueuedConnection);
}

void cSafesModelGridSource::ConnectHeaderTree(cSceneSafeHeader* header)
{
    if (header == nullptr)
        return;
    connect(header, &cSceneSafeHeader::rowCountChanged, this, &cSafesModelGridSource::RequestRepaint, Qt::UniqueConnection);
    connect(header, &cSceneSafeHeader::updateGUI, this, &cSafesModelGridSource::RequestRepaint, Qt::UniqueConnection);
    connect(header, &cSceneSafeHeader::offsetChanged, this, &cSafesModelGridSource::RequestRepaint, Qt::UniqueConnection);
    for (cSceneSafeHeader* child : header->childHeaders())
        ConnectHeaderTree(child);
}

void cSafesModelGridSource::RequestRepaint()
{
    Q_EMIT repaintNeeded();
}

#include "moc_SafesModelGridSource.cpp"
