#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Forms/South/Views/PEQValues/SouthBandPanel.h"
#include "TouchScreen/Forms/South/SouthConfigurable.h"
#include "TouchScreen/Forms/South/Views/PEQValues/SouthPEQBands.h"

#include <QByteArray>

#include <array>
#include <memory>

class cChannel;
class cCompactValueWidget;
class cQtSignalSlotSwitchDriver;
class cSinglePEQWidget;
class cSwitchWidget;
class cTextDisplay;
class cBindingTable;

// One band of the separate graphs view: its title, band-type switch, width and its own graph,
// drawn on the band's frequency scale or across the full range.
class cSouthPEQPanel : public cSouthBandPanel
{
    Q_OBJECT

public:
    struct sScale
    {
        UWORD mLowest;
        UWORD mHighest;
    };
    static constexpr sScale kBandScales[SouthPEQBands::kBands] = {
        {10699, 26007}, {14420, 36707}, {32098, 54709}, {41314, 56622}};
    static constexpr sScale kFullRange = {SouthPEQBands::kLowestFrequency, SouthPEQBands::kHighestFrequency};

    cSouthPEQPanel(const cControlData& controlData, QWidget* parent);
    ~cSouthPEQPanel() override;

    void Init(int viewNumber, int mode, const QString& title);
    void CreateBandAssignments(int band, const QByteArray& source, const QByteArray& graph);
    void SwitchToFullRange(bool fullRange);
    void SetShowValuesWhenChangingChannel(bool show);

    sScale Scale() const { return mScale; }
    cSinglePEQWidget* Graph() const { return mPEQGraph; }
    cTextDisplay* WidthLabel() const { return mWidthLabel; }
    cCompactValueWidget* WidthValue() const { return mWidthValue; }
    const cBindingTable* Bindings() const { return mBindings.get(); }

private:
    void ShowBandType(int type) override;

    sScale mScale = kFullRange;
    cTextDisplay* mWidthLabel = nullptr;
    cCompactValueWidget* mWidthValue = nullptr;
    cSinglePEQWidget* mPEQGraph = nullptr;
    std::unique_ptr<cBindingTable> mBindings;
};

// The south view of the selected channel's PEQ as four one-band graphs. Inputs and FX returns
// follow the rack's input PEQ attributes for full-range graphs, mixes the mix attributes.
class cSouthPEQView : public cSquishableWidget, public cSouthConfigurable
{
    Q_OBJECT

public:
    static constexpr UWORD kFullRangeParameter = 0x1000;

    cSouthPEQView(int viewNumber, const cSouthConfigDataBase& config, const cControlData& controlData, QWidget* parent);
    ~cSouthPEQView() override;

    void Reconfigure() override;
    bool ShowsPEQ() const override { return true; }

    cSouthPEQPanel* Panel(int band) const { return mPanels[size_t(band)]; }

public Q_SLOTS:
    void ChangeChannel(cChannel* Channel);
    void SetInputFullRange(bool FullRange);
    void SetMixFullRange(bool FullRange);
    void SwitchToFullRange(bool FullRange);

private:
    void CreateUI();
    cChannel* SelectedChannel() const;

    const int mViewNumber;
    cStyledPanel* mSouthPanel = nullptr;
    std::array<cSouthPEQPanel*, SouthPEQBands::kBands> mPanels{};
    std::unique_ptr<cQtSignalSlotSwitchDriver> mInputFullRange;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mMixFullRange;
};
