#include "TouchScreen/Forms/Setup/Config/NetworkFormParent.h"

#include "QRVCommon/TouchScreen/UIManagers/NetworkConnectionCounter.h"
#include "QRVCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/ScreenTextStyles.h"
#include "TouchScreen/Forms/Setup/Config/NetworkForm.h"

namespace {

// "Configuration".
constexpr eUserPermissions kNetworkSettingsPermission = eUserPermissions(4);

cControlData ControlDataOf(const cFormBase* owner)
{
    return owner != nullptr ? cControlData(*owner) : cControlData();
}

void ScaleNetworkWidget(QWidget* widget)
{
    cQRVScreenScaling::ScaleWidget(widget);
    cQRVScreenScaling::ScaleWidgetUIChildren(widget);
}

} // namespace

// The notice's layout, in design pixels.
struct Ui_cUnavailableNetworkForm
{
    cTextDisplay* setupUi(QWidget* form)
    {
        form->setObjectName(QStringLiteral("cUnavailableNetworkForm"));
        form->resize(790, 511);
        auto* panel = new cStyledPanel(form);
        panel->setObjectName(QStringLiteral("mNetworkPanel"));
        panel->setGeometry(7, 7, 756, 488);
        panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
        auto* label = new cTextDisplay(cUnavailableNetworkForm::tr("Network settings unavailable when offline"),
                                       ScreenTextStyles::Value(), panel);
        label->setObjectName(QStringLiteral("mUnavailableLabel"));
        label->setGeometry(128, 180, 500, 128);
        label->setMinimumHeight(30);
        label->SetAlignment(Qt::AlignCenter);
        return label;
    }
};

cUnavailableNetworkForm::cUnavailableNetworkForm(QWidget* parent)
    : QWidget(parent)
{
    mLabel = Ui_cUnavailableNetworkForm().setupUi(this);
}

cUnavailableNetworkForm::~cUnavailableNetworkForm() = default;

cNetworkFormParent::cNetworkFormParent(cNetworkConnectionCounter* counter, cUINetworkSettingsManager* manager,
                                       cFormBase* owner, bool showReset, bool unconnected)
    : cFormBase(ControlDataOf(owner), owner)
{
    mHelpTag = unconnected ? QStringLiteral("UnconnectedNetworkSurface") : QStringLiteral("Network");
    setObjectName(QStringLiteral("NetworkFormParent"));
    setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, 790, 511));
    ShowNetworkObjects(counter, manager, showReset);
    mPermissionBlocker = new cPermissionBlockingWidget(this, kNetworkSettingsPermission, true);
}

cNetworkFormParent::cNetworkFormParent(cNetworkConnectionCounter* counter1, cUINetworkSettingsManager* manager1,
                                       cNetworkConnectionCounter* counter2, cUINetworkSettingsManager* manager2,
                                       const QString& title, cFormBase* owner, bool showReset, bool unconnected)
    : cFormBase(ControlDataOf(owner), owner)
    , mCounter(counter1)
    , mSettings(manager1)
{
    mHelpTag = unconnected ? QStringLiteral("UnconnectedNetworkKorvoSurface") : QStringLiteral("Network");
    setObjectName(QStringLiteral("NetworkFormParent"));
    setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, 790, 690));
    const double scale = cScreenScaling::GetScalingFactor();
    const int nameX = int(1024 * scale / 2) - 367;
    const int addressX = int(1024 * scale / 2) - 150;

    mFirstForm = new cNetworkForm(this, counter1, manager1, showReset, true);
    mFirstForm->setObjectName(QStringLiteral("NetworkForm1"));
    mFirstForm->setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, 790, 324));
    mFirstForm->SetUnitNameKeyboardLocation(QPoint(nameX, 65));
    mFirstForm->SetHostAddressKeyboardLocation(QPoint(addressX, 108));
    mFirstForm->show();

    mSecondForm = new cNetworkForm(this, counter2, manager2, showReset, true);
    mSecondForm->setObjectName(QStringLiteral("NetworkForm2"));
    mSecondForm->setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 365, 790, 324));
    mSecondForm->SetUnitNameKeyboardLocation(QPoint(nameX, 430));
    mSecondForm->SetHostAddressKeyboardLocation(QPoint(addressX, 473));
    mSecondForm->show();

    mTitle = new cTextDisplay(title, cTouchScreenFontManager::Instance()->TitleText(), this);
    mTitle->setObjectName(QStringLiteral("mTitleText"));
    mTitle->SetAlignment(Qt::AlignCenter);
    const QRect titleRect = cQRVScreenScaling::GetScaledGeometry(0, 330, 400, 30);
    mTitle->setGeometry((width() - titleRect.width()) / 2, titleRect.y(), titleRect.width(), titleRect.height());
}

cNetworkFormParent::~cNetworkFormParent()
{
    // The forms take their popups and keyboards off this form's layers while it still stands.
    delete mFirstForm;
    delete mSecondForm;
}

cNetworkConnectionCounter* cNetworkFormParent::GetCounter() const
{
    return mCounter;
}

cUINetworkSettingsManager* cNetworkFormParent::GetSettings() const
{
    return mSettings;
}

QString cNetworkFormParent::GetTitle() const
{
    return mTitle != nullptr ? mTitle->GetText() : QString();
}

void cNetworkFormParent::SetNetworkObjects(cNetworkConnectionCounter* counter, cUINetworkSettingsManager* manager,
                                           bool showReset)
{
    ++mNetworkObjectsSetCount;
    if (mSecondForm != nullptr)
        return;
    ShowNetworkObjects(counter, manager, showReset);
    if (mPermissionBlocker != nullptr)
        mPermissionBlocker->raise();
}

void cNetworkFormParent::ShowNetworkObjects(cNetworkConnectionCounter* counter, cUINetworkSettingsManager* manager,
                                            bool showReset)
{
    mCounter = counter;
    mSettings = manager;
    delete mFirstForm;
    mFirstForm = nullptr;
    if (counter != nullptr && manager != nullptr) {
        mFirstForm = new cNetworkForm(this, counter, manager, showReset, false);
        mFirstForm->move(0, 0);
        mFirstForm->show();
        delete mUnavailableForm;
        mUnavailableForm = nullptr;
        return;
    }
    if (mUnavailableForm == nullptr) {
        mUnavailableForm = new cUnavailableNetworkForm(this);
        mUnavailableForm->move(0, 0);
        ScaleNetworkWidget(mUnavailableForm);
        mUnavailableForm->show();
    }
}

void cNetworkFormParent::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (mFirstForm != nullptr)
        mFirstForm->ActionPopupResult(source, result);
    if (mSecondForm != nullptr)
        mSecondForm->ActionPopupResult(source, result);
}

#include "moc_NetworkFormParent.cpp"
