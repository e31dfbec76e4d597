#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceAssociatePreampPopupForm.h"

#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceBrowserPanel.h"

cExternalDeviceAssociatePreampPopupForm::cExternalDeviceAssociatePreampPopupForm(QWidget* parent, cFormBase* form)
    : QWidget(parent)
    , cControlData(form != nullptr ? static_cast<const cControlData&>(*form) : cControlData())
    , mForm(form)
{
    setObjectName(QStringLiteral("ExternalDeviceAssociatePreampPopupForm"));
    setAttribute(Qt::WA_AcceptTouchEvents);
    resize(780, 552);
    const cFontManager* base = cTouchScreenFontManager::Instance()->Base();

    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mRolesStyledPanel"));
    mPanel->setGeometry(0, 0, 780, 552);

    mTitle = new cTextDisplay(QStringLiteral("Associate External RF Device"), base->mWhite14, mPanel);
    mTitle->setObjectName(QStringLiteral("mTitleLabel"));
    mTitle->setGeometry(190, 0, 400, 40);
    mTitle->SetAlignment(Qt::AlignCenter);

    mClose = new cSwitchWidget(mPanel);
    mClose->setObjectName(QStringLiteral("mButtonClose"));
    mClose->setGeometry(714, 4, 61, 29);
    mClose->SetStyle(QStringLiteral("MOMENTARY_RED"));
    mClose->SetFonts(base->mWhite10, base->mWhite10);
    mClose->SetLabelText(QStringLiteral("Close"));
    connect(mClose, &cSwitchWidget::Released, this, &cExternalDeviceAssociatePreampPopupForm::CloseButtonPressed);

    mBrowser = new cExternalDeviceBrowserPanel(form, false);
    mBrowser->setParent(mPanel);
    mBrowser->setGeometry(5, 45, 770, 502);
    mBrowser->ForceToSocketInfo(sAudioSource());

    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    hide();
}

cExternalDeviceAssociatePreampPopupForm::~cExternalDeviceAssociatePreampPopupForm()
{
    if (mDisplaying && mForm != nullptr)
        mForm->RemoveFromLocalLayer(this);
}

void cExternalDeviceAssociatePreampPopupForm::Display()
{
    const double scale = cScreenScaling::GetScalingFactor();
    const int x = int(scale * 790 * 0.5 - width() / 2);
    const int y = int(scale * 600 * 0.5 - height() / 2);
    mRect = QRect(x, y, width(), height());
    if (mForm == nullptr)
        return;
    mForm->AddToLocalLayer(this, mRect, UI_LAYER_2, true);
    mDisplaying = true;
}

void cExternalDeviceAssociatePreampPopupForm::SetChannelSource(cAudioSendPoint* source)
{
    if (source == nullptr)
        return;
    mSource = source;
    mBrowser->ForceToSocketInfo(source->GetAudioSource());
}

void cExternalDeviceAssociatePreampPopupForm::CloseButtonPressed()
{
    if (cExternalControllerManagerBase* controller = GetExternalControllerManager())
        controller->DisconnectCurrentWidget();
    if (mForm != nullptr)
        mForm->RemoveFromLocalLayer(this);
    mDisplaying = false;
    Q_EMIT PopupClosed();
}

void cExternalDeviceAssociatePreampPopupForm::ExternalCloseRequest(QPoint Point)
{
    if (mRect.contains(Point))
        return;
    CloseButtonPressed();
}

#include "moc_ExternalDeviceAssociatePreampPopupForm.cpp"
