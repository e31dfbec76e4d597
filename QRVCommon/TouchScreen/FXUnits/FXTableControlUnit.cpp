#include "QRVCommon/TouchScreen/FXUnits/FXTableControlUnit.h"

#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

cFXTableControlUnit::cFXTableControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit,
                                         eFXUnitType fxUnitType, const sLook& look, const FXControlRows::sRow* rows,
                                         int rowCount)
    : cFXControlUnitBase(name, parentForm, fxUnit, fxUnitType)
    , mLook(look)
{
    for (int n = 0; n < rowCount; ++n)
        mRows.append(rows[n]);
    mHelpTag = QString::fromLatin1(look.mHelpKey);
    if (cFXImages* images = cFXPanelBuilding::Images())
        CreateBackgroundPixmap((images->*look.mBackground)());
}

cFXTableControlUnit::~cFXTableControlUnit() = default;

void cFXTableControlUnit::Build()
{
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cUserControl* cFXTableControlUnit::GetControl(int row) const
{
    return row >= 0 && row < mControls.size() ? mControls[row] : nullptr;
}

cUserControlDriverWrapper* cFXTableControlUnit::GetDriver(int row) const
{
    return row >= 0 && row < mDrivers.size() ? mDrivers[row] : nullptr;
}

void cFXTableControlUnit::CreateComponents()
{
    CreateNameAndLibrary();
    CreateRows();
}

void cFXTableControlUnit::CreateNameAndLibrary()
{
    mNameDisplay = cFXPanelBuilding::CreateReceivePointDisplay(this, cFXPanelBuilding::FontStyle(mLook.mNameStyle));
    mLibraryScroller = cFXPanelBuilding::CreateLibraryScroller(this, cFXPanelBuilding::FontStyle(mLook.mLibraryStyle),
                                                             &mLibraryDriver);
}

void cFXTableControlUnit::CreateRows()
{
    for (const FXControlRows::sRow& row : mRows)
        mControls.append(FXControlRows::Create(this, row));
}

void cFXTableControlUnit::LayoutComponents()
{
    const QRect& name = mLook.mNameRect;
    cFXPanelBuilding::Place(mNameDisplay, name.x(), name.y(), name.width(), name.height());
    const QRect& library = mLook.mLibraryRect;
    cFXPanelBuilding::Place(mLibraryScroller, library.x(), library.y(), library.width(), library.height());
    for (int n = 0; n < mRows.size(); ++n)
        FXControlRows::Layout(mControls[n], mRows[n]);
}

void cFXTableControlUnit::CreateControls()
{
    for (int n = 0; n < mRows.size(); ++n)
        mDrivers.append(FXControlRows::Bind(this, mControls[n], mRows[n]));
}

#include "moc_FXTableControlUnit.cpp"
