#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QMetaObject>
#include <QString>

class cStyledPanel;
class cTextDisplay;

// The library corner of one FX unit's screens: which unit it serves and the program that unit
// runs, with the open/closed state of its library popup. The forms that show a unit's panel keep
// it below the panel and tell it which unit is current.
class cFXLibraryForm : public cFormBase
{
    Q_OBJECT

public:
    cFXLibraryForm(const QString& name, int width, int height, const cControlData& controlData, QWidget* parent);
    ~cFXLibraryForm() override;

    // A number outside the sixteen units traces and changes nothing.
    void SetFXUnit(UBYTE number);
    UBYTE GetFXUnit() const { return mFXUnit; }
    // Opening or closing the popup changes the area the form covers.
    void SetPopupState(bool open);
    bool GetPopupState() const { return mPopupOpen; }

    void AboutToShowForm() override;
    void AboutToHideForm() override;

Q_SIGNALS:
    void LibraryPopupAreaResized();

private:
    void ShowProgramName();

    UBYTE mFXUnit = 0;
    bool mPopupOpen = false;
    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mUnitLabel = nullptr;
    cTextDisplay* mProgramLabel = nullptr;
    QMetaObject::Connection mProgramNameConnection;
};
