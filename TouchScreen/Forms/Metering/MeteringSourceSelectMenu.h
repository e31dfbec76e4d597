#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/NetObject.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <atomic>
#include <memory>

class cBindingTable;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;

// Where in the channel processing the whole system meters its inputs and its mixes: the content
// of the input and mix meter pages' setup menus. Both choices are shown; only the one of the
// menu's own kind can be changed. The choice lives in the rack's "Global Metering Sources",
// linked both ways to this menu's parameters 0x1000 (inputs) and 0x1001 (mixes), so both menus
// and every meter that follows the sources stay in step.
class cMeteringSourceSelectMenu : public cFormBase, public cNetObject
{
    Q_OBJECT

public:
    enum eChannelType : int
    {
        INPUT_CHANNELS = 0,
        MIX_CHANNELS = 1,
    };
    static constexpr UWORD kInputSourceParam = 0x1000;
    static constexpr UWORD kMixSourceParam = 0x1001;
    static constexpr const char* kRackObject = "Global Metering Sources";
    static constexpr int kInputPointCount = 4;
    static constexpr int kMixPointCount = 6;

    cMeteringSourceSelectMenu(eChannelType type, const cControlData& controlData, QWidget* parent);
    ~cMeteringSourceSelectMenu() override;

    // Queues the two links with that remove flag; the constructor has made them already.
    void Link(UBYTE remove);

    void EntrypointMessage(cKVNetMessage& message) override;

    eChannelType GetChannelType() const { return mType; }
    cListSelectionWidget* GetInputSelector() const { return mInputSources; }
    cListSelectionWidget* GetMixSelector() const { return mMixSources; }
    // The list's row of a source point, -1 for a point it does not hold.
    static int InputRowOf(int meterType);
    static int MixRowOf(int meterType);

public Q_SLOTS:
    void InputSourcePointComboChanged(int ComboIndex);
    void MixSourcePointComboChanged(int ComboIndex);

private Q_SLOTS:
    // GUI thread, queued from the syscall thread.
    void ShowInputPoint(int MeterType);
    void ShowMixPoint(int MeterType);

private:
    void Send(UWORD parameter, UBYTE point);
    cListSelectionWidget* MakeSelector(cLabeledComponent* field, const char* name);

    const eChannelType mType;
    cLabeledComponent* mInputSourcesCombo = nullptr;
    cLabeledComponent* mMixSourcesCombo = nullptr;
    cListSelectionWidget* mInputSources = nullptr;
    cListSelectionWidget* mMixSources = nullptr;
    std::unique_ptr<cBindingTable> mListDriver;
    std::atomic<int> mLastInputPoint{0};
};
