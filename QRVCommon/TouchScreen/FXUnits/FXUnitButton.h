#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXUnitType.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/Font.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

class cFXUnit;
class cMeterWidget;
class cTextDisplay;
class cTextDisplayFit;
class QMouseEvent;
class QPaintEvent;

// Whoever shows the rack's buttons hears which unit was pressed.
class cFXUnitParent
{
public:
    virtual ~cFXUnitParent() = default;
    virtual void FXUnitSelected(UBYTE fxUnit, bool selected) = 0;
};

// One slot of the FX rack: the unit's number plate and the logo of its effect (each in a
// selected and an unselected look), the name of the source feeding it, its program name, and a
// left and a right output meter shown as the unit's patching makes sense of them. It follows the
// unit by its signals; its pixmaps are copies, but it reaches the FX image cache while it is
// built and when the unit's type changes, so it must be gone before the cache is made again.
class cFXUnitButton : public QWidget, public cControlData
{
    Q_OBJECT

public:
    cFXUnitButton(cFXUnitParent* parent, cFXUnit* fxUnit, const cControlData& controlData, QWidget* parentWidget);
    ~cFXUnitButton() override;

    // Repaints only when the look changes.
    void SetOn(bool on);
    bool IsOn() const { return mOn; }
    void SetButtonPixmaps();
    void SetFXReceivePointName(QString name);
    void SetFXProgramName(QString name);

    eFXUnitType GetShownFXUnitType() const { return mFXUnitType; }
    cTextDisplay* GetReceivePointNameText() const { return mReceivePointNameText; }
    cTextDisplay* GetProgramNameText() const { return mProgramNameText; }
    cMeterWidget* GetLeftMeter() const { return mLeftMeter; }
    cMeterWidget* GetRightMeter() const { return mRightMeter; }
    const QPixmap& GetLogoOffPixmap() const { return mLogoOffPixmap; }
    const QPixmap& GetLogoOnPixmap() const { return mLogoOnPixmap; }

public Q_SLOTS:
    void ShowHideMeters();
    // The argument is not read: the button always asks its own unit.
    void IFXDSPProgTypeChanged(cFXUnit* fxUnit);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void MakeMeter(cMeterWidget* meter, const char* side, ULONG meterType);

    cFXUnitParent* mFXUnitParent;
    bool mOn = false;
    QPixmap mNumberOffPixmap;
    QPixmap mLogoOffPixmap;
    QPixmap mNumberOnPixmap;
    QPixmap mLogoOnPixmap;
    cFXUnit* mFXUnit;
    eFXUnitType mFXUnitType = FX_UNIT_TYPE_EMPTY_RACK;
    cTextDisplay* mReceivePointNameText = nullptr;
    cTextDisplay* mProgramNameText = nullptr;
    // Each a Qt child of its display.
    cTextDisplayFit* mReceivePointNameFit = nullptr;
    cTextDisplayFit* mProgramNameFit = nullptr;
    cMeterWidget* mLeftMeter = nullptr;
    cMeterWidget* mRightMeter = nullptr;
    // The names' font, which the base table does not hold (see the constructor).
    sFont mNameFont;
};
