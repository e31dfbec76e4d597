#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SafesGridSource.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"

#include <QPointer>

class cSceneSafeCell;
class cSceneSafeHeader;

// The cells of one safes model as its grid draws them. A cell is drawn while it exists and both
// its headers show their line (rowVisible and columnVisible), at its headers' animated offsets
// and faded by the product of their opacities; a tap finds it at its headers' target offsets.
// The grid's size is the root headers' rowCount. Any node's change asks for one repaint, posted,
// however many cells a burst changes.
class cSafesModelGridSource : public cSafesGridSource, private cSceneSafeChangeWatcher
{
    Q_OBJECT
    // The views set it from QML; a source follows one model at a time.
    Q_PROPERTY(cSafesModel* model READ model WRITE setModel NOTIFY modelChanged)

public:
    explicit cSafesModelGridSource(cSafesModel* model = nullptr, QObject* parent = nullptr);

    cSafesModel* model() const { return mModel.data(); }
    void setModel(cSafesModel* model);

    void Collect(cSceneSafeNode::eNodeType type, sSafesGridFrame& frame) const override;
    bool ToggleAt(int column, int row, cSceneSafeNode::eNodeType type) override;

    static bool IsShown(const cSceneSafeCell* cell);

Q_SIGNALS:
    void modelChanged();

private Q_SLOTS:
    // Follows every header the model holds now; more than once adds nothing.
    void ConnectHeaders();
    void RequestRepaint();

private:
    void NodeChanged() override;
    void ConnectHeaderTree(cSceneSafeHeader* header);

    QPointer<cSafesModel> mModel;
    bool mRepaintPosted = false;
};
