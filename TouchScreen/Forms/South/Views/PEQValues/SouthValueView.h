#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Forms/South/Views/PEQValues/SouthBandPanel.h"
#include "TouchScreen/Forms/South/SouthConfigurable.h"
#include "TouchScreen/Forms/South/Views/PEQValues/SouthPEQBands.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class cBindingTable;
class cCPRHighlightWidget;
class cChannel;
class cCustomValueWidget;
class cLabeledComponent;
class cListenHighlightWidget;
class cSwitchWidget;

// A band's width, frequency and gain as numbers, following the surface's channel selector.
class cSouthValueDisplay : public QWidget, public cControlData
{
    Q_OBJECT

public:
    cSouthValueDisplay(const cControlData& controlData, QWidget* parent);
    ~cSouthValueDisplay() override;

    // name: the panel's graph name, which names the read-outs' drivers.
    void Init(const QByteArray& name);
    void Link(const QByteArray& source, int band);
    void UpdateEQType(int type);

    cCustomValueWidget* Width() const { return mWidth; }
    cCustomValueWidget* Frequency() const { return mFrequency; }
    cCustomValueWidget* Gain() const { return mGain; }
    cLabeledComponent* WidthLabel() const { return mWidthLabel; }
    cLabeledComponent* GainLabel() const { return mGainLabel; }
    const cBindingTable* Bindings() const { return mBindings.get(); }

private:
    QByteArray mName;
    cStyledPanel* mBasePanel = nullptr;
    cLabeledComponent* mWidthLabel = nullptr;
    cLabeledComponent* mFreqLabel = nullptr;
    cLabeledComponent* mGainLabel = nullptr;
    cCustomValueWidget* mWidth = nullptr;
    cCustomValueWidget* mFrequency = nullptr;
    cCustomValueWidget* mGain = nullptr;
    std::unique_ptr<cBindingTable> mBindings;
};

// One band of the values view: its title, its band-type switch and its value display.
class cSouthValuePanel : public cSouthBandPanel
{
    Q_OBJECT

public:
    cSouthValuePanel(const cControlData& controlData, QWidget* parent);
    ~cSouthValuePanel() override;

    void Init(int viewNumber, int mode, const QString& title);
    void CreateBandAssignments(int band, const QByteArray& source);

    cSouthValueDisplay* ValueDisplay() const { return mValueDisplay; }

private:
    void ShowBandType(int type) override;

    cSouthValueDisplay* mValueDisplay = nullptr;
};

// The south view of the selected channel's PEQ as numbers: four band panels, hidden while the
// selected channel has no PEQ.
class cSouthValueView : public cSquishableWidget, public cSouthConfigurable
{
    Q_OBJECT

public:
    cSouthValueView(int viewNumber, const cSouthConfigDataBase& config, const cControlData& controlData,
                    QWidget* parent);
    ~cSouthValueView() override;

    // The values view has no settings.
    void Reconfigure() override {}
    bool ShowsPEQ() const override { return true; }

    int ViewNumber() const { return mViewNumber; }
    cSouthValuePanel* Panel(int band) const { return mPanels[size_t(band)]; }

public Q_SLOTS:
    void ChangeChannel(cChannel* Channel);

private:
    void CreateUI(const cControlData& controlData);

    const int mViewNumber;
    cStyledPanel* mSouthPanel = nullptr;
    std::array<cSouthValuePanel*, SouthPEQBands::kBands> mPanels{};
    cCPRHighlightWidget* mPEQHighlight = nullptr;
    cCPRHighlightWidget* mFXPEQHighlight = nullptr;
    cListenHighlightWidget* mListenHighlight = nullptr;
};

// The copy/paste/reset and listen frames every south PEQ view lays over itself.
struct sSouthPEQHighlights
{
    cCPRHighlightWidget* mPEQ = nullptr;
    cCPRHighlightWidget* mFXPEQ = nullptr;
    cListenHighlightWidget* mListen = nullptr;
};
sSouthPEQHighlights CreateSouthPEQHighlights(QWidget* view);
