#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

class cSceneSafeColumnHeader;
class cSceneSafeRowHeader;

// A cell of a safes grid: the pair of one column header and one row header. The all cell, the
// pair of the two root headers, carries the all flag.
class cSceneSafeCell : public cSceneSafeNode
{
    Q_OBJECT
    Q_PROPERTY(bool all READ IsAll CONSTANT)

public:
    using cSceneSafeNode::cSceneSafeNode;

    bool IsAll() const { return mAll; }
    void SetAll() { mAll = true; }

    virtual cSceneSafeColumnHeader* columnHeader() const = 0;
    virtual cSceneSafeRowHeader* rowHeader() const = 0;
    // False when the cell does not exist, else whether its header shows its cells.
    Q_INVOKABLE virtual bool rowVisible() const = 0;
    Q_INVOKABLE virtual bool columnVisible() const = 0;

private:
    bool mAll = false;
};
