#pragma once

#include "KVNet/Core/KVTypes.h"
#include "TouchScreen/Forms/Processing/ProcessingTabForm.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQTypeDriver.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQWidgetBase.h"

#include <QPointer>

#include <atomic>
#include <memory>

class cBindingTable;
class cLibraryForm;
class cChannel;
class cCPRHighlightWidget;
class cGraphicEQFreqResponseGraph;
class cGraphicEQWidget;
class cListSelectionWidget;
class cListenHighlightWidget;
class cPermissionBlockingWidget;
class cStereoReadyMeterDriverWrapper;
class cSwitchWidget;
struct Ui_cGraphicEQForm;

// The GEQ tab: the selected mix channel's 28-band graphic EQ as a response graph over the
// analyser, the band faders with the output meter, and the In switch, the GEQ type list and the
// fader flip switch. Everything is linked once to the surface's channel selector, which follows
// the selected channel; the faders take the skin of the channel's GEQ type, which reaches the
// form as its own net object's parameter.
class cGraphicEQForm : public cProcessingTabForm, public cGraphicEQTypeDriver
{
    Q_OBJECT

public:
    static constexpr UBYTE kBands = 28;

    explicit cGraphicEQForm(const cControlData& controlData, QWidget* parent = nullptr);
    ~cGraphicEQForm() override;

    // On the syscall thread: the faders restyle on the GUI thread, once for a burst of types, in
    // the last one's skin.
    void NewGEQType(eGEQType type) override;

    cGraphicEQWidget* GetFaderBlock() const { return mFaderBlock; }
    cGraphicEQFreqResponseGraph* GetResponseGraph() const;
    cSwitchWidget* GetInOutSwitch() const { return mInOutSwitch; }
    cSwitchWidget* GetFaderFlipSwitch() const { return mFaderFlipSwitch; }
    cListSelectionWidget* GetTypeList() const { return mTypeList; }
    cLibraryForm* GetLibrary() const { return mLibrary; }
    cStereoReadyMeterDriverWrapper* GetOutputMeterDriver() const { return mMeterDriver; }

public Q_SLOTS:
    void FillCurvesSwitchStateChanged(UBYTE State);

private Q_SLOTS:
    void ApplyGEQType();

protected:
    bool TakesChannel(const cChannel* channel) const override;
    void ChannelChanged(cChannel* previous) override;

private:
    void CreateUI();
    void CreateStaticAssignments();

    std::unique_ptr<Ui_cGraphicEQForm> mUi;
    cGraphicEQWidget* mFaderBlock = nullptr;
    cSwitchWidget* mInOutSwitch = nullptr;
    cSwitchWidget* mFaderFlipSwitch = nullptr;
    cListSelectionWidget* mTypeList = nullptr;
    cStereoReadyMeterDriverWrapper* mMeterDriver = nullptr;
    cLibraryForm* mLibrary = nullptr;
    // The type to show and whether its restyle is queued: only these cross from the syscall thread.
    std::atomic<int> mPendingType{0};
    std::atomic<bool> mRestyleQueued{false};
};
