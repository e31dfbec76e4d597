#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQWidgetBase.h"

#include <QPointer>

#include <atomic>
#include <memory>

class cBindingTable;
class cLibraryForm;
class cChannel;
class cCPRHighlightWidget;
class cGraphicEQFreqResponseGraph;
class cGraphicEQTypeDriver;
class cGraphicEQWidget;
class cListSelectionWidget;
class cListenHighlightWidget;
class cNetObject;
class cPermissionBlockingWidget;
class cStereoReadyMeterDriverWrapper;
class cSwitchWidget;

// The GEQ tab: the selected mix channel's 28-band graphic EQ as a response graph over the
// analyser, the band faders with the output meter, and the In switch, the GEQ type list and the
// fader flip switch. Everything is linked once to the surface's channel selector, which follows
// the selected channel; the faders take the skin of the channel's GEQ type.
class cGraphicEQForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr UBYTE kBands = 28;

    explicit cGraphicEQForm(const cControlData& controlData, QWidget* parent = nullptr);
    ~cGraphicEQForm() override;

    // From the type driver, on the syscall thread: the faders restyle on the GUI thread, once for
    // a burst of types, in the last one's skin.
    void NewGEQType(eGEQType type);

    void UpdatePermissionsBlocks();
    void UpdateTFTConnectedControls();

    cChannel* GetChannel() const { return mChannel; }
    cGraphicEQWidget* GetFaderBlock() const { return mFaderBlock; }
    cGraphicEQFreqResponseGraph* GetResponseGraph() const;
    cSwitchWidget* GetInOutSwitch() const { return mInOutSwitch; }
    cSwitchWidget* GetFaderFlipSwitch() const { return mFaderFlipSwitch; }
    cListSelectionWidget* GetTypeList() const { return mTypeList; }
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }
    cNetObject* GetTypeDriver() const;
    const cBindingTable* GetBindings() const { return mBindings.get(); }
    cLibraryForm* GetLibrary() const { return mLibrary; }

public Q_SLOTS:
    void ChangeChannel(cChannel* Channel);
    void FillCurvesSwitchStateChanged(UBYTE State);

private Q_SLOTS:
    void ApplyGEQType();

private:
    struct sUi;
    class cTypeDriver;

    void CreateUI();
    void CreateStaticAssignments();
    void CreatePermissionsBlocks();

    std::unique_ptr<sUi> mUi;
    QPointer<cChannel> mChannel;
    cGraphicEQWidget* mFaderBlock = nullptr;
    cSwitchWidget* mInOutSwitch = nullptr;
    cSwitchWidget* mFaderFlipSwitch = nullptr;
    cListSelectionWidget* mTypeList = nullptr;
    cStereoReadyMeterDriverWrapper* mMeterDriver = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
    cCPRHighlightWidget* mHighlight = nullptr;
    cListenHighlightWidget* mListenHighlight = nullptr;
    cLibraryForm* mLibrary = nullptr;
    std::unique_ptr<cBindingTable> mBindings;
    // The type to show and whether its restyle is queued: only these cross from the syscall thread.
    std::atomic<int> mPendingType{0};
    std::atomic<bool> mRestyleQueued{false};
    // Made last and deleted first, under the messages-poll lock: it calls into the fader block.
    std::unique_ptr<cTypeDriver> mTypeDriver;
};
