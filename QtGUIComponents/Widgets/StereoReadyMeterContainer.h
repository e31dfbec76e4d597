#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QWidget>

class cMeterWidget;

// One meter slot of a channel that may be mono or stereo: the first meter alone across the
// slot, or both side by side as a left/right pair. A stereo driver wrapper feeds the two meters
// and switches the slot between mono and stereo.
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
    cMeterWidget* RightMeter() const { return mRightMeter; }
    bool IsStereo() const { return mStereo; }

    void SignalDeletion();

Q_SIGNALS:
    void AboutToBeDeleted();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetLayout();

    cMeterWidget* mLeftMeter;
    cMeterWidget* mRightMeter;
    bool mStereo = false;
};
