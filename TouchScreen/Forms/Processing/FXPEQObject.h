#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"

#include <QByteArray>

#include <array>
#include <memory>

class cBindingTable;
class cChannel;
class cCPRHighlightWidget;
class cEQTypeSwitchDriverWrapper;
class cFormBase;
class cEQUserControlVisibilityManager;
class cParametricWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchWidget;
class cUserControlVisibilityDriver;
class cValueWidget;

// The four-band parametric EQ on the return of one FX unit: band boxes or the response graph,
// the EQ in/out switch and the levels before and after the EQ, every control linked to the
// rack's EQ intermediate of that return. The owner places it (700 x 256 design pixels), shows it
// on its PEQ switch and calls Show. Its widgets and drivers take the owning form's screen.
class cFXPEQObject : public cColouredWidget, public cControlData
{
    Q_OBJECT

public:
    static constexpr UBYTE kNoUnit = 255;
    static constexpr int kBands = 4;

    // For an owner that moves the panel between units: unlinked until the first SetFXUnit; the
    // drivers are named after the prefix.
    cFXPEQObject(cFormBase* parentForm, const char* prefix);
    // Fixed to one unit, linked at once.
    cFXPEQObject(cFormBase* parentForm, UBYTE number);
    ~cFXPEQObject() override;

    // Removes every link and makes them again for that unit's return, the same unit too. A
    // number outside the sixteen units traces and changes nothing.
    void SetFXUnit(UBYTE number);
    // The unit linked, or kNoUnit.
    UBYTE GetFXUnit() const { return mFXUnit; }
    bool IsLinked() const { return mFXUnit != kNoUnit; }
    // The rack object the controls are linked to; empty while unlinked.
    QByteArray GetEQPath() const;
    void Show();
    void Hide();

    bool IsGraphView() const;
    cSwitchWidget* GetGraphSwitch() const { return mGraphSwitch; }
    cSwitchWidget* GetInOutSwitch() const { return mInOutSwitch; }
    cParametricWidget* GetGraph() const { return mGraph; }
    cChannel* GetFXReturnChannel() const { return mFXReturnChannel; }
    cValueWidget* GetFrequencyBox(int band) const;
    cValueWidget* GetWidthBox(int band) const;
    cValueWidget* GetGainBox(int band) const;
    cStyledPanel* GetBandPanel(int band) const;

public Q_SLOTS:
    void GraphModeSwitchChanged();

private:
    struct sBand
    {
        cStyledPanel* mPanel = nullptr;
        cValueWidget* mFrequency = nullptr;
        cValueWidget* mWidth = nullptr;
        cValueWidget* mGain = nullptr;
        cCPRHighlightWidget* mGainHighlight = nullptr;
    };

    void Build();
    void CreateUI();
    void CreateTypeDrivers();
    void CreateBindings();
    // Makes every link to the unit's return EQ and meters (0), or removes them (255).
    void CreateAssignments(UBYTE remove);
    void DisconnectValueBoxes();
    void ApplyView();
    QByteArray DriverName(const char* format, int band = 0) const;

    cFormBase* const mParentForm;
    // The links go before the widgets their drivers serve: members die before the widget tree.
    std::unique_ptr<cBindingTable> mBindings;
    UBYTE mFXUnit = kNoUnit;
    QByteArray mStem;
    cChannel* mFXReturnChannel = nullptr;
    cStyledPanel* mBackground = nullptr;
    cSwitchWidget* mGraphSwitch = nullptr;
    cSwitchWidget* mInOutSwitch = nullptr;
    cParametricWidget* mGraph = nullptr;
    cStereoReadyMeterContainer* mInMeter = nullptr;
    cStereoReadyMeterContainer* mOutMeter = nullptr;
    cStereoReadyMeterDriverWrapper* mInMeterDriver = nullptr;
    cStereoReadyMeterDriverWrapper* mOutMeterDriver = nullptr;
    std::array<sBand, kBands> mBands{};
    cStyledPanel* mLFShelfPanel = nullptr;
    cStyledPanel* mHFShelfPanel = nullptr;
    cSwitchWidget* mLFShelfSwitch = nullptr;
    cSwitchWidget* mHFShelfSwitch = nullptr;
    std::array<cEQTypeSwitchDriverWrapper*, 2> mTypeDrivers{};
    std::array<cEQUserControlVisibilityManager*, 2> mVisibilityManagers{};
    std::array<cUserControlVisibilityDriver*, 2> mVisibilityDrivers{};
    std::array<cCPRHighlightWidget*, 6> mHighlights{};
};
