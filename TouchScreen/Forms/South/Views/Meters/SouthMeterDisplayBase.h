#pragma once

#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"
#include "TouchScreen/Forms/South/SouthConfigurable.h"

class cSouthConfigDataBase;
class cSouthMeterConfigData;

// The QML widget of a south meter view, shared by the channel meter bank and the automatic mic
// mixer bank: the view's number, which keeps its drivers' names apart from other views', and
// whether it is shown, so the scene loads and draws only what can be seen.
class cSouthMeterDisplayBase : public cQQuickWidgetWithOwnContext, public cSouthConfigurable
{
    Q_OBJECT
    Q_PROPERTY(int ViewIndex READ GetViewIndex CONSTANT)
    Q_PROPERTY(bool quickWidgetVisible READ quickWidgetVisible NOTIFY quickWidgetVisibleChanged)

public:
    cSouthMeterDisplayBase(int viewIndex, const cSouthMeterConfigData* config, QWidget* parent);
    ~cSouthMeterDisplayBase() override;

    int GetViewIndex() const { return mViewIndex; }
    bool quickWidgetVisible() const { return isVisible(); }
    // A view always gets a meter record; without one it shows the default bank.
    static const cSouthConfigDataBase& RecordOrDefault(const cSouthMeterConfigData* config);
    // Null when the copy is not a meter record.
    const cSouthMeterConfigData* MeterConfig() const;

Q_SIGNALS:
    void quickWidgetVisibleChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void SetOpaqueLook();

private:
    const int mViewIndex;
};
