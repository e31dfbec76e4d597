#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

#include <QPointer>
#include <QString>
#include <QVector>

// A cell of one grid with its two headers, whatever the grid's types: the grid's model makes
// each of its cells as the typed class derived from this one. A leaf cell pairs two leaf
// headers; an aggregate cell pairs headers of which at least one is a group and has the cells
// under it as children.
class cSceneSafeGridCell : public cSceneSafeCell
{
public:
    cSceneSafeGridCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row, bool exists, QObject* parent);
    cSceneSafeGridCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row,
                       const QVector<cSceneSafeNode*>& children, eOrientation orientation, QObject* parent);
    ~cSceneSafeGridCell() override;

    cSceneSafeColumnHeader* columnHeader() const override { return mColumnHeader.data(); }
    cSceneSafeRowHeader* rowHeader() const override { return mRowHeader.data(); }
    bool rowVisible() const override;
    bool columnVisible() const override;

private:
    QPointer<cSceneSafeColumnHeader> mColumnHeader;
    QPointer<cSceneSafeRowHeader> mRowHeader;
};
