#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXUnitType.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QImage>
#include <QPixmap>

class cFXUnit;
class QPaintEvent;

// The base of every FX unit's front panel: a form of the fixed FX panel size, named after the
// panel's name and unit type (the first part of its drivers' names), showing one unit and
// painting the background picture its panel class gives it, stretched to the panel.
class cFXControlUnitBase : public cFormBase
{
    Q_OBJECT

public:
    // The longest name text, without its terminator.
    static constexpr int kControlUnitNameLength = 63;

    cFXControlUnitBase(const char* name, cFormBase* parentForm, cFXUnit* fxUnit, eFXUnitType fxUnitType);
    ~cFXControlUnitBase() override;

    // Brings the panel in line with the program the unit now runs, for a program of the type the
    // panel was built for; the base has nothing to bring.
    virtual void ResetControlUnit() {}
    virtual void CreateBackgroundPixmap(QImage image);

    eFXUnitType GetFXUnitType() const { return mFXUnitType; }
    cFXUnit* GetFXUnit() const { return mFXUnit; }
    const char* GetControlUnitName() const { return mControlUnitName; }
    const QPixmap& GetBackgroundPixmap() const { return mBackgroundPixmap; }

public Q_SLOTS:
    // The panel's size again, after the screen scaling changed.
    void Resize();

protected:
    void paintEvent(QPaintEvent* event) override;

    // The name given, a blank and the unit type's name, in the local 8-bit encoding; a longer
    // text than fits is cut.
    char mControlUnitName[kControlUnitNameLength + 1] = {};
    eFXUnitType mFXUnitType;
    cFXUnit* mFXUnit;
    QPixmap mBackgroundPixmap;
};
