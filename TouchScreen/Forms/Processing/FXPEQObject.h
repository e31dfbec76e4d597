#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QString>

class cTextDisplay;

// The return EQ of one FX unit, shown over the unit's panel while its owner's PEQ switch is on;
// the owner places it on its local layer.
class cFXPEQObject : public cFormBase
{
    Q_OBJECT

public:
    cFXPEQObject(cFormBase* parentForm, const QString& name);
    ~cFXPEQObject() override;

    // A number outside the sixteen units traces and changes nothing.
    void SetFXUnit(UBYTE number);
    UBYTE GetFXUnit() const { return mFXUnit; }
    void Show();
    void Hide();

private:
    UBYTE mFXUnit = 0;
    cTextDisplay* mTitle = nullptr;
};
