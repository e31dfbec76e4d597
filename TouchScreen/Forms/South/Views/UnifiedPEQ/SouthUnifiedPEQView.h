#pragma once

#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Forms/South/SouthConfigurable.h"
#include "TouchScreen/Forms/South/Views/PEQValues/SouthPEQBands.h"

#include <QByteArray>

#include <array>

class cChannel;
class cLabelledPEQWidget;
class cSwitchWidget;

// The south view of the selected channel's PEQ as one four-band graph across the panel, with a
// small panel per band beneath it showing the band's type. Display only.
class cSouthUnifiedPEQView : public cSquishableWidget, public cSouthConfigurable
{
    Q_OBJECT

public:
    cSouthUnifiedPEQView(int viewNumber, const cSouthConfigDataBase& config, QWidget* parent);
    ~cSouthUnifiedPEQView() override;

    void Reconfigure() override;
    bool ShowsPEQ() const override { return true; }
    void CreateMultiBandAssignments(int band, const QByteArray& source, const QByteArray& graph, UBYTE remove);

    cLabelledPEQWidget* FullRangePEQ() const { return mFullRangePEQ; }
    cStyledPanel* Panel(int band) const { return mPanels[size_t(band)]; }
    cSwitchWidget* BandTypeSwitch(int band) const { return mSwitches[size_t(band)]; }

public Q_SLOTS:
    void ChangeChannel(cChannel* Channel);

private:
    void CreateUI();

    const int mViewNumber;
    cStyledPanel* mSouthPanel = nullptr;
    cLabelledPEQWidget* mFullRangePEQ = nullptr;
    std::array<cStyledPanel*, SouthPEQBands::kBands> mPanels{};
    std::array<cSwitchWidget*, SouthPEQBands::kBands> mSwitches{};
    std::array<SouthPEQBands::sBandTypeSwitch, SouthPEQBands::kBands> mTypeSwitches{};
};
