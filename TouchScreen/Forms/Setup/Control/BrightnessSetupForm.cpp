#include "TouchScreen/Forms/Setup/Control/BrightnessSetupForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/TouchScreen/UIManagers/RotaryImages.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGridLayout>
#include <QVBoxLayout>

namespace {

constexpr const char* kBrightnessObject = "LED Brightness";

// One rotary, in the order of the surface's values: where it sits, its label, its driver's
// object and its range.
struct sBrightnessRotary
{
    int mRow;
    int mColumn;
    const char* mObjectName;
    const char* mLabel;
    const char* mDriverName;
    UWORD mLower;
    UWORD mUpper;
};

const sBrightnessRotary kRotaries[cBrightnessSetupForm::NUMBER_OF_ROTARIES] = {
    {1, 0, "mLEDRotary", QT_TRANSLATE_NOOP("cBrightnessSetupForm", "LEDs"), "LED LED Brightness Rotary", 4, 1020},
    {1, 1, "mSwitchBacklightRotary", QT_TRANSLATE_NOOP("cBrightnessSetupForm", "Switch Backlights"),
     "Switch Backlight LED Brightness Rotary", 4, 200},
    {1, 2, "mStripLCDRotary", QT_TRANSLATE_NOOP("cBrightnessSetupForm", "Strip LCDs"),
     "Strip LCD LED Brightness Rotary", 4, 1020},
    {0, 0, "mTFTRotary", QT_TRANSLATE_NOOP("cBrightnessSetupForm", "Touchscreen"), "TFT LED Brightness Rotary", 0,
     1020},
    {0, 1, "mLEDStripRotary", QT_TRANSLATE_NOOP("cBrightnessSetupForm", "LED Strip"),
     "LED Strip LED Brightness Rotary", 0, 1024},
    {0, 2, "mLEDStripBalanceRotary", QT_TRANSLATE_NOOP("cBrightnessSetupForm", "LED Strip Balance"),
     "LED Strip Balance LED Brightness Rotary", 0, 2048},
};

// Labelled in this order, which the rotaries' stacking follows.
const int kMakingOrder[cBrightnessSetupForm::NUMBER_OF_ROTARIES] = {
    cBrightnessSetupForm::ROTARY_LEDS,         cBrightnessSetupForm::ROTARY_STRIP_LCDS,
    cBrightnessSetupForm::ROTARY_SWITCH_BACKLIGHTS, cBrightnessSetupForm::ROTARY_TOUCH_SCREEN,
    cBrightnessSetupForm::ROTARY_LED_STRIP,    cBrightnessSetupForm::ROTARY_LED_STRIP_BALANCE,
};

} // namespace

// The form's widget tree at the base size of 758 x 508.
struct Ui_cBrightnessSetupForm
{
    QVBoxLayout* mVerticalLayout = nullptr;
    cStyledPanel* mBackgroundPanel = nullptr;
    QGridLayout* mGridLayout = nullptr;
    cLabeledComponent* mComponents[cBrightnessSetupForm::NUMBER_OF_ROTARIES] = {};
    cRotaryWidget* mRotaries[cBrightnessSetupForm::NUMBER_OF_ROTARIES] = {};

    void setupUi(QWidget* form)
    {
        form->resize(758, 508);
        form->setWindowTitle(QString());
        mVerticalLayout = new QVBoxLayout(form);
        mVerticalLayout->setObjectName(QStringLiteral("mVerticalLayout"));
        mVerticalLayout->setContentsMargins(7, 7, 7, 7);
        mBackgroundPanel = new cStyledPanel(form);
        mBackgroundPanel->setObjectName(QStringLiteral("mBackgroundPanel"));
        mGridLayout = new QGridLayout(mBackgroundPanel);
        mGridLayout->setObjectName(QStringLiteral("mGridLayout"));
        mGridLayout->setVerticalSpacing(100);
        for (int i = 0; i < cBrightnessSetupForm::NUMBER_OF_ROTARIES; ++i) {
            auto* component = new cLabeledComponent(mBackgroundPanel);
            component->setObjectName(QString::fromLatin1(kRotaries[i].mObjectName));
            component->setFixedSize(160, 120);
            mGridLayout->addWidget(component, kRotaries[i].mRow, kRotaries[i].mColumn, Qt::AlignCenter);
            mComponents[i] = component;
        }
        mVerticalLayout->addWidget(mBackgroundPanel);
    }
};

cBrightnessSetupForm::cBrightnessSetupForm(const cControlData& controlData, cFormBase* parent)
    : cFormBase(controlData, parent)
    , mUi(new Ui_cBrightnessSetupForm)
{
    setObjectName(QStringLiteral("BrightnessSetupForm"));
    mHelpTag = QStringLiteral("Brightness");
    mUi->setupUi(this);
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    CreateUI();
    CreateAssignments();
    mTFTBrightnessTimer.setSingleShot(true);
    mTFTBrightnessTimer.setInterval(kLinkWaitIntervalMs);
    connect(&mTFTBrightnessTimer, &QTimer::timeout, this, &cBrightnessSetupForm::PostTFTBrightnessWhenLinked);
}

// The drivers go under the messages-poll lock while their rotaries still stand.
cBrightnessSetupForm::~cBrightnessSetupForm()
{
    mBindings.reset();
    delete mUi;
}

void cBrightnessSetupForm::CreateUI()
{
    mUi->mBackgroundPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cRotaryImages* images = holder != nullptr ? holder->GetRotaryImages() : nullptr;
    const sFontStyle& label = cTouchScreenFontManager::Instance()->White10();
    for (int i : kMakingOrder) {
        auto* rotary = new cRotaryWidget(GetControlFlags(), mUi->mComponents[i]);
        if (images != nullptr)
            rotary->SetAffinePotImages(images->GetGreyRotary(cRotaryWidget::ROTARY_SIZE_LARGE), true);
        rotary->EnableExternalControlEffect(true);
        mUi->mComponents[i]->Init(QCoreApplication::translate("cBrightnessSetupForm", kRotaries[i].mLabel), label,
                                  rotary, 2, LABEL_ABOVE);
        mUi->mRotaries[i] = rotary;
    }
}

// Each rotary's driver takes the surface's value once and then moves with it both ways.
void cBrightnessSetupForm::CreateAssignments()
{
    mBindings =
        std::make_unique<cBindingTable>("BrightnessSetupForm", GetTouchScreenType(), GetExternalControllerManager());
    mBindings->SetRemotePath(std::string(SurfaceUnitPrefix()) + kBrightnessObject);
    for (int i = 0; i < NUMBER_OF_ROTARIES; ++i)
        mBindings->AddRow(sBindingRow::Value(mUi->mRotaries[i], kRotaries[i].mDriverName,
                                             UWORD(kFirstBrightnessParameter + i))
                              .ControlNamed(kRotaries[i].mObjectName)
                              .Format(&FORMAT_NO_UNITS)
                              .Range(kRotaries[i].mLower, kRotaries[i].mUpper)
                              .Fixed());
    mBindings->Bind(this);
}

cRotaryWidget* cBrightnessSetupForm::Rotary(int rotary) const
{
    return rotary >= 0 && rotary < NUMBER_OF_ROTARIES ? mUi->mRotaries[rotary] : nullptr;
}

cUserControlDriverWrapper* cBrightnessSetupForm::Driver(int rotary) const
{
    return rotary >= 0 && rotary < NUMBER_OF_ROTARIES && mBindings != nullptr
               ? mBindings->Wrapper<cUserControlDriverWrapper>(rotary)
               : nullptr;
}

void cBrightnessSetupForm::ConnectTFTBrightnessControl()
{
    ++mBrightnessConnectCount;
    cUserControlDriverWrapper* driver = Driver(ROTARY_TOUCH_SCREEN);
    if (driver == nullptr)
        return;
    if (cKVCCValueInterpreterQObject* interpreter = driver->GetValueInterpreter())
        interpreter->ConnectionRequested();
    mTFTBrightnessTries = 0;
    PostTFTBrightnessWhenLinked();
}

// The link takes the surface's value when it is made: a value posted before would be overwritten
// by it. A form made for this request waits, on a timer, until the system builder has made its
// links; after the bound the value goes out all the same.
void cBrightnessSetupForm::PostTFTBrightnessWhenLinked()
{
    cUserControlDriverWrapper* driver = Driver(ROTARY_TOUCH_SCREEN);
    if (driver == nullptr)
        return;
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder != nullptr && builder->IsBusy()) {
        if (mTFTBrightnessTries < kLinkWaitTries) {
            ++mTFTBrightnessTries;
            mTFTBrightnessTimer.start();
            return;
        }
        DebugErrTrace(TRACE_HERE, "System builder still busy after %d ms: touch screen brightness posted",
                      kLinkWaitIntervalMs * kLinkWaitTries);
    }
    driver->PostContinuousControllerValue(kRotaries[ROTARY_TOUCH_SCREEN].mUpper);
}

#include "moc_BrightnessSetupForm.cpp"
