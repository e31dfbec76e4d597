#pragma once

#include "KVNet/Core/KVTypes.h"
#include "TouchScreen/Forms/Processing/ProcessingTabForm.h"

#include <QByteArray>
#include <QPointer>

#include <array>
#include <memory>
#include <vector>

class cBindingTable;
class cLibraryForm;
class cCPRHighlightWidget;
class cChannel;
class cEQTypeSwitchDriverWrapper;
class cEQUserControlVisibilityManager;
class cFormContextMenu;
class cListenHighlightWidget;
class cPEQOptionsForm;
class cParametricWidget;
class cPermissionBlockingWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchWidget;
class cUserControlVisibilityDriver;
class cValueWidget;
struct Ui_cParametricForm;

// The PEQ tab: the selected channel's four-band parametric EQ as a graph with an output meter,
// and per band a frequency, width and gain box, with type switches on the edge bands. Every
// control is linked once to the surface's channel selector, which carries the selected channel's
// EQ; the form itself follows the channel only for what the selector cannot carry: the graph's
// filter bands, the meter source, the help sub-tag and the permission. In FX-unit mode the same
// form edits the EQ of the FX unit feeding the selected FX return: no setup menu, no filters.
class cParametricForm : public cProcessingTabForm
{
    Q_OBJECT

public:
    enum eBand : UBYTE
    {
        BAND_LF = 0,
        BAND_LM = 1,
        BAND_HM = 2,
        BAND_HF = 3,
        kBands = 4,
    };

    struct sBandWidgets
    {
        cValueWidget* mFrequency = nullptr;
        cValueWidget* mWidth = nullptr;
        cValueWidget* mGain = nullptr;
        cSwitchWidget* mBypass = nullptr;
        cCPRHighlightWidget* mGainHighlight = nullptr;
    };

    cParametricForm(const cControlData& controlData, bool fxUnitMode, QWidget* parent = nullptr);
    ~cParametricForm() override;

    bool IsFXUnitMode() const { return mFXUnitMode; }
    bool IsFXReturnForm() const { return mFXUnitMode; }
    cParametricWidget* GetGraph() const { return mGraph; }
    cSwitchWidget* GetInOutSwitch() const { return mInOutSwitch; }
    cSwitchWidget* GetBandTypeSwitch(eBand band) const;
    const sBandWidgets& GetBand(eBand band) const { return mBands[band < kBands ? band : 0]; }
    cStereoReadyMeterDriverWrapper* GetMeterDriver() const { return mMeterDriver; }
    cPEQOptionsForm* GetOptionsForm() const { return mOptionsForm; }
    cLibraryForm* GetLibrary() const { return mLibrary; }
    QSize GetSetupPopupSize() const { return QSize(mPopupWidth, mPopupHeight); }

    // The prefixed net-object name of one of the form's drivers, from its name format ("%s PEQ
    // In Out Switch", "%s PEQ %s Gain TFT Edit Box" with a band's short name).
    QByteArray DriverName(const char* format, eBand band = BAND_LF) const;
    static const char* BandName(eBand band);

Q_SIGNALS:
    void RequestPEQGraphBandSelection(UBYTE Band);

public Q_SLOTS:
    // Selects on the graph the band of the value box that has just taken the external control.
    void GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl);

protected:
    bool TakesChannel(const cChannel* channel) const override;
    void ChannelChanged(cChannel* previous) override;

private:
    void CreateUI();
    void CreateSetupMenuPopup();
    void CreateStaticAssignments();
    void CreateBandTypeDrivers(eBand band);

    std::unique_ptr<Ui_cParametricForm> mUi;
    const bool mFXUnitMode;
    cParametricWidget* mGraph = nullptr;
    cSwitchWidget* mInOutSwitch = nullptr;
    std::array<sBandWidgets, kBands> mBands;
    // LF and HF only: index 0 the LF band, 1 the HF band.
    std::array<cEQTypeSwitchDriverWrapper*, 2> mTypeDrivers{};
    std::array<cEQUserControlVisibilityManager*, 2> mVisibilityManagers{};
    std::array<cUserControlVisibilityDriver*, 2> mVisibilityDrivers{};
    cStereoReadyMeterDriverWrapper* mMeterDriver = nullptr;
    cPEQOptionsForm* mOptionsForm = nullptr;
    UWORD mPopupWidth;
    UWORD mPopupHeight;
    cLibraryForm* mLibrary = nullptr;
};
