#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCellImpl.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <utility>

namespace SafesGridTest {

using tColumnHeader = cSceneSafeColumnHeaderImpl<eInputSafeColumnType>;
using tRowHeader = cSceneSafeRowHeaderImpl<eInputSafeRowType>;
using tCell = cSceneSafeCellImpl<eInputSafeColumnType, eInputSafeRowType>;

template <typename tHeader>
tHeader* Leaf(int index, QObject* parent)
{
    const QString name = QStringLiteral("Leaf %1").arg(index);
    return new tHeader(QString(name), QString(name), decltype(std::declval<tHeader>().Type())(1), UBYTE(index), parent);
}

template <typename tHeader>
tHeader* Group(const QString& name, const NodeList& children, QObject* parent)
{
    return new tHeader(QString(name), QString(name), children, parent);
}

// Four columns (an unfolded group of three and a leaf) over three rows (an unfolded group of two
// and a leaf), one leaf cell per pair of leaves.
class cTestSafesModel : public cSafesModel
{
public:
    cTestSafesModel()
    {
        NodeList groupColumns;
        for (int i = 0; i < 3; ++i)
            groupColumns.append(mColumns[i] = Leaf<tColumnHeader>(i, this));
        mColumnGroup = Group<tColumnHeader>(QStringLiteral("Group"), groupColumns, this);
        mColumns[3] = Leaf<tColumnHeader>(3, this);
        mColumnRoot = Group<tColumnHeader>(QStringLiteral("Columns"), {mColumnGroup, mColumns[3]}, this);

        mRows[0] = Leaf<tRowHeader>(0, this);
        mRows[1] = Leaf<tRowHeader>(1, this);
        auto* rowGroup = Group<tRowHeader>(QStringLiteral("Rows 1-2"), {mRows[0], mRows[1]}, this);
        mRows[2] = Leaf<tRowHeader>(2, this);
        mRowRoot = Group<tRowHeader>(QStringLiteral("Rows"), {rowGroup, mRows[2]}, this);

        for (cSceneSafeHeader* root : {static_cast<cSceneSafeHeader*>(mColumnRoot), static_cast<cSceneSafeHeader*>(mRowRoot)}) {
            root->SetupSiblings();
            root->UpdateAllUnfoldedOrRoot();
            root->RecalculateOffsets();
        }
        mColumnGroup->setFolded(false);
        rowGroup->setFolded(false);
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 3; ++row) {
                auto* cell = new tCell(mColumns[column], mRows[row], true, this);
                mCells.insert(QStringLiteral("%1|%2").arg(column).arg(row), cell);
            }
        }
    }

    cSceneSafeCell* Cell(int column, int row) const { return mCells.value(QStringLiteral("%1|%2").arg(column).arg(row)); }
    cSceneSafeHeader* ColumnGroup() const { return mColumnGroup; }

    // True once no header moves or fades any more, within a bound.
    bool WaitForSettledHeaders() const
    {
        QElapsedTimer timer;
        timer.start();
        const auto settled = [this] {
            for (const cSceneSafeHeader* header : mColumns) {
                if (header->animatedOffset() != float(header->offset()) || (header->opacity() != 0.0F && header->opacity() != 1.0F))
                    return false;
            }
            return true;
        };
        while (!settled()) {
            if (timer.elapsed() > 3000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    QString name() const override { return QStringLiteral("Test"); }
    CellModel cells() const override { return mCells; }
    cSceneSafeNode* columns() const override { return mColumnRoot; }
    cSceneSafeNode* rows() const override { return mRowRoot; }
    cSceneSafeCell* allNode() const override { return nullptr; }
    void Rebuild(const cChannelProxyManager&, const cSurfaceHardwareDiscoveryBase&) override {}
    QString GetCellNameForHash(const QString&) const override { return QStringLiteral("Unknown"); }

private:
    tColumnHeader* mColumnRoot = nullptr;
    tRowHeader* mRowRoot = nullptr;
    tColumnHeader* mColumnGroup = nullptr;
    tColumnHeader* mColumns[4] = {};
    tRowHeader* mRows[3] = {};
    CellModel mCells;
};

} // namespace SafesGridTest
