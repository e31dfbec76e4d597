#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

#include <QImage>
#include <QString>

class QPaintEvent;

// The front panel of an effect type without a panel of its own: the unit's number, its type's
// logo and name and the program it runs, read again on every reset.
class cFXGenericControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    cFXGenericControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit, eFXUnitType fxUnitType);
    ~cFXGenericControlUnit() override;

    void ResetControlUnit() override;

    // What the panel shows, for its owners' tests.
    int GetResetCount() const { return mResetCount; }
    const QString& GetProgramName() const { return mProgramName; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ReadUnit();

    QString mTypeName;
    QString mProgramName;
    QImage mLogo;
    int mResetCount = 0;
};
