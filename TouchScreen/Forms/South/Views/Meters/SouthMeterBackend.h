#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <QObject>
#include <QPointer>
#include <QSortFilterProxyModel>

#include <memory>

class cChannel;
class cSouthMeterDisplay;

// The place of a user bank's key that names no channel the mixer has: an empty gap one strip wide.
class cChannelSpacerObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsValid READ IsValid CONSTANT)
    Q_PROPERTY(float Width READ GetWidth CONSTANT)

public:
    explicit cChannelSpacerObject(float width = 1.0f)
        : mWidth(width)
    {
    }

    bool IsValid() const { return false; }
    float GetWidth() const { return mWidth; }

private:
    float mWidth;
};

// One strip of a south meter bank: the level meters of a channel (both legs of a stereo pair on
// one strip), its compressor and gate gain reduction with their in switches, or a spacer. The
// drivers are named after the view and the strip's place, so that several views coexist.
class cSouthMeterBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* unwrap READ unwrap CONSTANT)
    Q_PROPERTY(cQtSignalSlotMeterDriver* leftMeterBackend READ leftMeterBackend CONSTANT)
    Q_PROPERTY(cQtSignalSlotMeterDriver* rightMeterBackend READ rightMeterBackend CONSTANT)
    Q_PROPERTY(cQtSignalSlotMeterDriver* compGRMeterBackend READ compGRMeterBackend CONSTANT)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compInBackend READ compInBackend CONSTANT)
    Q_PROPERTY(cQtSignalSlotMeterDriver* gateGRMeterBackend READ gateGRMeterBackend CONSTANT)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* gateInBackend READ gateInBackend CONSTANT)
    Q_PROPERTY(bool hidden READ hidden NOTIFY hiddenChanged)

public:
    static constexpr GAIN kLevelBottom = -12288; // -48 dB
    static constexpr GAIN kGainReductionBottom = -6400; // -25 dB
    static constexpr UWORD kLevelParameter = 0x1001;
    static constexpr UWORD kGainReductionParameter = 0x1000;
    static constexpr UWORD kCompressorInParameter = 0x1007;
    static constexpr UWORD kGateInParameter = 0x1006;

    cSouthMeterBackend(cChannel* channel, int position, cSouthMeterDisplay* display);
    // Takes the spacer as its Qt child.
    cSouthMeterBackend(cChannelSpacerObject* spacer, QObject* parent);
    ~cSouthMeterBackend() override;

    void Link(UBYTE remove);
    void LinkLeftMeter(UBYTE remove);
    void LinkRightMeter(UBYTE remove);
    void LinkComp(UBYTE remove);
    void LinkGate(UBYTE remove);
    // The drivers' net objects go at once; the back end itself may be deleted later.
    void Unregister();

    QObject* unwrap() const { return mUnwrap; }
    cChannel* MeteredChannel() const { return mMeteredChannel; }
    cQtSignalSlotMeterDriver* leftMeterBackend() const { return mLeftMeter.get(); }
    cQtSignalSlotMeterDriver* rightMeterBackend() const { return mRightMeter.get(); }
    cQtSignalSlotMeterDriver* compGRMeterBackend() const { return mCompGRMeter; }
    cQtSignalSlotSwitchDriver* compInBackend() const { return mCompIn.get(); }
    cQtSignalSlotMeterDriver* gateGRMeterBackend() const { return mGateGRMeter; }
    cQtSignalSlotSwitchDriver* gateInBackend() const { return mGateIn.get(); }
    bool hidden() const;

Q_SIGNALS:
    void hiddenChanged(bool Hidden);

private:
    QPointer<QObject> mUnwrap;
    cChannel* mMeteredChannel = nullptr;
    cSouthMeterDisplay* mDisplay = nullptr;
    std::unique_ptr<cQtSignalSlotMeterDriver> mLeftMeter;
    std::unique_ptr<cQtSignalSlotMeterDriver> mRightMeter;
    cQtSignalSlotMeterDriver* mCompGRMeter = nullptr;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mCompIn;
    cQtSignalSlotMeterDriver* mGateGRMeter = nullptr;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mGateIn;
};

// Leaves out the strips of FX sends and returns that their unit keeps short; follows the strips'
// "hidden" role as it changes.
class cSouthFXProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    explicit cSouthFXProxy(QObject* parent = nullptr);

    int count() const { return rowCount(); }

Q_SIGNALS:
    void rowCountChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
