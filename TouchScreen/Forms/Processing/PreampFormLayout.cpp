#include "TouchScreen/Forms/Processing/PreampFormLayout.h"

#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QtGUIComponents/Widgets/WidthValueWidget.h"
#include "TouchScreen/Forms/Processing/PreampModelImages.h"

#include <QColor>
#include <QCoreApplication>


using namespace PreampFormLayout;

namespace {

QString Common(const char* text, const char* context = "Processing control")
{
    return QCoreApplication::translate("cUICommonTr", text, context);
}

QString Own(const char* text, const char* context = nullptr)
{
    return QCoreApplication::translate("cPreampForm", text, context);
}

cStyledPanel* Panel(QWidget* form, const char* name, QRect rect)
{
    auto* panel = new cStyledPanel(form);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(rect);
    panel->SetFont(cFontManager::StyleOrNone(&cFontManager::mWhite12));
    return panel;
}

// A switch of the panels, with its label above it; the label and the switch share the place.
cSwitchWidget* Switch(QWidget* panel, const char* name, QRect place, const QString& label, const char* style,
                      sFontStyle cFontManager::*labelFont = &cFontManager::mWhite10)
{
    auto* widget = new cSwitchWidget(panel);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(place);
    SetSwitchStyleAndFonts(widget, QString::fromLatin1(style));
    cLabeledComponent* labelled =
        cUIUtility::Label(widget, label, cFontManager::StyleOrNone(labelFont), QSize(cQRVScreenScaling::Scaled(55), cQRVScreenScaling::Scaled(30)));
    if (labelled != nullptr)
        labelled->setGeometry(place);
    return widget;
}

cValueWidget* Value(QWidget* panel, const char* name, QRect place, const QString& label,
                    QFlags<cControlData::ControlFlags> flags)
{
    auto* widget = new cValueWidget(flags, panel);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(place);
    cLabeledComponent* labelled =
        cUIUtility::Label(widget, label, cFontManager::StyleOrNone(&cFontManager::mWhite10), QSize(cQRVScreenScaling::Scaled(80), cQRVScreenScaling::Scaled(40)));
    if (labelled != nullptr)
        labelled->setGeometry(place);
    widget->Init(cFontManager::StyleOrNone(&cFontManager::mWhite12), cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    return widget;
}

cTextDisplay* Text(QWidget* parent, const QString& text, QRect place)
{
    auto* display = new cTextDisplay(text, cFontManager::StyleOrNone(&cFontManager::mWhite12), parent);
    display->setGeometry(place);
    display->SetAlignment(Qt::AlignCenter);
    return display;
}

// The largest of the panel fonts in which the display's text fits its place whole.
void FitText(cTextDisplay* display)
{
    for (sFontStyle cFontManager::*font :
         {&cFontManager::mWhite12, &cFontManager::mWhite11, &cFontManager::mWhite10, &cFontManager::mWhite9}) {
        display->SetFontStyle(cFontManager::StyleOrNone(font));
        if (display->heightForWidth(display->width()) <= display->height())
            return;
    }
}

cRotaryWidget* Rotary(QWidget* parent, const sAffinePotImages* images, int x, int y,
                      QFlags<cControlData::ControlFlags> flags)
{
    auto* rotary = new cRotaryWidget(flags, parent);
    if (images != nullptr)
        rotary->SetAffinePotImages(images, true);
    else
        rotary->setFixedSize(cQRVScreenScaling::Scaled(40), cQRVScreenScaling::Scaled(40));
    // The knob keeps its picture's size while the face is scaled: centred on its scaled place, it
    // stays clear of the names and read-outs printed round it.
    const QSize stored = images != nullptr ? rotary->size() : QSize(40, 40);
    rotary->move(cQRVScreenScaling::Scaled(x) + (cQRVScreenScaling::Scaled(stored.width()) - rotary->width()) / 2,
                 cQRVScreenScaling::Scaled(y) + (cQRVScreenScaling::Scaled(stored.height()) - rotary->height()) / 2);
    return rotary;
}

// A rotary's value as its driver formats it, at its place on the model's face; the names printed
// on the face leave these places free.
cTwinTextWidget* ReadOut(QWidget* face, const char* name, QRect place)
{
    auto* readOut = new cTwinTextWidget(cFontManager::StyleOrNone(&cFontManager::mWhite11),
                                        cFontManager::StyleOrNone(&cFontManager::mWhite9), face);
    readOut->setObjectName(QString::fromLatin1(name));
    readOut->setGeometry(place);
    return readOut;
}

cSwitchWidget* ImageSwitch(QWidget* parent, cSwitchImages* images, QRect place, int offset)
{
    auto* widget = new cSwitchWidget(parent);
    if (images != nullptr)
        widget->SetSwitchImages(images);
    widget->SetOffsets(offset, cQRVScreenScaling::Scaled(10), offset, cQRVScreenScaling::Scaled(10));
    widget->setGeometry(place);
    return widget;
}

cLEDWidget* LED(QWidget* parent, sLEDImages* images, const char* name, int x, int y)
{
    auto* led = new cLEDWidget(parent);
    led->setObjectName(QString::fromLatin1(name));
    if (images != nullptr)
        led->SetLEDImages(images, true);
    led->move(cQRVScreenScaling::Scaled(x), cQRVScreenScaling::Scaled(y));
    led->SetLED(false);
    return led;
}

cStereoReadyMeterContainer* Meter(QWidget* parent, const char* name, QRect place)
{
    auto* meter = new cStereoReadyMeterContainer(parent);
    meter->setObjectName(QString::fromLatin1(name));
    meter->setGeometry(place);
    meter->Init(-12288, 0);
    meter->ShowScaleNumbers(true);
    // Presses go to the panel's catcher or the frames over it.
    meter->setAttribute(Qt::WA_TransparentForMouseEvents);
    return meter;
}

} // namespace

void cPreampForm::sUi::Build(cPreampForm* form, QFlags<cControlData::ControlFlags> flags)
{
    mSourcePanel = Panel(form, "SourceSelectPanel", cQRVScreenScaling::GetScaledGeometry(10, 10, 484, 130));
    mOptionPanel = Panel(form, "PreampOptionPanel", cQRVScreenScaling::GetScaledGeometry(500, 10, 280, 130));
    mPreampPanel = Panel(form, "PreampPanel", cQRVScreenScaling::GetScaledGeometry(10, 146, 335, 200));
    mTrimPanel = Panel(form, "TrimPanel", cQRVScreenScaling::GetScaledGeometry(351, 146, 143, 404));
    mStereoImagePanel = Panel(form, "StereoImagePanel", cQRVScreenScaling::GetScaledGeometry(10, 352, 165, 198));
    mRFInfoPanel = Panel(form, "RFInfoPanel", cQRVScreenScaling::GetScaledGeometry(180, 352, 165, 198));
    mModelPanel = Panel(form, "PreAmpModelPanel", cQRVScreenScaling::GetScaledGeometry(500, 146, 280, 404));

    // The input source block and the wireless receiver panel take these places.
    mSourceSpot = Text(mSourcePanel, Own("Source selection"), cQRVScreenScaling::GetScaledGeometry(10, 60, 464, 35));
    mSourceSpot->setObjectName(QStringLiteral("SourceSelectSpot"));
    // Offered while the socket could be fed by a receiver and none is associated.
    mRFSpot = Text(mRFInfoPanel, Own("Press here\nto associate\nan External\nRF Device"), cQRVScreenScaling::GetScaledGeometry(5, 59, 155, 80));
    mRFSpot->setObjectName(QStringLiteral("RFAssociateText"));
    mRFPressCatcher = new cColouredWidget(mRFInfoPanel, QColor(0, 0, 0, 0));
    mRFPressCatcher->setObjectName(QStringLiteral("RFInfoPressCatcher"));
    mRFPressCatcher->setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, 165, 198));
    mRFPressCatcher->SetMouseReportingEnabled(true);

    mVirtualSoundCheck = new cSwitchWidget(mSourcePanel);
    mVirtualSoundCheck->setObjectName(QStringLiteral("VirtualSoundCheckSwitch"));
    mVirtualSoundCheck->setGeometry(cQRVScreenScaling::GetScaledGeometry(10, 80, 200, 35));
    SetSwitchStyleAndFonts(mVirtualSoundCheck, QStringLiteral("LATCHING_GREY_VIRTUAL_SOUND_CHECK"));
    mVirtualSoundCheck->SetLabelText(Own("VirtualSoundCheck"));
    mVirtualSoundCheck->hide();

    mGain = Value(mPreampPanel, "GainValue", cQRVScreenScaling::GetScaledGeometry(201, 124, 80, 62), Common("Gain"), flags);
    mPhantomPower = Switch(mPreampPanel, "48VSwitch", cQRVScreenScaling::GetScaledGeometry(201, 50, 80, 60), Common("48V (Hold)"),
                           "LATCHING_GREY_RED");
    mPhantomPower->SetPressAndHoldMode(true);
    mPad = Switch(mPreampPanel, "PadSwitch", cQRVScreenScaling::GetScaledGeometry(50, 124, 80, 60), Common("Pad"), "LATCHING_GREY_GREEN");
    mSceneSafe = Switch(mPreampPanel, "SceneSafeSwitch", cQRVScreenScaling::GetScaledGeometry(40, 50, 100, 60),
                        Common("Scene Recall", "Button label"), "LATCHING_GREY_BLUE");
    mSceneSafe->SetLabelText(Common("Safe"));
    mSRCBypass = Switch(mPreampPanel, "SRCBypassSwitch", cQRVScreenScaling::GetScaledGeometry(169, 50, 141, 60), Common("AES SRC Bypass"),
                        "LATCHING_GREY_GREEN");

    mTrimMeter = Meter(mTrimPanel, "TrimMeter", cQRVScreenScaling::GetScaledGeometry(115, 50, 16, 331));
    mPolarity = Switch(mTrimPanel, "PolaritySwitch", cQRVScreenScaling::GetScaledGeometry(20, 50, 80, 60), Common("Polarity"), "LATCHING_GREY_YELLOW");
    mTrim = Value(mTrimPanel, "TrimValue", cQRVScreenScaling::GetScaledGeometry(20, 124, 80, 62), Common("Trim"), flags);
    mGainTracking = Switch(mTrimPanel, "GainCompensationActiveSwitch", cQRVScreenScaling::GetScaledGeometry(10, 210, 100, 60),
                           Common("Gain Tracking"), "LATCHING_GREY_GREEN", &cFontManager::mWhite9);

    mPreampOnSurface = new cSwitchWidget(mOptionPanel);
    mPreampOnSurface->setObjectName(QStringLiteral("PreampOnSurfaceButton"));
    mPreampOnSurface->setGeometry(cQRVScreenScaling::GetScaledGeometry(60, 61, 160, 30));
    SetSwitchStyleAndFonts(mPreampOnSurface, QStringLiteral("LATCHING_GREY_GREEN"));
    // Lit while the option is 0: the preamp is on the surface.
    mPreampOnSurface->SetInverted(true);
    // One line inside the button at the touch screen's size.
    mPreampOnSurface->SetFonts(cFontManager::StyleOrNone(&cFontManager::mWhite10), cFontManager::StyleOrNone(&cFontManager::mWhite10));
    mPreampOnSurface->SetLabelText(Own("Preamp On Surface"));

    mStereoModeLabel = new cLabeledComponent(mStereoImagePanel);
    mStereoModeLabel->setGeometry(cQRVScreenScaling::GetScaledGeometry(23, 40, 120, 60));
    mStereoMode = new cListSelectionWidget(*form, mStereoModeLabel);
    mStereoMode->setObjectName(QStringLiteral("StereoImageMode"));
    if (const cFontManager* fonts = cFontManager::Instance())
        mStereoMode->Init(form, form, fonts->mWhite12, fonts->mWhite12, fonts->mGrey12, fonts->mBlack12,
                          fonts->mGrey12);
    for (const char* mode : {"L / R", "R / L", "L -Pol / R", "R -Pol / L", "Mono", "L / L", "R / R", "M / S"})
        mStereoMode->AddItem(Own(mode, "Stereo Image Mode"));
    mStereoMode->setFixedSize(cQRVScreenScaling::Scaled(120), cQRVScreenScaling::Scaled(35));
    mStereoModeLabel->Init(Common("Mode"), cFontManager::StyleOrNone(&cFontManager::mWhite10), mStereoMode, 2, LABEL_ABOVE);
    mStereoMode->SetCurrentIndex(0);
    mStereoMode->SetPopupHelpTag(QStringLiteral("StereoImageModeSelect"));
    mStereoWidth = new cWidthValueWidget(flags, mStereoImagePanel);
    mStereoWidth->setObjectName(QStringLiteral("StereoImageWidthValue"));
    const QRect widthPlace = cQRVScreenScaling::GetScaledGeometry(43, 124, 80, 62);
    mStereoWidth->setGeometry(widthPlace);
    if (cLabeledComponent* labelled =
            cUIUtility::Label(mStereoWidth, Common("Width"), cFontManager::StyleOrNone(&cFontManager::mWhite10),
                              QSize(cQRVScreenScaling::Scaled(80), cQRVScreenScaling::Scaled(40))))
        labelled->setGeometry(widthPlace);
    mStereoWidth->Init(cFontManager::StyleOrNone(&cFontManager::mWhite12), cValueWidgetBase::DISPLAY_STYLE_SLIDER);

    mModelEmptyText = Text(mModelPanel, Own("Press here or \"Lib\"\nto load a Preamp Model"), cQRVScreenScaling::GetScaledGeometry(10, 182, 260, 40));
    // Two lines of the panels' usual font are taller than the place.
    FitText(mModelEmptyText);
    mModelPressCatcher = new cColouredWidget(mModelPanel, QColor(0, 0, 0, 0));
    mModelPressCatcher->setObjectName(QStringLiteral("PreampModelPressCatcher"));
    mModelPressCatcher->setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, 280, 404));
    mModelPressCatcher->SetMouseReportingEnabled(true);
}

void cPreampForm::sUi::Style(cPreampForm*)
{
    SetTitled(mSourcePanel, Common("Source Select"));
    SetTitled(mOptionPanel, Own("Preamp Option"));
    SetTitled(mPreampPanel, QString());
    SetTitled(mTrimPanel, Common("Trim"));
    SetTitled(mStereoImagePanel, Common("Stereo Image"));
    SetTitled(mRFInfoPanel, Common("RF Info"));
    SetTitled(mModelPanel, QString());
}

void cPreampForm::sUi::BuildModels(cPreampForm* form, cPreampModelImages* images,
                                   QFlags<cControlData::ControlFlags> flags)
{
    mDualStage = new cImageWidget(form);
    mDualStage->setObjectName(QStringLiteral("PreampModelDSV"));
    mSingleStage = new cImageWidget(form);
    mSingleStage->setObjectName(QStringLiteral("PreampModelTSV"));
    for (cImageWidget* picture : {mDualStage, mSingleStage}) {
        picture->move(cQRVScreenScaling::Scaled(500), cQRVScreenScaling::Scaled(146));
        picture->hide();
    }
    mModelIn = new cSwitchWidget(mDualStage);
    mModelIn->setObjectName(QStringLiteral("PreampModelInSwitch"));
    mTSVIn = new cSwitchWidget(mSingleStage);
    mTSVIn->setObjectName(QStringLiteral("PreampModelTSVInSwitch"));
    // The face is scaled with the form, as the controls on it are: at its stored size it would
    // reach past the form's bottom on a smaller screen and lie off its controls' places.
    const auto background = [](cImageWidget* picture, const QImage& image) {
        picture->SetImage(image, cImageWidget::SCALE_MODE_STRETCH);
        picture->setFixedSize(cQRVScreenScaling::Scaled(image.width()), cQRVScreenScaling::Scaled(image.height()));
    };
    // Without the pictures (a test's cache not installed) the controls still exist and carry
    // their values; they only lack their looks.
    if (images != nullptr) {
        background(mDualStage, images->GetSkinnedBackground());
        background(mSingleStage, images->GetTSVSkinnedBackground());
        mModelIn->SetSwitchImages(images->GetVerticalTwoStateSwitch());
        mTSVIn->SetSwitchImages(images->GetTSVVerticalTwoStateSwitch());
    } else {
        mDualStage->setFixedSize(cQRVScreenScaling::Scaled(280), cQRVScreenScaling::Scaled(404));
        mSingleStage->setFixedSize(cQRVScreenScaling::Scaled(280), cQRVScreenScaling::Scaled(404));
    }
    mModelIn->SetOffsets(5, 10, 5, 10);
    mModelIn->setGeometry(cQRVScreenScaling::GetScaledGeometry(49, 38, 52, 64));
    mModelInLED = LED(mDualStage, images != nullptr ? images->GetRedLED() : nullptr, "PreampModelInRedLED", 9, 65);
    const auto pot = [images](sAffinePotImages* (cPreampModelImages::*get)()) {
        return images != nullptr ? (images->*get)() : nullptr;
    };
    const auto twoState = images != nullptr ? images->GetVerticalTwoStateSwitch() : nullptr;
    mStage1ValveType = ImageSwitch(mDualStage, twoState, cQRVScreenScaling::GetScaledGeometry(20, 134, 52, 64), 5);
    mStage1ValveType->setObjectName(QStringLiteral("PreampModelStage1ValveTypeSwitch"));
    mHarmonic = Rotary(mDualStage, pot(&cPreampModelImages::GetBigRotary), 30, 201, flags);
    mBias = Rotary(mDualStage, pot(&cPreampModelImages::GetDuckRotary), 151, 80, flags);
    mStage2ValveType = ImageSwitch(mDualStage, images != nullptr ? images->GetVerticalThreeStateSwitch() : nullptr,
                                   cQRVScreenScaling::GetScaledGeometry(132, 163, 52, 64), 5);
    mStage2ValveType->setObjectName(QStringLiteral("PreampModelStage2ValveTypeSwitch"));
    mDrive = ImageSwitch(mDualStage, twoState, cQRVScreenScaling::GetScaledGeometry(189, 224, 52, 64), 5);
    mDrive->setObjectName(QStringLiteral("PreampModelDriveSwitch"));
    mGridResonance = Rotary(mDualStage, pot(&cPreampModelImages::GetSmallRotary), 36, 313, flags);
    mOutTrim = Rotary(mDualStage, pot(&cPreampModelImages::GetBigRotary), 151, 306, flags);

    mTSVType = Rotary(mSingleStage, pot(&cPreampModelImages::GetTSVTypeRotary), 44, 158, flags);
    mTSVType->setObjectName(QStringLiteral("PreampModelTSVType"));
    mTSVDrive = Rotary(mSingleStage, pot(&cPreampModelImages::GetTSVRotary), 37, 278, flags);
    mTSVLevel = Rotary(mSingleStage, pot(&cPreampModelImages::GetTSVRotary), 149, 278, flags);
    mTSVInLED = LED(mSingleStage, images != nullptr ? images->GetTSVRedLED() : nullptr, "PreampModelTSVInRedLED", 173, 28);
    mTSVIn->SetOffsets(15, 15, 15, 15);
    mTSVIn->setGeometry(cQRVScreenScaling::GetScaledGeometry(148, 60, 56, 71));
    mDSVMeter = Meter(mDualStage, "PreampModelDSVMeter", cQRVScreenScaling::GetScaledGeometry(252, 50, 16, 331));
    mTSVMeter = Meter(mSingleStage, "PreampModelTSVMeter", cQRVScreenScaling::GetScaledGeometry(252, 50, 16, 331));
    mTSVLabel = new cImageWidget(mSingleStage);
    mTSVLabel->setObjectName(QStringLiteral("PreampModelTSVLabel"));
    mTSVLabel->setGeometry(cQRVScreenScaling::GetScaledGeometry(27, 359, 83, 15));
    // Stretched to its scaled place, as the face under it, so that the word is shown whole.
    if (images != nullptr)
        mTSVLabel->SetImage(images->GetTSVCompressionLabel(), cImageWidget::SCALE_MODE_STRETCH);

    // The places scripts/make-preamp-model-pictures.py keeps free of the faces' names.
    const auto place = [](int x, int y, int width) { return cQRVScreenScaling::GetScaledGeometry(x, y, width, 16); };
    mHarmonicReadOut = ReadOut(mDualStage, "PreampModelHarmonicValue", place(106, 246, 60));
    mBiasReadOut = ReadOut(mDualStage, "PreampModelStage2BiasValue", place(223, 106, 28));
    mGridResonanceReadOut = ReadOut(mDualStage, "PreampModelGridResonanceValue", place(98, 333, 48));
    mOutTrimReadOut = ReadOut(mDualStage, "PreampModelOutTrimValue", place(146, 382, 80));
    mTSVDriveReadOut = ReadOut(mSingleStage, "PreampModelTSVDriveValue", place(106, 302, 38));
    mTSVLevelReadOut = ReadOut(mSingleStage, "PreampModelTSVLevelValue", place(141, 348, 80));
}

void cPreampForm::sUi::SetTitled(cStyledPanel* panel, const QString& title)
{
    if (title.isEmpty()) {
        panel->SetStyle(QStringLiteral("DEFAULT"));
        panel->SetTitle(QString(), UBYTE(cQRVScreenScaling::Scaled(32)), Qt::Horizontal, Qt::AlignHCenter);
        return;
    }
    panel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    panel->SetTitle(title, UBYTE(cQRVScreenScaling::Scaled(32)), Qt::Horizontal, Qt::AlignHCenter);
}

void cPreampForm::sUi::ShowLabelled(QWidget* control, bool show)
{
    QWidget* label = qobject_cast<cLabeledComponent*>(control->parentWidget());
    (label != nullptr ? label : control)->setVisible(show);
    control->setVisible(show);
}
