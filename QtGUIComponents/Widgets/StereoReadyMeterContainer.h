#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QString>
#include <QWidget>

class cMeterWidget;

// One meter slot of a channel that may be mono or stereo: the first meter alone across the
// slot, or both side by side as a left/right pair. A stereo driver wrapper feeds the two meters
// and switches the slot between mono and stereo. Most slots stay mono, so the right meter is made
// when the slot first turns stereo or its meter is first asked for, set up as the left one was.
class cStereoReadyMeterContainer : public QWidget
{
    Q_OBJECT

public:
    explicit cStereoReadyMeterContainer(QWidget* parent = nullptr);
    ~cStereoReadyMeterContainer() override;

    // Both meters in the default style over that range, the scale printed 18 dB higher; mono.
    void Init(SWORD minimum, SWORD maximum);
    void SetStereo(bool stereo);
    // Thresholds are caller-owned, count entries, ascending; both meters step vertically.
    void SetStepped(UBYTE count, SWORD* thresholds);
    void DisableOverlay(bool disable);
    void ShowScaleNumbers(bool show);
    // The meters' grey look; the default style has none, so this only rebuilds their pixmaps.
    void SetEnabled(bool enabled);

    cMeterWidget* LeftMeter() const { return mLeftMeter; }
    // Null until the slot has been stereo or MakeRightMeter was called.
    cMeterWidget* RightMeter() const { return mRightMeter; }
    // The right meter, made now (hidden while mono) if it is not yet.
    cMeterWidget* MakeRightMeter();
    // The right meter's dynamic name, given now or when it is made.
    void SetRightMeterDynamicName(const QString& baseName, UBYTE index);
    bool IsStereo() const { return mStereo; }

    void SignalDeletion();

Q_SIGNALS:
    void AboutToBeDeleted();
    // The right meter has just been made.
    void RightMeterMade(cMeterWidget* meter);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetLayout();

    cMeterWidget* mLeftMeter;
    cMeterWidget* mRightMeter = nullptr;
    bool mStereo = false;
    // What a right meter made later is set up with, as the calls before gave it.
    bool mInitialised = false;
    SWORD mMinimum = 0;
    SWORD mMaximum = 0;
    UBYTE mStepCount = 0;
    SWORD* mStepThresholds = nullptr;
    bool mOverlayDisabled = false;
    bool mScaleNumbersShown = false;
    bool mEnabled = true;
    QString mRightName;
    UBYTE mRightNameIndex = 0;
};
