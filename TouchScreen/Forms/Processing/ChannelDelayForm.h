#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QList>
#include <QPointer>
#include <QRect>

class cChannelDelayWidgetContainer;
class cStyledPanel;

// The delays of every channel of some strip types in one scrolling grid on a panel; the grid
// follows the selected channel itself and, while this form shows, gives its delay to the rotary.
class cChannelDelayForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kWidgetWidth = 85;
    static constexpr int kWidgetHeight = 135;
    static constexpr int kColumns = 8;

    // The geometry is already scaled.
    cChannelDelayForm(QRect geometry, QList<eChannelStripType> stripTypes, const cControlData& controlData,
                      QWidget* parent);

    void AboutToShowForm() override;
    void AboutToHideForm() override;
    void DelayUnitsChanged(UBYTE index);
    void SetTemperature(float temperature);
    cChannelDelayWidgetContainer* GetContainer() const;
    // How many times the grid was rebuilt for a configuration change.
    int RebuildCount() const { return mRebuilds; }

public Q_SLOTS:
    void ConfigurationChanged();

private:
    void CreateChannelDelayWidgetContainer(QList<eChannelStripType> stripTypes);

    cStyledPanel* mBackground = nullptr;
    QPointer<cChannelDelayWidgetContainer> mContainer;
    int mRebuilds = 0;
};
