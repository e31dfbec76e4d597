#include "TouchScreen/Forms/Unconnected/ConnectionProgressForms.h"

#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Unconnected/ConnectionScreenWidgets.h"

#include "KVNet/Core/DebugTrace.h"

cConnectingToSurfaceForm::cConnectingToSurfaceForm(QWidget* parent)
    : cSplashScreenBase(parent)
{
    setObjectName(QStringLiteral("ConnectingToSurfaceForm"));
    mHelpTag = objectName();
    SetLine1Text(tr("Connected to Surface"));
    SetLine2Text(tr("Please wait ..."));
}

cConnectingToSurfaceForm::~cConnectingToSurfaceForm() = default;

cConnectingToKorvoForm::cConnectingToKorvoForm(QWidget* parent)
    : cSplashScreenBase(parent)
{
    setObjectName(QStringLiteral("ConnectingToKorvoForm"));
    mHelpTag = objectName();
    SetLine1Text(tr("Connected to Korvo"));
    SetLine2Text(tr("Please wait ..."));
}

cConnectingToKorvoForm::~cConnectingToKorvoForm() = default;

cCancelConnectionForm::cCancelConnectionForm(QWidget* parent)
    : cSplashScreenBase(parent)
{
    setObjectName(QStringLiteral("CancelConnectionForm"));
    mHelpTag = objectName();
    SetLine1Text(tr("Connecting to Korvo"));
    SetLine2Text(tr("Please wait..."));
    const double scale = cScreenScaling::GetScalingFactor();
    const int width = int(200 * scale);
    const int height = int(30 * scale);
    cImageWidget* picture = GetSplashImage();
    mCancelButton = ConnectionScreenWidgets::MakeButton(
        picture, "MOMENTARY_DEFAULT", tr("Cancel Connection", "Button label"),
        QRect(picture->width() / 2 - width / 2, int(590 * scale), width, height));
    connect(mCancelButton, &cSwitchWidget::Pressed, this, &cCancelConnectionForm::CancelPressed, Qt::DirectConnection);
}

cCancelConnectionForm::~cCancelConnectionForm() = default;

void cCancelConnectionForm::CancelPressed()
{
    if (mCancelRequested)
        return;
    mCancelRequested = true;
    cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    if (surface == nullptr) {
        DebugErrTrace(TRACE_HERE, "No surface to cancel the connection with");
        return;
    }
    surface->RequestCanceledConnection();
}

#include "moc_ConnectionProgressForms.cpp"
