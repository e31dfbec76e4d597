#include "QRVQtGUIComponents/VirtualSoundCheckNotification.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QByteArray>

cVirtualSoundCheckNotification::cVirtualSoundCheckNotification(const cControlData& controlData,
                                                               cLayeredWidgetLayout* layout, QWidget* parent)
    : cColouredWidget(parent, QColor(255, 90, 0))
    , cControlData(controlData)
    , mLayout(layout)
{
    setObjectName(QStringLiteral("VirtualSoundCheckNotification"));
    SetAlpha(210);
    SetRoundedCornerFlags(CORNER_TOP_LEFT | CORNER_TOP_RIGHT | CORNER_BOTTOM_LEFT | CORNER_BOTTOM_RIGHT);
    const int radius = static_cast<int>(8 * cScreenScaling::GetScalingFactor());
    SetCornerRadius(radius, radius);
    cTextDisplay* text = new cTextDisplay(tr("Revavir AzaviVezuz Active"), cFontManager::Instance()->mWhite16, this);
    text->setObjectName(QStringLiteral("VirtualSoundCheckText"));
    text->SetAlignment(Qt::AlignCenter);
    text->setGeometry(0, 0, 300, 35);

    mNormalPosition = cQRVScreenScaling::GetScaledGeometry(362, 605, 300, 35);
    mFullScreenPosition = cQRVScreenScaling::GetScaledGeometry(565, 2, 300, 35);
    setGeometry(0, 0, 300, 35);
    hide();
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    cQRVScreenScaling::ScaleWidget(this);

    {
        cMessagesPollLocker lock;
        mModeDriver = new cQtSignalSlotSwitchDriver(
            ApplyPrefix(GetTouchScreenType(), "Revavir AzaviVezuz Notification").mName, 50, true);
    }
    connect(mModeDriver, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged, this,
            &cVirtualSoundCheckNotification::ModeChanged);
    SetMouseReportingEnabled(true);
    connect(this, &cColouredWidget::Pressed, this, &cVirtualSoundCheckNotification::PressedSlot);
    CreateAssignments();
    ModeChanged();
}

cVirtualSoundCheckNotification::~cVirtualSoundCheckNotification()
{
    if (mLayout != nullptr)
        mLayout->RemoveFromLayer(this);
    cMessagesPollLocker lock;
    delete mModeDriver;
}

void cVirtualSoundCheckNotification::CreateAssignments()
{
    QByteArray path;
    if (cStageBoxDiscoveryObject* discovery = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        path = discovery->GetUnitPrefix();
    path += "Channel Mapper";
    mModeDriver->Link(path.constData(), kModeParameter, 0, 1, true);
}

bool cVirtualSoundCheckNotification::IsUp() const
{
    QWidget* self = const_cast<cVirtualSoundCheckNotification*>(this);
    return mLayout != nullptr && mLayout->LayerWidgets(UI_LAYER_4).contains(self);
}

void cVirtualSoundCheckNotification::PutUp()
{
    if (mLayout != nullptr)
        mLayout->AddToLayer({this, CurrentPosition(), UI_LAYER_4, false});
}

void cVirtualSoundCheckNotification::TakeDown()
{
    if (mLayout != nullptr)
        mLayout->RemoveFromLayer(this);
    hide();
}

void cVirtualSoundCheckNotification::ModeChanged()
{
    if (mModeDriver->GetIntegerValue() == kModeOn)
        Show();
    else
        Hide();
}

void cVirtualSoundCheckNotification::Show()
{
    mActive = true;
    if (!mSuspended)
        PutUp();
}

void cVirtualSoundCheckNotification::Hide()
{
    mActive = false;
    TakeDown();
}

void cVirtualSoundCheckNotification::Suspend()
{
    mSuspended = true;
    if (mActive)
        TakeDown();
}

void cVirtualSoundCheckNotification::Resume()
{
    mSuspended = false;
    if (mActive)
        PutUp();
}

void cVirtualSoundCheckNotification::SetFullScreenPosition(bool fullScreen)
{
    mFullScreen = fullScreen;
    if (!mActive)
        return;
    TakeDown();
    if (!mSuspended)
        PutUp();
}

void cVirtualSoundCheckNotification::PressedSlot(QPoint)
{
    cUserInterfaceDialogBase* dialog = cUserInterfaceDialogBase::ForScreen(TOUCH_SCREEN_SETTINGS);
    if (dialog == nullptr)
        return;
    switch (GetTouchScreenType()) {
    case TOUCH_SCREEN_SETTINGS:
    case TOUCH_SCREEN_UNIFIED:
        if (dialog->GetTFTState() != TFT_STATE_OUTPUTS)
            dialog->SetTFTState(TFT_STATE_OUTPUTS);
        dialog->SetScreenState(SCREEN_STATE_VIRTUAL_SOUNDCHECK);
        break;
    case TOUCH_SCREEN_PROCESSING:
        dialog->SetSettingsScreenState(TFT_STATE_OUTPUTS, SCREEN_STATE_VIRTUAL_SOUNDCHECK);
        break;
    default:
        break;
    }
}

#include "moc_VirtualSoundCheckNotification.cpp"
