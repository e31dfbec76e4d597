#pragma once

#include "Common/Qt/QmlModels/QQmlObjectListModel.h"
#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlStrip.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <QObject>

class cSurfaceQmlBackEnd;

// One fader bank of the on-screen surface: its strips, the six layer keys A to F beside them
// and the six layer peak lamps, all linked to the surface model.
class cSurfaceQmlBank : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModel<cSurfaceQmlStrip>* channelStripList READ channelStripList NOTIFY
                   channelStripListChanged)
    Q_PROPERTY(QQmlObjectListModel<cQtSignalSlotSwitchDriver>* layerSwitchDrivers READ layerSwitchDrivers NOTIFY
                   layerSwitchDriversChanged)
    Q_PROPERTY(QQmlObjectListModel<cQtSignalSlotSwitchDriver>* peakLEDDrivers READ peakLEDDrivers NOTIFY
                   peakLEDDriversChanged)
    Q_PROPERTY(int bankNumber READ GetBankNumber CONSTANT)

public:
    static constexpr int kNumberOfLayers = 6;

    // Takes the bank's strip count and the offset of its first strip on the surface from the
    // back end's surface hardware; a null back end gives no strips.
    cSurfaceQmlBank(eBank bank, cSurfaceQmlBackEnd* backEnd, QObject* parent = nullptr);
    // Deletes the strips and drivers under the messages-poll lock.
    ~cSurfaceQmlBank() override;

    eBank GetBank() const { return mBank; }
    int GetBankNumber() const { return mBankNumber; }
    QQmlObjectListModel<cSurfaceQmlStrip>* channelStripList() const { return mStrips; }
    QQmlObjectListModel<cQtSignalSlotSwitchDriver>* layerSwitchDrivers() const { return mLayerSwitches; }
    QQmlObjectListModel<cQtSignalSlotSwitchDriver>* peakLEDDrivers() const { return mPeakLEDs; }

    // The first layer whose key reads on, 0 to 5, or -1.
    int GetCurrentLayerIndex() const;
    int GetCurrentLayer() const { return mCurrentLayer; }

    // Presses the layer key before (Up) or after the lit one, wrapping; nothing while none is lit.
    Q_INVOKABLE void changeCurrentLayerToNext(bool Up);

    // Gives every strip the channel the bank switcher shows on it for the current layer, or the
    // spilled channel while the bank is spilt; refused with "Size mismatch" when the bank switcher
    // gives another number of strips.
    void UpdateChannelStripListContents();

public Q_SLOTS:
    void BankSwitcherLayerChange(eBank Bank, UBYTE Layer);
    void BankSpillConfigurationChangedSlot(eBank Bank);
    void VisibleChannelStripsAssignmentsChanged();

Q_SIGNALS:
    void channelStripListChanged();
    void layerSwitchDriversChanged();
    void peakLEDDriversChanged();

private:
    cSurfaceQmlBackEnd* mBackEnd;
    eBank mBank;
    int mBankNumber;
    int mCurrentLayer = 0;
    QQmlObjectListModel<cSurfaceQmlStrip>* mStrips;
    QQmlObjectListModel<cQtSignalSlotSwitchDriver>* mLayerSwitches;
    QQmlObjectListModel<cQtSignalSlotSwitchDriver>* mPeakLEDs;
};
