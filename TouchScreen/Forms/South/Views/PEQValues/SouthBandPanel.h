#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Forms/South/Views/PEQValues/SouthPEQBands.h"

#include <QByteArray>

class QHBoxLayout;
class QVBoxLayout;
class cSwitchWidget;

// One band's panel of a four-band south view: the title row with the band-type switch, the body
// the view fills, the band's look and name, and the type the switch reports. Design pixels,
// scaled by the view or the panel; GUI thread.
class cSouthBandPanel : public cStyledPanel, public cControlData
{
    Q_OBJECT

public:
    ~cSouthBandPanel() override;

    int Band() const { return mBand; }
    int BandType() const { return mBandType; }
    const QByteArray& Name() const { return mName; }
    cSwitchWidget* BandTypeSwitch() const { return mBandTypeSwitch; }

public Q_SLOTS:
    void UpdateEQType(int Type);

protected:
    cSouthBandPanel(const cControlData& controlData, QWidget* parent);

    // The title row: the switch and a stretch, after which a panel may add its own.
    QHBoxLayout* TitleRow() const { return mTitle; }
    // The panel's body below the title row, taking the rest of its height.
    void AddBody(QWidget* content);
    // The band of a single-band mode, the panel's name "South View <n> <title>", its band's
    // style and its title.
    void InitBand(int viewNumber, int mode, const QString& title);
    // The band-type switch follows the selector's type; the type it reports reaches UpdateEQType.
    void LinkBandTypeSwitch(int band, const QByteArray& source);
    // What a panel shows of a band type.
    virtual void ShowBandType(int type) = 0;

    int mBand = 0;
    int mMode = SouthPEQBands::kFirstBandMode;
    QByteArray mName;

private:
    int mBandType = 0;
    QVBoxLayout* mLayout = nullptr;
    QHBoxLayout* mTitle = nullptr;
    cSwitchWidget* mBandTypeSwitch = nullptr;
    SouthPEQBands::sBandTypeSwitch mTypeSwitch;
};
