#pragma once

#include "QRVQtGUIComponents/FormBase.h"

class cChannelIndicationToolbarWidget;

// The touch screen's north-west corner: the selected channel's toolbar. The scene go timer and
// the scene indication it reports are not shown yet; the signals exist for the north-east form.
class cNorthWestCornerForm : public cFormBase
{
    Q_OBJECT

public:
    cNorthWestCornerForm(const cControlData& controlData, QWidget* parent);
    ~cNorthWestCornerForm() override;

    cChannelIndicationToolbarWidget* GetToolbar() const { return mToolbar; }

Q_SIGNALS:
    void GoTimerStarted();
    void GoTimerComplete();
    void StartAnimateSceneIndication(bool Animate);

private:
    cChannelIndicationToolbarWidget* mToolbar;
};
