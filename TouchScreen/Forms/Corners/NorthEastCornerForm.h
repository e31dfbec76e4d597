#pragma once

#include "QRVQtGUIComponents/FormBase.h"

class cMixChannelIndicationToolbarWidget;

// The touch screen's north-east corner: the current mix channel's toolbar. The scene go timer
// and scene indication slots take the north-west form's signals and show nothing yet.
class cNorthEastCornerForm : public cFormBase
{
    Q_OBJECT

public:
    cNorthEastCornerForm(const cControlData& controlData, QWidget* parent);

    cMixChannelIndicationToolbarWidget* GetToolbar() const { return mToolbar; }

public Q_SLOTS:
    void GoTimerStarted() {}
    void GoTimerComplete() {}
    void AnimateSceneIndication(bool Animate) { Q_UNUSED(Animate) }

private:
    cMixChannelIndicationToolbarWidget* mToolbar;
};
