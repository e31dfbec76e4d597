#pragma once

#include "QtGUIComponents/Widgets/UserControlVisibilityManagerInterface.h"

class cCPRHighlightWidget;
class cValueWidget;

// Shows an EQ band's edit boxes to suit its type: the width box for the bell types only, the
// gain box for the types with a gain, and the copy/paste/reset frame only while the gain is
// there. Driven by a visibility driver linked to the band's type, on the syscall thread.
class cEQUserControlVisibilityManager : public cUserControlVisibilityManagerInterface
{
    Q_OBJECT

public:
    cEQUserControlVisibilityManager(cExternalControllerManagerBase* manager, QObject* parent = nullptr);

    void Init(cValueWidget* frequencyBox, cValueWidget* widthBox, cValueWidget* gainBox,
              cCPRHighlightWidget* highlight);
    // Nothing before Init or for a type past the table.
    void SetState(unsigned char type) override;

private:
    cValueWidget* mFrequencyBox = nullptr;
    cValueWidget* mWidthBox = nullptr;
    cValueWidget* mGainBox = nullptr;
    cCPRHighlightWidget* mHighlight = nullptr;
};
