#pragma once

#include "Common/Qt/QmlModels/QQmlObjectListModel.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/MeterPoint.h"
#include "QRVCommon/Surface/SouthConfig/SouthConfigViews.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterBackend.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplayBase.h"

#include <QList>

class QTimer;

// A south meter view of one bank of channels (inputs, FX, mixes or a user bank): one strip per
// channel in a QML row, metered at the view's input and mix meter points. The strips are built
// again when the view's configuration, the mixer or input configuration, or its user bank change.
class cSouthMeterDisplay : public cSouthMeterDisplayBase
{
    Q_OBJECT
    Q_PROPERTY(cSouthFXProxy* Channels READ Channels CONSTANT)
    Q_PROPERTY(eMeterType InputMeterPoint READ GetInputMeterPoint WRITE setInputMeterPoint NOTIFY
                   InputMeterPointChanged)
    Q_PROPERTY(eMeterType MixMeterPoint READ GetMixMeterPoint WRITE setMixMeterPoint NOTIFY MixMeterPointChanged)

public:
    static constexpr const char* kSource = "qrc:/South/Views/Meters/SouthMeterBank.qml";
    // How long a rebuild waits, 1 ms at a time, for the system builder to finish its links; by
    // timer rather than asleep, as a sleep on the GUI thread would freeze the whole screen while
    // the links of a slow or lost unit are still waited for.
    static constexpr int kMostBuilderWaits = 2000;

    cSouthMeterDisplay(int viewIndex, const cSouthMeterConfigData* config, QWidget* parent);
    ~cSouthMeterDisplay() override;

    Q_INVOKABLE void BuildChannelObjectList(eSouthMeterBank Bank, eMeterType InputMeterPoint,
                                            eMeterType MixMeterPoint);
    void Reconfigure() override;
    bool ShowsPEQ() const override { return false; }

    cSouthFXProxy* Channels() const { return mFilter; }
    QQmlObjectListModel<cSouthMeterBackend>* Strips() const { return mStrips; }
    eMeterType GetInputMeterPoint() const { return mInputMeterPoint; }
    eMeterType GetMixMeterPoint() const { return mMixMeterPoint; }
    bool IsBuilding() const { return mBuilding; }

public Q_SLOTS:
    void CustomMeterBankChanged(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex);
    void InputConfigChanged();
    void MixerConfigChanged();
    void setInputMeterPoint(eMeterType Point);
    void setMixMeterPoint(eMeterType Point);

Q_SIGNALS:
    void InputMeterPointChanged(eMeterType Point);
    void MixMeterPointChanged(eMeterType Point);

private:
    void CreateChannelList(const QList<cChannel*>& channels, eMeterType inputPoint, eMeterType mixPoint);
    void CreateChannelList(const QList<QList<sChannelStripKey>>& groups, eMeterType inputPoint, eMeterType mixPoint);
    void PrepareChannelList(eMeterType inputPoint, eMeterType mixPoint);
    void ClearChannelList();
    // A rebuild waits while the system builder links: the old strips' objects must go first.
    void RebuildWhenTheBuilderIsIdle();

    bool mBuilding = true;
    QQmlObjectListModel<cSouthMeterBackend>* mStrips = nullptr;
    cSouthFXProxy* mFilter = nullptr;
    eMeterType mInputMeterPoint = MT_INPUT_POST_DELAY;
    eMeterType mMixMeterPoint = MT_MIX_POST_FADER;
    QTimer* mBuilderWait = nullptr;
    int mBuilderWaits = 0;
};
