#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "QRVCommon/TouchScreen/FXUnits/internal/FXControlRows.h"

#include <QRect>
#include <QVector>

class cFXLibraryScroller;
class cTextDisplay;
class cUserControl;
class cUserControlDriverWrapper;

// A front panel whose controls are mostly a table of rotaries and image switches bound to the
// program's parameters, with the name display and library strip every panel carries. The panel
// holds no parameter state: every control follows its parameter through its driver. Derived
// panels add what is their own around the table, in their CreateComponents.
class cFXTableControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    struct sLook
    {
        const char* mHelpKey;
        QImage (cFXImages::*mBackground)();
        QRect mNameRect;
        QRect mLibraryRect;
        // FX font styles by number, counted from 1.
        int mNameStyle;
        int mLibraryStyle;
    };

    ~cFXTableControlUnit() override;

    // Nothing on these panels depends on which of their programs runs.
    void ResetControlUnit() override {}

    int GetRowCount() const { return mRows.size(); }
    cUserControl* GetControl(int row) const;
    cUserControlDriverWrapper* GetDriver(int row) const;
    cTextDisplay* GetNameDisplay() const { return mNameDisplay; }
    cFXLibraryScroller* GetLibraryScroller() const { return mLibraryScroller; }

public Q_SLOTS:
    virtual void LayoutComponents();

protected:
    cFXTableControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit, eFXUnitType fxUnitType,
                        const sLook& look, const FXControlRows::sRow* rows, int rowCount);

    // The name display, the library strip and the table's controls, in that order.
    virtual void CreateComponents();
    // Its two halves, for a panel whose own widgets lie between them.
    void CreateNameAndLibrary();
    void CreateRows();
    virtual void CreateControls();
    // The constructor's build of a derived panel: background, then the three steps.
    void Build();

    const sLook mLook;
    QVector<FXControlRows::sRow> mRows;
    QVector<cUserControl*> mControls;
    QVector<cUserControlDriverWrapper*> mDrivers;
    cTextDisplay* mNameDisplay = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
};
