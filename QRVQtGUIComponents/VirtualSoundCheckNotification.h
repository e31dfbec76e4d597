#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"

#include <QRect>

class cLayeredWidgetLayout;
class cQtSignalSlotSwitchDriver;

// The orange banner shown while the rack's patching is in virtual soundcheck mode; pressing it
// takes the user to the virtual soundcheck page of the I/O screen. It follows the rack's channel
// mapper's mode (2 = on) and puts itself on layer 4 of the screen's layout, at its normal place
// above the bottom edge or at the top while a form covers the whole screen.
class cVirtualSoundCheckNotification : public cColouredWidget, public cControlData
{
    Q_OBJECT

public:
    static constexpr UWORD kModeParameter = 0x1086;
    static constexpr int kModeOn = 2;

    cVirtualSoundCheckNotification(const cControlData& controlData, cLayeredWidgetLayout* layout, QWidget* parent);
    ~cVirtualSoundCheckNotification() override;

    // Links the mode driver to the rack's "Channel Mapper", synchronised, both ways.
    void CreateAssignments();
    void Show();
    void Hide();
    void Suspend();
    void Resume();
    void SetFullScreenPosition(bool fullScreen);
    bool IsActive() const { return mActive; }
    bool IsSuspended() const { return mSuspended; }
    bool IsUp() const;
    QRect CurrentPosition() const { return mFullScreen ? mFullScreenPosition : mNormalPosition; }
    cQtSignalSlotSwitchDriver* ModeDriver() const { return mModeDriver; }

public Q_SLOTS:
    void ModeChanged();
    void PressedSlot(QPoint Pos);

private:
    void PutUp();
    void TakeDown();

    cLayeredWidgetLayout* mLayout;
    cQtSignalSlotSwitchDriver* mModeDriver = nullptr;
    QRect mNormalPosition;
    QRect mFullScreenPosition;
    bool mFullScreen = false;
    bool mActive = false;
    bool mSuspended = false;
};
