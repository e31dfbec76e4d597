#pragma once

#include "QRVQtGUIComponents/ControlData.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

class cAudioSendPoint;
class cExternalDeviceBrowserPanel;
class cFormBase;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

// The Preamp tab's association popup: the receiver browser forced to the socket that feeds the
// selected input, so the user only picks the receiver channel and applies.
class cExternalDeviceAssociatePreampPopupForm : public QWidget, public cControlData
{
    Q_OBJECT

public:
    static constexpr const char* kHelpTag = "ExternalDeviceAssociatePreampPopup";

    cExternalDeviceAssociatePreampPopupForm(QWidget* parent, cFormBase* form);
    ~cExternalDeviceAssociatePreampPopupForm() override;

    // Onto the owning form's local layer, centred on its point (395, 300).
    void Display();
    // A null source is ignored.
    void SetChannelSource(cAudioSendPoint* source);

    bool IsDisplaying() const { return mDisplaying; }
    const QRect& PopupRect() const { return mRect; }
    cExternalDeviceBrowserPanel* Browser() const { return mBrowser; }

Q_SIGNALS:
    void PopupClosed();

public Q_SLOTS:
    void CloseButtonPressed();
    void ExternalCloseRequest(QPoint Point);

private:
    QPointer<cFormBase> mForm;
    QRect mRect;
    bool mDisplaying = false;
    cAudioSendPoint* mSource = nullptr;
    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mTitle = nullptr;
    cSwitchWidget* mClose = nullptr;
    cExternalDeviceBrowserPanel* mBrowser = nullptr;
};
