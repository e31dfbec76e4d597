#include "TouchScreen/Forms/Processing/GlobalPreAmpOptions.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/Patching/PointTextSource.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/GlobalPreAmpNetObject.h"

namespace {

// The touch-screen table's 12-point white (its first entries are the project table's styles).
constexpr int kValueStyle = 21;
// Its 9-point white, for the "Gain Tracking" heading and the channel names: the heading keeps to
// one line of its 100 pixels in it.
constexpr int kNameStyle = 18;

// Inputs 127 and 128 to the user, 0-based.
constexpr UBYTE kLastInput = 127;

cSwitchWidget* OptionsButton(QWidget* parent, const QString& label, QRect place)
{
    auto* button = new cSwitchWidget(parent);
    button->setGeometry(place);
    SetSwitchStyleAndFonts(button, QStringLiteral("MOMENTARY_DEFAULT"));
    // One line inside the button at the touch screen's size.
    const sFontStyle& white10 = cTouchScreenFontManager::Instance()->White10();
    button->SetFonts(white10, white10);
    button->SetLabelText(label);
    return button;
}

cTextDisplay* OptionsText(QWidget* parent, const char* name, const QString& text, QRect place)
{
    auto* display = new cTextDisplay(text, cTouchScreenFontManager::Instance()->Style(kNameStyle), parent);
    display->setObjectName(QString::fromLatin1(name));
    display->setGeometry(place);
    display->SetAlignment(Qt::AlignCenter);
    return display;
}

} // namespace

cGlobalPreAmpOptions::cGlobalPreAmpOptions(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    if (parent != nullptr)
        setFixedSize(parent->size());
    setObjectName(QStringLiteral("GlobalPreAmpOptions"));
    CreateUI();
    CreatePopups();
    {
        cMessagesPollLocker lock;
        mNetObject = new cGlobablPreAmpNetObject();
    }
    connect(mEnable, &cSwitchWidget::Released, mEnablePopup, qOverload<>(&cPopupMessage::Display));
    connect(mDisable, &cSwitchWidget::Released, mDisablePopup, qOverload<>(&cPopupMessage::Display));
    connect(mOn, &cSwitchWidget::Released, mOnPopup, qOverload<>(&cPopupMessage::Display));
    connect(mOff, &cSwitchWidget::Released, mOffPopup, qOverload<>(&cPopupMessage::Display));
    SetChannelNames();
}

cGlobalPreAmpOptions::~cGlobalPreAmpOptions()
{
    cMessagesPollLocker lock;
    delete mNetObject;
    mNetObject = nullptr;
}

void cGlobalPreAmpOptions::CreateUI()
{
    const auto at = [](int x, int y, int w, int h) { return cQRVScreenScaling::GetScaledGeometry(x, y, w, h); };
    mEnable = OptionsButton(this, tr("Enable Preamp on Surface"), at(95, 70, 220, 30));
    mDisable = OptionsButton(this, tr("Disable Preamp on Surface"), at(95, 125, 220, 30));

    auto* panel = new cStyledPanel(this);
    panel->setObjectName(QStringLiteral("GainTrackingComponentPanel"));
    panel->setGeometry(at(10, 190, 380, 200));
    panel->SetStyle(QStringLiteral("DEFAULT"));
    OptionsText(panel, "GainTrackingLabel", tr("Gain Tracking"), at(140, 2, 100, 30));

    const sRepresentedData* inputs = cProjectUIUtility::GetRepresentedData(CST_INPUT);
    const QSize valueSize = at(0, 0, 76, 46).size();
    const struct
    {
        const char* mComponent;
        const char* mLabel;
        const char* mDriver;
        int mX;
        cValueWidget** mValue;
        cUserControlDataRepresenter** mRepresenter;
    } ends[] = {
        {"GlobalGainTrackingStartComponent", "Start Channel", "Global Gain Tracking Start", 62, &mStartValue, &mStart},
        {"GlobalGainTrackingEndComponent", "End Channel", "Global Gain Tracking End", 221, &mEndValue, &mEnd},
    };
    for (const auto& end : ends) {
        auto* component = new cLabeledComponent(panel);
        component->setObjectName(QString::fromLatin1(end.mComponent));
        component->setGeometry(at(end.mX, 40, 97, 70));
        auto* value = new cValueWidget(GetControlFlags(), component);
        value->setFixedSize(valueSize);
        value->Init(cTouchScreenFontManager::Instance()->Style(kValueStyle), cValueWidgetBase::DISPLAY_STYLE_SLIDER);
        component->Init(QString::fromLatin1(end.mLabel), cTouchScreenFontManager::Instance()->White9(), value, 2,
                        LABEL_ABOVE);
        *end.mValue = value;
        *end.mRepresenter = new cUserControlDataRepresenter(
            value, ApplyPrefix(GetTouchScreenType(), end.mDriver).mName, inputs, GetExternalControllerManager(),
            value->ContinuousControllerType(), false);
    }
    mStartName = OptionsText(panel, "StartChannelName", QString(), at(62, 105, 97, 30));
    mEndName = OptionsText(panel, "EndChannelName", QString(), at(221, 105, 97, 30));
    mOn = OptionsButton(panel, tr("On"), at(62, 150, 97, 30));
    mOff = OptionsButton(panel, tr("Off"), at(221, 150, 97, 30));

    mStartData = 0;
    // The last pair, when stereo, is one entry carrying its first input.
    mEndData = cPointTextSource::IsInputPairStereo(kLastInput) ? UWORD(kLastInput - 1) : kLastInput;
    mStart->SetSelectedDataNoEmit(mStartData);
    mEnd->SetSelectedDataNoEmit(mEndData);
    // The signal carries the entry the control now shows; the representer's own reading may still
    // be the one before, until its post has gone round.
    connect(mStart, &cUserControlDataRepresenter::SelectedDataChanged, this, [this](UWORD data) {
        mStartData = data;
        StartRangeChanged();
    });
    connect(mEnd, &cUserControlDataRepresenter::SelectedDataChanged, this, [this](UWORD data) {
        mEndData = data;
        EndRangeChanged();
    });
}

void cGlobalPreAmpOptions::CreatePopups()
{
    const auto popup = [this](const QString& title, const QString& text) {
        return new cPopupMessage(this, title, text, POPUP_BUTTONS_YES_NO, POPUP_ICON_QUESTION, false, true);
    };
    mEnablePopup = popup(tr("Enable Preamp on Surface"),
                         tr("Enable Preamp On Surface for all Input channels.\nContinue?"));
    mDisablePopup = popup(tr("Disable Preamp on Surface"),
                          tr("Disable Preamp On Surface for all Input channels.\nContinue?"));
    mOnPopup = popup(tr("Gain Tracking"), tr("Set Gain Tracking On for chosen Input channels.\nContinue?"));
    mOffPopup = popup(tr("Gain Tracking"), tr("Set Gain Tracking Off for chosen Input channels.\nContinue?"));
}

void cGlobalPreAmpOptions::SetChannelNames()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const cUINameColourManager* names = holder != nullptr ? holder->GetNameColourManager() : nullptr;
    if (names == nullptr)
        return;
    mStartName->SetText(names->GetName(CST_INPUT, UBYTE(mStartData)));
    mEndName->SetText(names->GetName(CST_INPUT, UBYTE(mEndData)));
}

void cGlobalPreAmpOptions::StartRangeChanged()
{
    // Only the end the user turns drags the other; values set by the program move themselves.
    if (mStartValue->IsControlConnected() && mEndData < mStartData) {
        // Without its signal, which would carry the entry shown before the move.
        mEndData = mStartData;
        mEnd->SetSelectedDataNoEmit(mEndData);
    }
    SetChannelNames();
}

void cGlobalPreAmpOptions::EndRangeChanged()
{
    if (mEndValue->IsControlConnected() && mEndData < mStartData) {
        mStartData = mEndData;
        mStart->SetSelectedDataNoEmit(mStartData);
    }
    SetChannelNames();
}

void cGlobalPreAmpOptions::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (result != POPUP_RESULT_POSITIVE || mNetObject == nullptr)
        return;
    if (source == mEnablePopup) {
        mNetObject->RequestEnableAll();
    } else if (source == mDisablePopup) {
        mNetObject->RequestDisableAll();
    } else if (source == mOnPopup || source == mOffPopup) {
        const auto start = UBYTE(mStartData & 0xFF);
        const auto end = UBYTE(mEndData & 0xFF);
        mNetObject->SetInputGainTrackingRange(start, end, source == mOnPopup);
    }
}

#include "moc_GlobalPreAmpOptions.cpp"
