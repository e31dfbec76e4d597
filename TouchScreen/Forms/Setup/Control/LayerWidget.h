#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVQtGUIComponents/ChannelStrips/LayerWidgetBase.h"

#include <QList>
#include <QPointer>

class cChannelStripDropReceiver;
class cDragAndDropFramework;

// The places of one layer of one surface bank on the strip assignment form, in a row, showing the
// strips assigned there and following every assignment the bank switcher client applies.
class cLayerWidget : public cLayerWidgetBase, public cBankConfigurationChangeListener
{
    Q_OBJECT

public:
    // One place per strip of the bank, each registered with the framework given (none: not
    // registered).
    cLayerWidget(eBank bank, UBYTE layer, int stripWidth, cDragAndDropFramework* framework,
                 QWidget* parent = nullptr);
    ~cLayerWidget() override;

    eBank GetBank() const { return mBank; }
    UBYTE GetLayer() const { return mLayer; }
    cChannelStripDropReceiver* GetBankPlace(int strip) const;

    // May come from the syscall thread, with the surface's changes: shown on the GUI thread.
    void BankConfigurationChanged(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> events) override;

private:
    void BankConfigChanged(const cUIBankSwitcherManager::sUIStripAssignmentEvent& event);

    eBank mBank;
    UBYTE mLayer;
    QPointer<cUIBankSwitcherManager> mBanks;
    QPointer<cDragAndDropFramework> mFramework;
};
