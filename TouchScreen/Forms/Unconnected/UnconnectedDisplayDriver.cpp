#include "TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"

#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/SharedPictures.h"
#include "TouchScreen/Forms/FormResources.h"
#include "TouchScreen/Forms/Unconnected/ConnectionProgressForms.h"
#include "TouchScreen/Forms/Unconnected/LostCommsForm.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedRootForm.h"

#include <QPixmap>

namespace {

const char* const kBackground = ":/Backgrounds/Background01.png";

QSize ScreenSize()
{
    return QSize(cQRVScreenScaling::Scaled(1024), cQRVScreenScaling::Scaled(768));
}

} // namespace

cUnconnectedDisplayDriver::cUnconnectedDisplayDriver(const cControlData& controlData, QWidget* parent)
    : cImageWidget(parent)
    , cControlData(controlData)
{
    InitFormResources();
    setObjectName(QStringLiteral("UnconnectedDisplayDriver"));
    setFixedSize(ScreenSize());
    const QPixmap background = SharedPicture(QString::fromLatin1(kBackground));
    SetPixmap(background, SCALE_MODE_STRETCH);
    // Painted over in full only when there is a picture to paint.
    setAttribute(Qt::WA_OpaquePaintEvent, !background.isNull());
}

cUnconnectedDisplayDriver::~cUnconnectedDisplayDriver()
{
    DeleteCurrentForm();
}

void cUnconnectedDisplayDriver::ShowCancelConnectionScreen()
{
    DeleteCurrentForm();
    ShowForm(new cCancelConnectionForm(this), "CancelConnectionFormHolder", SCREEN_CANCEL_CONNECTION);
}

void cUnconnectedDisplayDriver::ShowConnectingToSurfaceScreen()
{
    DeleteCurrentForm();
    ShowForm(new cConnectingToSurfaceForm(this), "ConnectingToSurfaceFormHolder", SCREEN_CONNECTING_TO_SURFACE);
}

void cUnconnectedDisplayDriver::ShowConnectingToKorvoScreen()
{
    DeleteCurrentForm();
    ShowForm(new cConnectingToKorvoForm(this), "ConnectingToKorvoFormHolder", SCREEN_CONNECTING_TO_KORVO);
}

void cUnconnectedDisplayDriver::ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes subType)
{
    DeleteCurrentForm();
    ShowForm(new cUnconnectedRootForm(subType, *this, this), "UnconnectedRootForm", SCREEN_CONNECTION_FAILED);
    mSubType = subType;
}

void cUnconnectedDisplayDriver::ShowLostCommsScreen(bool surfaceReportsLostComms, bool lostCommsToSurface,
                                                    bool lostCommsToKorvo)
{
    DeleteCurrentForm();
    ShowForm(new cLostCommsForm(surfaceReportsLostComms, lostCommsToSurface, lostCommsToKorvo, *this, this),
             "LostCommsFormHolder", SCREEN_LOST_COMMS);
}

void cUnconnectedDisplayDriver::ShowAllForms()
{
    ShowCancelConnectionScreen();
    ShowConnectingToSurfaceScreen();
    ShowConnectingToKorvoScreen();
    ShowConnectionFailedScreen(TSCFST_SURFACE_CONNECTION_TIMEOUT);
    ShowLostCommsScreen(true, true, true);
    DeleteCurrentForm();
}

void cUnconnectedDisplayDriver::DeleteCurrentForm()
{
    if (mFormHolder != nullptr) {
        cFormHolder* holder = mFormHolder;
        mFormHolder = nullptr;
        holder->hide();
        delete holder;
    }
    mScreen = SCREEN_NONE;
    mSubType = TSCFST_INVALID_STATE;
}

cFormBase* cUnconnectedDisplayDriver::GetFormBase() const
{
    return mFormHolder != nullptr ? mFormHolder->GetForm() : nullptr;
}

void cUnconnectedDisplayDriver::ShowForm(cFormBase* form, const char* holderName, eScreen screen)
{
    mFormHolder = new cFormHolder(*this, form, ScreenSize());
    mFormHolder->setObjectName(QString::fromLatin1(holderName));
    mFormHolder->setParent(this);
    mFormHolder->AboutToShowForm();
    mFormHolder->show();
    mScreen = screen;
}

#include "moc_UnconnectedDisplayDriver.cpp"
