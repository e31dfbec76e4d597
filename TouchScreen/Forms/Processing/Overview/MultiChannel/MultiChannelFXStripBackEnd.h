#pragma once

#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelStripBackEnd.h"

#include <QByteArray>
#include <QPointer>

#include <vector>

class cFXUnit;

// The live picture behind one FX strip of the bank overview (an FX send, mono or stereo, or an FX
// return): the type of the FX unit behind it, an FX return's EQ curve, the pan as the surface
// sends to the current mix, and the channel meters. The drivers the strip's QML hands it are
// named after the strip's index and linked one way from the unit's and the surface's objects.
class cMultiChannelFXStripBackEnd : public cMultiChannelStripBackEnd
{
    Q_OBJECT
    Q_PROPERTY(cChannel* fxChannel READ fxChannel WRITE setFxChannel NOTIFY fxChannelChanged)
    Q_PROPERTY(int fxUnitType READ fxUnitType NOTIFY fxUnitTypeChanged)
    Q_PROPERTY(cPEQQmlDriverWrapper* peqGraphDriverWrapper READ peqGraphDriverWrapper WRITE setPeqGraphDriverWrapper
                   NOTIFY peqGraphDriverWrapperChanged)
    Q_PROPERTY(ePanType panType READ panType NOTIFY panTypeChanged)

public:
    enum ePanType : int {
        NoPan = 0,
        MainPan = 1,
        StereoAuxPan = 2,
        InputPan = 3,
        FXReturnPan = 4,
        GroupPan = 5,
        StereoFXPan = 6,
        StereoMatrixPan = 7
    };
    Q_ENUM(ePanType)
    enum eGroup : int { GROUP_EQ, GROUP_PAN, GROUP_CHANNEL_METER_LEFT, GROUP_CHANNEL_METER_RIGHT, GROUP_COUNT };
    enum eDriver : int { DRIVER_PEQ = COMMON_DRIVERS };

    explicit cMultiChannelFXStripBackEnd(QObject* parent = nullptr);
    // Its links go with it: a show recall makes the strips again.
    ~cMultiChannelFXStripBackEnd() override;

    cChannel* fxChannel() const { return mChannel; }
    void setFxChannel(cChannel* channel);
    void setStripIndex(int index) override;
    int fxUnitType() const { return mFXUnitType; }
    cPEQQmlDriverWrapper* peqGraphDriverWrapper() const { return Driver<cPEQQmlDriverWrapper>(DRIVER_PEQ); }
    void setPeqGraphDriverWrapper(cPEQQmlDriverWrapper* wrapper);
    ePanType panType() const { return mPanType; }

    // The pan an FX strip of this type shows while the surface sends to a mix of that type.
    static ePanType PanTypeFor(eChannelStripType strip, eChannelStripType currentMix);
    // The links of the pan and meter groups, as made.
    const std::vector<sParameterLinkingCommand>& GetLinks(eGroup group) const { return Links(group); }
    // The EQ object the curve is linked from, empty while it is not.
    const QByteArray& GetEQSource() const { return mEQSource; }

public Q_SLOTS:
    void MixerConfigurationChanged();
    void InputConfigurationChanged();
    void EFXUnitTypeChanged(cFXUnit* FXUnit);
    void UpdatePanVisibility();

Q_SIGNALS:
    void fxChannelChanged();
    void fxUnitTypeChanged();
    void peqGraphDriverWrapperChanged();
    void panTypeChanged();

private:
    bool IsFXChannel() const;
    bool HasValidChannel() const;
    void UpdateFXUnitType();
    void DisconnectFXUnit();
    bool CanLink() const override { return IsFXChannel(); }
    void MakeGroupLinks(int group) override;
    void RemoveGroup(int group) override;
    void LinkEQ(UBYTE remove);

    int mFXUnitType = 0;
    ePanType mPanType = NoPan;
    int mFXUnitNumber = -1;
    QPointer<cFXUnit> mFXUnit;
    // What the EQ curve was linked from and with how many bands, to take the links away again.
    QByteArray mEQSource;
    int mEQBands = 0;
};
