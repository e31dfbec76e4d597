#pragma once

#include "QRVCommon/MeterPoint.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/Metering/MeteringSourcesSlaveQObject.h"

#include <QPointer>
#include <QString>

class QSpacerItem;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;

// A channel strip with live meters above its label: the main level meter (mono, or left and
// right) and, for channels with dynamics, a compressor gain-reduction meter and a gate
// gain-reduction square beside it. The main meter follows the global metering source when one is
// given; the gain-reduction meters take their level from the metering repeater and are switched
// on and off by the processing block's state. The meter screens build rows of them. GUI thread.
class cChannelStripWithMeters : public cChannelStripWidget, public cControlData
{
    Q_OBJECT

public:
    static constexpr UWORD kCompressorState = 0x1007;
    static constexpr UWORD kGateState = 0x1006;
    static constexpr UWORD kMeterDisplayState = 0x1006;

    cChannelStripWithMeters(cChannel* channel, const QString& namePrefix, const cControlData& controlData,
                            cMeteringSourcesSlaveQObject* sources, const sChannelStripWidgetStyle& style,
                            int mainMeterWidth, QWidget* parent = nullptr);
    cChannelStripWithMeters(sChannelStripKey key, const QString& namePrefix, const cControlData& controlData,
                            cMeteringSourcesSlaveQObject* sources, const sChannelStripWidgetStyle& style,
                            int mainMeterWidth, QWidget* parent = nullptr);

    void Init(const QString& namePrefix, cMeteringSourcesSlaveQObject* sources);
    void LinkMainMeter(sMeterPoint point);
    void UnlinkMainMeter();
    void LinkGRMeters();
    void SetDynamicName(QString baseName, unsigned char index) override;
    // Unlinks and deletes the meters' drivers now, for a strip hidden to be deleted later: the
    // net object names are free at once for the strip that takes its place. The meters stay, fed
    // by nothing.
    void ReleaseMeterDrivers();

    cStereoReadyMeterContainer* GetMainMeter() const { return mMainMeter; }
    cStereoReadyMeterDriverWrapper* GetMainMeterDriver() const { return mMainMeterDriver; }
    cMeterWidget* GetCompGRMeter() const { return mCompGRMeter; }
    cMeterWidget* GetGateGRMeter() const { return mGateGRMeter; }
    cMeterWidgetDriverWrapper* GetCompGRMeterDriver() const { return mCompGRMeterDriver; }
    cMeterWidgetDriverWrapper* GetGateGRMeterDriver() const { return mGateGRMeterDriver; }
    // The meter point the main meter is linked to now; none while unlinked.
    sMeterPoint GetMainMeterPoint() const { return mMainMeterPoint; }
    int GetMainMeterWidth() const { return mMainMeterWidth; }
    // The full net-object name of one of the strip's meters, or empty (traced) when the name
    // would not fit a net object.
    QByteArray MeterObjectName(const char* kind, int longest) const;

public Q_SLOTS:
    void ChangeMeteringSourceType(eMeterType meterType, cMeteringSourcesSlaveQObject::eMeterLocation location);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    cMeterWidget* MakeGRMeter(const char* kind, cMeterWidgetDriverWrapper*& driver);

    QPointer<cChannel> mMeterChannel;
    cStereoReadyMeterContainer* mMainMeter = nullptr;
    cStereoReadyMeterDriverWrapper* mMainMeterDriver = nullptr;
    cMeterWidget* mCompGRMeter = nullptr;
    cMeterWidgetDriverWrapper* mCompGRMeterDriver = nullptr;
    cMeterWidget* mGateGRMeter = nullptr;
    cMeterWidgetDriverWrapper* mGateGRMeterDriver = nullptr;
    QSpacerItem* mGRTopSpacer = nullptr;
    QLayout* mGRColumn = nullptr;
    int mMainMeterWidth;
    QString mNamePrefix;
    sMeterPoint mMainMeterPoint;
};
