#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"

#include <QPoint>
#include <QRect>

class cChannel;
class cFormBase;
class cInputSourceSelection;
class cStyledPanel;
class cSwitchWidget;

// "Input Source Setup": the input source of one channel edited outside the preamp form, on the
// owning form's local layer. The owner tells it the channel before showing it and again whenever
// its channel changes: the popup does not follow the selected channel by itself. Showing it re-reads
// the patch, so a choice left unapplied when it was hidden is gone.
class cInputSourceAssignPopup : public cColouredWidget, public cControlData
{
    Q_OBJECT

public:
    explicit cInputSourceAssignPopup(cFormBase* owner);
    ~cInputSourceAssignPopup() override;

    // The channel must not be null.
    void ChangeChannel(cChannel* channel);
    void Show();
    bool IsShown() const { return mShown; }

    cInputSourceSelection* GetSelection() const { return mSelection; }
    cStyledPanel* GetPanel() const { return mPanel; }
    cSwitchWidget* GetCloseButton() const { return mCloseButton; }

public Q_SLOTS:
    void Hide();
    // A press on the blocking overlay, outside the popup.
    void ExternalCloseRequest(QPoint point);

private:
    void CreateUI();

    cFormBase* const mOwner;
    cStyledPanel* mPanel = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
    cInputSourceSelection* mSelection = nullptr;
    QRect mShownRect;
    bool mShown = false;
};
