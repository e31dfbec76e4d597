#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/OptionCard.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QWidget>

#include <array>
#include <memory>

class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cQtSignalSlotSwitchDriver;
class cSwitchWidget;
class cTextDisplay;
struct Ui_cAESXLROptionCardForm;

// The settings of an AES/XLR card: its output sample rate and, for each AES input the card has,
// whether that input's sample rate converter is bypassed. The controls follow the card object of
// the port both ways; the card type fixes which inputs are shown.
class cAESXLROptionCardForm : public QWidget, public cControlData
{
    Q_OBJECT

public:
    static constexpr UWORD kSampleRate = 0x1000;
    static constexpr UWORD kSrcBypass1 = 0x1001;
    static constexpr int kInputCount = 3;

    cAESXLROptionCardForm(int portIndex, cOptionCard* card, cFormBase* parentForm, QWidget* parent);
    ~cAESXLROptionCardForm() override;

    const Ui_cAESXLROptionCardForm& Ui() const { return *mUi; }
    cListSelectionWidget* SampleRateList() const { return mSampleRateList; }
    cTextDisplay* SrcBypassHeading() const { return mSrcBypassHeading; }
    // The labelled switch of input 0 to 2, or null.
    cLabeledComponent* SrcBypassComponent(int input) const;
    cQtSignalSlotSwitchDriver* SampleRateDriver() const { return mSampleRateDriver.get(); }
    cQtSignalSlotSwitchDriver* SrcBypassDriver(int input) const;

public Q_SLOTS:
    void SampleRateChangedFromUI(int Index);
    void SampleRateChangedFromNet(int Value);
    void Src1BypassChangedFromUI(UBYTE State) { SrcBypassChangedFromUI(0, State); }
    void Src1BypassChangedFromNet(bool Value) { SrcBypassChangedFromNet(0, Value); }
    void Src2BypassChangedFromUI(UBYTE State) { SrcBypassChangedFromUI(1, State); }
    void Src2BypassChangedFromNet(bool Value) { SrcBypassChangedFromNet(1, Value); }
    void Src3BypassChangedFromUI(UBYTE State) { SrcBypassChangedFromUI(2, State); }
    void Src3BypassChangedFromNet(bool Value) { SrcBypassChangedFromNet(2, Value); }

private:
    void CreateAssignments(int portIndex, eOptionCardType type);
    void SrcBypassChangedFromUI(int input, UBYTE state);
    void SrcBypassChangedFromNet(int input, bool value);
    cSwitchWidget* SrcBypassSwitch(int input) const;

    std::unique_ptr<Ui_cAESXLROptionCardForm> mUi;
    cListSelectionWidget* mSampleRateList = nullptr;
    cTextDisplay* mSrcBypassHeading = nullptr;
    std::array<cLabeledComponent*, kInputCount> mSrcBypassComponents{};
    std::unique_ptr<cQtSignalSlotSwitchDriver> mSampleRateDriver;
    std::array<std::unique_ptr<cQtSignalSlotSwitchDriver>, kInputCount> mSrcBypassDrivers;
};

struct Ui_cAESXLROptionCardForm
{
    cLabeledComponent* mSampleRateComponent = nullptr;
    QWidget* mSrcBypassLabel = nullptr;
    cSwitchWidget* mSrcBypass1 = nullptr;
    cSwitchWidget* mSrcBypass2 = nullptr;
    cSwitchWidget* mSrcBypass3 = nullptr;

    void setupUi(QWidget* form);
};
