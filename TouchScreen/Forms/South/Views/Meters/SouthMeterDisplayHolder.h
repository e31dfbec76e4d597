#pragma once

#include "TouchScreen/Forms/South/SouthConfigurable.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplayBase.h"

#include <QPointer>
#include <QWidget>

class cSouthMeterConfigData;

// What the south form stacks for a meter view: it shows the channel meter bank, or the mic mixer
// bank for the AMM bank, and replaces one by the other when the view's bank changes between them.
class cSouthMeterDisplayHolder : public QWidget, public cSouthConfigurable
{
    Q_OBJECT

public:
    cSouthMeterDisplayHolder(int viewIndex, const cSouthMeterConfigData* config, QWidget* parent);
    ~cSouthMeterDisplayHolder() override;

    void RecreateDisplay(const cSouthMeterConfigData* config);
    void Reconfigure() override;
    bool ShowsPEQ() const override { return false; }

    cSouthMeterDisplayBase* Display() const { return mDisplay; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const int mViewIndex;
    QPointer<cSouthMeterDisplayBase> mDisplay;
};
