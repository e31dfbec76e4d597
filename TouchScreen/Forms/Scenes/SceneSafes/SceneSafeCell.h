#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

class cSceneSafeColumnHeader;
class cSceneSafeRowHeader;

// A cell of a safes grid: the pair of one column header and one row header. Besides its parent
// cells it asks its two headers to recalculate, since a header's value aggregates its cells. The
// all cell, the pair of the two root headers, stands for the whole grid.
//
// It has no meta-object of its own: the views see a cell through the node's properties.
class cSceneSafeCell : public cSceneSafeNode
{
public:
    using cSceneSafeNode::cSceneSafeNode;

    bool isAllNode() const { return mIsAllNode; }
    void setAllNode() { mIsAllNode = true; }

    bool isHeader() const override { return false; }
    void informParents(tNodeFunction function) override;

    virtual cSceneSafeColumnHeader* columnHeader() const = 0;
    virtual cSceneSafeRowHeader* rowHeader() const = 0;
    // False when the cell does not exist, else whether its header shows its cells.
    virtual bool rowVisible() const = 0;
    virtual bool columnVisible() const = 0;

private:
    bool mIsAllNode = false;
};
