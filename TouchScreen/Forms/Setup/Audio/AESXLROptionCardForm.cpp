#include "TouchScreen/Forms/Setup/Audio/AESXLROptionCardForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/OptionCardObjectPath.h"

#include <QString>

namespace {

// The list runs from the highest rate down; the card counts from 44.1 kHz up.
constexpr int kRateCount = 4;
const char* const kRateTexts[kRateCount] = {"96kHz", "88.2kHz", "48kHz", "44.1kHz"};

int RateValueOfIndex(int index)
{
    return kRateCount - 1 - index;
}

int InputsOfType(eOptionCardType type)
{
    return int(type) - int(OPTION_CARD_AES_0_IN_5_OUT);
}

bool IsAESXLRType(eOptionCardType type)
{
    return type >= OPTION_CARD_AES_0_IN_5_OUT && type <= OPTION_CARD_AES_3_IN_2_OUT;
}

cSwitchWidget* MakeSrcBypassSwitch(QWidget* form, const char* name, int x)
{
    auto* widget = new cSwitchWidget(form);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, 270, 100, 80);
    return widget;
}

} // namespace

void Ui_cAESXLROptionCardForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cAESXLROptionCardForm"));
    form->resize(734, 411);
    mSampleRateComponent = new cLabeledComponent(form);
    mSampleRateComponent->setObjectName(QStringLiteral("mSampleRateComponent"));
    mSampleRateComponent->setGeometry(267, 70, 200, 80);
    mSrcBypassLabel = new QWidget(form);
    mSrcBypassLabel->setObjectName(QStringLiteral("mSrcBypassLabel"));
    mSrcBypassLabel->setGeometry(267, 230, 200, 35);
    mSrcBypass1 = MakeSrcBypassSwitch(form, "mSrcBypass1", 150);
    mSrcBypass2 = MakeSrcBypassSwitch(form, "mSrcBypass2", 317);
    mSrcBypass3 = MakeSrcBypassSwitch(form, "mSrcBypass3", 485);
}

cAESXLROptionCardForm::cAESXLROptionCardForm(int portIndex, cOptionCard* card, cFormBase* parentForm,
                                             QWidget* parent)
    : QWidget(parent)
    , cControlData(parentForm != nullptr ? static_cast<const cControlData&>(*parentForm) : cControlData())
    , mUi(std::make_unique<Ui_cAESXLROptionCardForm>())
{
    mUi->setupUi(this);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const sFontStyle& labelFont = fonts->White10();

    mSampleRateList = new cListSelectionWidget(*this, mUi->mSampleRateComponent);
    mSampleRateList->setObjectName(QStringLiteral("SampleRateList"));
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mSampleRateList->GetListbox());
    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    static const QColor kRed(255, 0, 0);
    const sFontStyle red(nullptr, &kRed);
    mSampleRateList->Init(parentForm, parentForm, labelFont, styles->Selected, styles->Normal, styles->Touched, red);
    mSampleRateList->setFixedSize(200, 35);
    for (const char* text : kRateTexts)
        mSampleRateList->AddItem(QString::fromLatin1(text));
    mSampleRateList->SetCurrentIndex(0);
    mUi->mSampleRateComponent->Init(QStringLiteral("Output Sample Rate"), labelFont, mSampleRateList, 2, LABEL_ABOVE);

    mSrcBypassHeading = new cTextDisplay(tr("Input SRC Bypass"), labelFont, this);
    mSrcBypassHeading->setObjectName(QStringLiteral("InputSRCBypass"));
    mSrcBypassHeading->setGeometry(mUi->mSrcBypassLabel->geometry());

    const eOptionCardType type = card != nullptr ? card->GetType() : OPTION_CARD_NONE;
    if (type == OPTION_CARD_AES_1_IN_4_OUT) {
        cSwitchWidget* only = mUi->mSrcBypass1;
        only->move((width() - only->width()) / 2, only->y());
    } else if (type == OPTION_CARD_AES_2_IN_3_OUT) {
        const int span = mUi->mSrcBypass2->geometry().right() + 1 - mUi->mSrcBypass1->x();
        const int shift = (width() - span) / 2 - mUi->mSrcBypass1->x();
        for (cSwitchWidget* widget : {mUi->mSrcBypass1, mUi->mSrcBypass2})
            widget->move(widget->x() + shift, widget->y());
    }

    for (int input = 0; input < kInputCount; ++input) {
        cSwitchWidget* widget = SrcBypassSwitch(input);
        const QRect designed = widget->geometry();
        mSrcBypassComponents[size_t(input)] =
            cUIUtility::Label(widget, QString::number(input + 1), labelFont, QSize(55, 30));
        if (mSrcBypassComponents[size_t(input)] != nullptr)
            mSrcBypassComponents[size_t(input)]->setGeometry(designed);
        // No text of its own: the label beside it carries the input's number.
        widget->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"));
    }

    if (IsAESXLRType(type)) {
        const int inputs = InputsOfType(type);
        mSrcBypassHeading->setVisible(inputs > 0);
        for (int input = 0; input < kInputCount; ++input)
            if (mSrcBypassComponents[size_t(input)] != nullptr)
                mSrcBypassComponents[size_t(input)]->setVisible(input < inputs);
    } else {
        DebugErrTrace(TRACE_HERE, "Invalid option card type");
    }

    CreateAssignments(portIndex, type);
}

cAESXLROptionCardForm::~cAESXLROptionCardForm()
{
    cMessagesPollLocker lock;
    mSampleRateDriver.reset();
    for (auto& driver : mSrcBypassDrivers)
        driver.reset();
}

cSwitchWidget* cAESXLROptionCardForm::SrcBypassSwitch(int input) const
{
    switch (input) {
    case 0:
        return mUi->mSrcBypass1;
    case 1:
        return mUi->mSrcBypass2;
    case 2:
        return mUi->mSrcBypass3;
    default:
        return nullptr;
    }
}

cLabeledComponent* cAESXLROptionCardForm::SrcBypassComponent(int input) const
{
    return input >= 0 && input < kInputCount ? mSrcBypassComponents[size_t(input)] : nullptr;
}

cQtSignalSlotSwitchDriver* cAESXLROptionCardForm::SrcBypassDriver(int input) const
{
    return input >= 0 && input < kInputCount ? mSrcBypassDrivers[size_t(input)].get() : nullptr;
}

void cAESXLROptionCardForm::CreateAssignments(int portIndex, eOptionCardType type)
{
    if (!IsAESXLRType(type)) {
        DebugErrTrace(TRACE_HERE, "Invalid option card type");
        return;
    }
    const QByteArray cardPath = OptionCardObjectPath(portIndex, "Port B Plus AES Option Card, %02d");
    const eTouchScreenType screen = GetTouchScreenType();
    using tSlot = void (cAESXLROptionCardForm::*)(bool);
    using tUISlot = void (cAESXLROptionCardForm::*)(UBYTE);
    const tSlot netSlots[kInputCount] = {&cAESXLROptionCardForm::Src1BypassChangedFromNet,
                                         &cAESXLROptionCardForm::Src2BypassChangedFromNet,
                                         &cAESXLROptionCardForm::Src3BypassChangedFromNet};
    const tUISlot uiSlots[kInputCount] = {&cAESXLROptionCardForm::Src1BypassChangedFromUI,
                                          &cAESXLROptionCardForm::Src2BypassChangedFromUI,
                                          &cAESXLROptionCardForm::Src3BypassChangedFromUI};

    for (int input = InputsOfType(type) - 1; input >= 0; --input) {
        const QByteArray name =
            QString::asprintf("AES XLR Port %d In %d Src Bypass Switch", portIndex, input + 1).toLocal8Bit();
        auto& driver = mSrcBypassDrivers[size_t(input)];
        driver = std::make_unique<cQtSignalSlotSwitchDriver>(ApplyPrefix(screen, name.constData()).mName,
                                                             cQtSignalSlotSwitchDriver::kQmlReadSignalDivider, true);
        connect(driver.get(), qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this, netSlots[input],
                Qt::QueuedConnection);
        connect(SrcBypassSwitch(input), &cSwitchWidget::StateChangedSignal, this, uiSlots[input]);
        if (!cardPath.isEmpty())
            driver->Link(cardPath.constData(), UWORD(kSrcBypass1 + input), 0, 1, true);
    }

    const QByteArray name = QString::asprintf("AES XLR Port %d Sample Rate Switch", portIndex).toLocal8Bit();
    mSampleRateDriver = std::make_unique<cQtSignalSlotSwitchDriver>(
        ApplyPrefix(screen, name.constData()).mName, cQtSignalSlotSwitchDriver::kQmlReadSignalDivider, true);
    mSampleRateDriver->SetValue(RateValueOfIndex(mSampleRateList->CurrentIndex()));
    connect(mSampleRateDriver.get(), qOverload<int>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cAESXLROptionCardForm::SampleRateChangedFromNet, Qt::QueuedConnection);
    connect(mSampleRateList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cAESXLROptionCardForm::SampleRateChangedFromUI);
    if (!cardPath.isEmpty())
        mSampleRateDriver->Link(cardPath.constData(), kSampleRate, 0, 1, true);
}

void cAESXLROptionCardForm::SampleRateChangedFromUI(int Index)
{
    if (Index < 0 || Index >= kRateCount || !mSampleRateDriver)
        return;
    mSampleRateDriver->SetValue(RateValueOfIndex(Index));
}

void cAESXLROptionCardForm::SampleRateChangedFromNet(int Value)
{
    if (Value < 0 || Value >= kRateCount) {
        DebugErrTrace(TRACE_HERE, "Unknown sample rate received");
        return;
    }
    const int index = RateValueOfIndex(Value);
    if (mSampleRateList->CurrentIndex() != index)
        mSampleRateList->SetCurrentIndex(index);
}

void cAESXLROptionCardForm::SrcBypassChangedFromUI(int input, UBYTE state)
{
    if (cQtSignalSlotSwitchDriver* driver = SrcBypassDriver(input))
        driver->SetValue(int(state));
}

void cAESXLROptionCardForm::SrcBypassChangedFromNet(int input, bool value)
{
    if (cSwitchWidget* widget = SrcBypassSwitch(input))
        widget->SetState(value ? 1 : 0);
}

#include "moc_AESXLROptionCardForm.cpp"
