#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ProcessingGraphs/SonogramData.h"

#include <QWidget>

class cImageWidget;
class cSonogramMeteringNetObject;
class cSonogramRTAWidget;
class cSonogramWidget;

// Nothing in the program builds it yet, as no screen shows a sonogram page; it stays, built and
// tested, for the page that will.
// The sonogram screen's pair: left and right sonograms with their 1-minute and 10-minute
// summaries above and their analyser strips below, a frequency scale, a time scale and the
// height of -18 dB on the strips. Its metering net object, "Sonogram Metering NetObject", is
// linked to the "Metering Repeater" and hands the frames over queued.
class cDualSonogramWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr const char* kNetObjectName = "Sonogram Metering NetObject";
    static constexpr const char* kSource = "Metering Repeater";
    // -18 dB, marked on the strips.
    static constexpr int kMarkerLevel = -4608;

    cDualSonogramWidget(SWORD minimum, SWORD maximum, QWidget* parent = nullptr);
    // Deletes the net object under the messages-poll lock.
    ~cDualSonogramWidget() override;

    // A new range for all four; clear empties the histories.
    void ResetData(SWORD minimum, SWORD maximum, bool clear);

    cSonogramMeteringNetObject* GetNetObject() const { return mNetObject; }
    cSonogramWidget* LeftSonogram() const { return mLeft; }
    cSonogramWidget* RightSonogram() const { return mRight; }
    cSonogramRTAWidget* LeftStrip() const { return mLeftStrip; }
    cSonogramRTAWidget* RightStrip() const { return mRightStrip; }
    cImageWidget* LeftShortHistory() const { return mLeftShort; }
    cImageWidget* LeftLongHistory() const { return mLeftLong; }
    QWidget* LevelMarker() const { return mMarker; }

public Q_SLOTS:
    void SonogramDataLeft(sSonogramData data);
    void SonogramDataRight(sSonogramData data);
    void LeftShortHistoryChanged();
    void LeftLongHistoryChanged();
    void RightShortHistoryChanged();
    void RightLongHistoryChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PlaceMarker(SWORD minimum, SWORD maximum);

    cSonogramMeteringNetObject* mNetObject = nullptr;
    cSonogramWidget* mLeft;
    cSonogramWidget* mRight;
    cSonogramRTAWidget* mLeftStrip;
    cSonogramRTAWidget* mRightStrip;
    cImageWidget* mLeftShort;
    cImageWidget* mLeftLong;
    cImageWidget* mRightShort;
    cImageWidget* mRightLong;
    QWidget* mMarker;
};
