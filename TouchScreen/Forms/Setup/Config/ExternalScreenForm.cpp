#include "TouchScreen/Forms/Setup/Config/ExternalScreenForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Core/UIExternalScreenNetObject.h"

#include <QCoreApplication>

namespace {

constexpr int kOtherView = 2;
constexpr int kHighestAppType = 8;

} // namespace

cExternalScreenForm::cExternalScreenForm(const cControlData& controlData, QWidget* parent,
                                         cUIExternalScreenNetObject* settings)
    : cFormBase(controlData, parent)
    , mSettings(settings)
{
    setObjectName(QStringLiteral("ExternalScreenForm"));
    setWindowTitle(QStringLiteral("Form"));
    resize(791, 550);
    CreateMaps();
    CreateUI();
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    if (mSettings != nullptr) {
        connect(mSettings.data(), &cUIExternalScreenNetObject::ViewportOffsetChanged, this,
                &cExternalScreenForm::ViewportOffsetChanged, Qt::QueuedConnection);
        connect(mSettings.data(), &cUIExternalScreenNetObject::ExternalAppTypeChanged, this,
                &cExternalScreenForm::ExternalAppTypeChanged, Qt::QueuedConnection);
    }
    ViewportOffsetChanged();
    ExternalAppTypeChanged();
}

cExternalScreenForm::~cExternalScreenForm()
{
    delete mViewTypeDriver;
    delete mAppTypeDriver;
}

void cExternalScreenForm::CreateMaps()
{
    if (GetTouchScreenType() == TOUCH_SCREEN_UNIFIED) {
        mViewTypes = {{0, tr("Mirror Touchscreen")}, {kOtherView, tr("Other")}};
    } else {
        mViewTypes = {{0, tr("Mirror Left")}, {1, tr("Mirror Right")}, {kOtherView, tr("Other")}};
    }
    mAppTypes = {{0, tr("Metering")}, {1, tr("FX")},      {2, tr("I/O")},     {3, tr("Scenes")}, {4, tr("Ganging")},
                 {5, tr("Korvo")},    {6, tr("Surface")}, {7, tr("Utility")}, {8, tr("Routing")}};
}

cListSelectionWidget* cExternalScreenForm::MakeList(const char* name, const tValueList& values,
                                                    const char* driverName, cListboxControlDriverWrapper*& driver)
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    auto* list = new cListSelectionWidget(*this);
    list->setObjectName(QString::fromLatin1(name));
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*list->GetListbox());
    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    list->Init(this, this, fonts->White10(), styles->Selected, styles->Normal, styles->Touched, styles->Inactive);
    for (const auto& entry : values)
        list->AddItem(entry.second);
    // 33, not 35: the label above it and the list fit the 55 pixel component.
    list->setFixedHeight(33);
    driver = new cListboxControlDriverWrapper(list->GetListbox(), ApplyPrefix(GetTouchScreenType(), driverName).mName,
                                              GetExternalControllerManager(),
                                              cListboxControlDriverWrapper::SWITCH_BACKED);
    return list;
}

void cExternalScreenForm::CreateUI()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->setGeometry(7, 7, 500, 488);
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));

    const QString background = QStringLiteral("background-color: rgb(158, 165, 255);");
    mViewTypeCombo = MakeList("ViewTypeCombo", mViewTypes, "External Screen View Type List", mViewTypeDriver);
    mVGAViewLabeledComponent = new cLabeledComponent(mMainPanel);
    mVGAViewLabeledComponent->setObjectName(QStringLiteral("mVGAViewLabeledComponent"));
    mVGAViewLabeledComponent->setGeometry(261, 140, 229, 55);
    mVGAViewLabeledComponent->setMinimumSize(220, 55);
    mVGAViewLabeledComponent->setStyleSheet(background);
    mVGAViewLabeledComponent->Init(tr("VGA View"), fonts->White10(), mViewTypeCombo, 2, LABEL_ABOVE);

    mAppTypeCombo = MakeList("AppTypeCombo", mAppTypes, "External Screen App Type List", mAppTypeDriver);
    mVGAAppLabeledComponent = new cLabeledComponent(mMainPanel);
    mVGAAppLabeledComponent->setObjectName(QStringLiteral("mVGAAppLabeledComponent"));
    mVGAAppLabeledComponent->setGeometry(261, 230, 229, 55);
    mVGAAppLabeledComponent->setMinimumSize(220, 55);
    mVGAAppLabeledComponent->setStyleSheet(background);
    mVGAAppLabeledComponent->Init(tr("Other View Type"), fonts->White10(), mAppTypeCombo, 2, LABEL_ABOVE);
    mVGAAppLabeledComponent->hide();

    mViewTypeCombo->SetCurrentIndex(0);
    connect(mViewTypeCombo, &cListSelectionWidget::CurrentIndexChanged, this,
            &cExternalScreenForm::ViewTypeComboSelectionChanged);
    connect(mAppTypeCombo, &cListSelectionWidget::CurrentIndexChanged, this,
            &cExternalScreenForm::AppTypeComboSelectionChanged);
    mAppliedAppType = 0;
    mAppTypeCombo->SetCurrentIndex(IndexOf(mAppTypes, 0));

    mApplyButton = new cSwitchWidget(mMainPanel);
    mApplyButton->setObjectName(QStringLiteral("mApplyButton"));
    SetSwitchStyleAndFonts(mApplyButton, QStringLiteral("MOMENTARY_GREEN"));
    mApplyButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Apply", "Button label"));
    mApplyButton->setGeometry(270, 350, 100, 30);
    mCancelButton = new cSwitchWidget(mMainPanel);
    mCancelButton->setObjectName(QStringLiteral("mCancelButton"));
    SetSwitchStyleAndFonts(mCancelButton, QStringLiteral("MOMENTARY_RED"));
    mCancelButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Cancel", "Button label"));
    mCancelButton->setGeometry(380, 350, 100, 30);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cExternalScreenForm::ApplyButtonPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cExternalScreenForm::CancelButtonPressed);
    UpdateButtons();
}

int cExternalScreenForm::IndexOf(const tValueList& values, int value)
{
    for (int index = 0; index < values.size(); ++index) {
        if (values.at(index).first == value)
            return index;
    }
    return -1;
}

bool cExternalScreenForm::IsDirty() const
{
    return mSelectedViewType != mAppliedViewType || mSelectedAppType != mAppliedAppType;
}

void cExternalScreenForm::UpdateButtons()
{
    // The lists select their first entries before the buttons exist.
    if (mApplyButton == nullptr || mCancelButton == nullptr)
        return;
    const bool dirty = IsDirty();
    mApplyButton->setEnabled(dirty);
    mCancelButton->setEnabled(dirty);
}

void cExternalScreenForm::ViewportOffsetChanged()
{
    if (mSettings == nullptr)
        return;
    int offset = int(mSettings->GetViewportOffset());
    if (offset == 1) {
        offset = GetTouchScreenType() == TOUCH_SCREEN_UNIFIED ? 0 : 1;
    } else if (offset != 0 && offset != kOtherView) {
        DebugErrTrace(TRACE_HERE, "Viewport offset value %d invalid!", offset);
        offset = 0;
    }
    mAppliedViewType = offset;
    const int index = IndexOf(mViewTypes, offset);
    if (index >= 0)
        mViewTypeCombo->SetCurrentIndex(index);
    UpdateButtons();
}

void cExternalScreenForm::ExternalAppTypeChanged()
{
    if (mSettings == nullptr)
        return;
    mAppliedAppType = int(mSettings->GetExternalAppType());
    const int index = IndexOf(mAppTypes, mAppliedAppType);
    if (index < 0)
        DebugErrTrace(TRACE_HERE, "Could not find app type in combo");
    else
        mAppTypeCombo->SetCurrentIndex(index);
    UpdateButtons();
}

void cExternalScreenForm::ViewTypeComboSelectionChanged(int index)
{
    if (index < 0 || index >= mViewTypes.size())
        return;
    mSelectedViewType = mViewTypes.at(index).first;
    switch (mSelectedViewType) {
    case 0:
    case 1:
        mVGAAppLabeledComponent->hide();
        break;
    case kOtherView:
        mVGAAppLabeledComponent->show();
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Invalid External VGA View Type");
        break;
    }
    UpdateButtons();
}

void cExternalScreenForm::AppTypeComboSelectionChanged(int index)
{
    if (index < 0 || index >= mAppTypes.size())
        return;
    const int value = mAppTypes.at(index).first;
    if (value > kHighestAppType)
        DebugErrTrace(TRACE_HERE, "Invalid External VGA App Type");
    else
        mSelectedAppType = value;
    UpdateButtons();
}

void cExternalScreenForm::CancelButtonPressed()
{
    const int view = IndexOf(mViewTypes, mAppliedViewType);
    if (view >= 0)
        mViewTypeCombo->SetCurrentIndex(view);
    const int app = IndexOf(mAppTypes, mAppliedAppType);
    if (app >= 0)
        mAppTypeCombo->SetCurrentIndex(app);
    UpdateButtons();
}

void cExternalScreenForm::ApplyButtonPressed()
{
    if (mSettings == nullptr) {
        DebugErrTrace(TRACE_HERE, "ScreenSettingsNetObject Invalid");
        return;
    }
    mSettings->SetViewportOffsetAndAppType(eViewPortOffset(mSelectedViewType), eExternalAppType(mSelectedAppType));
}

#include "moc_ExternalScreenForm.cpp"
