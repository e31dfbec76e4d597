#pragma once

#include "QRVQtGUIComponents/ControlData.h"

#include <QString>
#include <QWidget>

class cParametricWidget;
class cStyledPanel;
class cUserControlDriverWrapper;
class cValueWidget;

// The filters block of the input overview: the selected input's high-pass and low-pass filters
// on a graph, with their frequencies, linked once to the surface's channel selector. It never
// looks at the channel: the selector carries the selection. GUI thread.
class cFiltersOverviewForm : public QWidget, public cControlData
{
    Q_OBJECT

public:
    cFiltersOverviewForm(const cControlData& controlData, QWidget* parent = nullptr);

    // Builds the view with its title, its drivers named from the prefix, and links them.
    void Init(const QString& prefix, const QString& title);

    cStyledPanel* GetPanel() const { return mPanel; }
    cValueWidget* GetHPFValue() const { return mHPFValue; }
    cValueWidget* GetLPFValue() const { return mLPFValue; }

private:
    cStyledPanel* mPanel = nullptr;
    cParametricWidget* mGraph = nullptr;
    cValueWidget* mLPFValue = nullptr;
    cValueWidget* mHPFValue = nullptr;
    cUserControlDriverWrapper* mHPFDriver = nullptr;
    cUserControlDriverWrapper* mLPFDriver = nullptr;
};
