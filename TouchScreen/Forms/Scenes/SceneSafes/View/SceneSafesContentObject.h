#pragma once

#include "QRVQtGUIComponents/ProcessingGraphs/ZoomedContentObject.h"

#include <QMetaObject>
#include <QPointer>

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

// The size of a safes tab's grid for its pinch zoom: four unzoomed cells of headers and the
// zoomed lines of the root headers plus one. It follows the roots' line counts, so the zoom
// clamps again when a header folds.
class cSceneSafesContentObject : public cZoomedContentObject
{
    Q_OBJECT
    Q_PROPERTY(cSceneSafeHeader* rootColumn READ rootColumn WRITE setRootColumn NOTIFY rootColumnChanged)
    Q_PROPERTY(cSceneSafeHeader* rootRow READ rootRow WRITE setRootRow NOTIFY rootRowChanged)

public:
    explicit cSceneSafesContentObject(QObject* parent = nullptr);

    cSceneSafeHeader* rootColumn() const { return mRootColumn.data(); }
    cSceneSafeHeader* rootRow() const { return mRootRow.data(); }
    void setRootColumn(cSceneSafeHeader* header);
    void setRootRow(cSceneSafeHeader* header);

    double contentWidth(double zoom) const override;
    double contentHeight(double zoom) const override;

Q_SIGNALS:
    void rootColumnChanged(cSceneSafeHeader* header);
    void rootRowChanged(cSceneSafeHeader* header);

private:
    static double Extent(const cSceneSafeHeader* root, double zoom);

    QPointer<cSceneSafeHeader> mRootColumn;
    QPointer<cSceneSafeHeader> mRootRow;
    QMetaObject::Connection mColumnConnection;
    QMetaObject::Connection mRowConnection;
};
