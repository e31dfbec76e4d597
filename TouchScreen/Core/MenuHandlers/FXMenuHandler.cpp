#include "TouchScreen/Core/MenuHandlers/FXMenuHandler.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/Processing/FXForm.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"

namespace {

// The unit list and buttons under an effect's panel.
constexpr int kUnitListDesignHeight = 326;

} // namespace

cFXMenuHandler::cFXMenuHandler(cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
{
}

cFXMenuHandler::~cFXMenuHandler() = default;

QSize cFXMenuHandler::CalculateFormSize()
{
    const QSize panel = cFXGUIIdentity::GetFXSize();
    return QSize(panel.width(), panel.height() + int(kUnitListDesignHeight * cScreenScaling::GetScalingFactor()));
}

void cFXMenuHandler::CreateForm()
{
    // Made inside its holder, so that it is styled once where it lives and not again, whole, on a move.
    cFormHolder* holder = MakeMenuFormHolder(*this, CalculateFormSize(), kHolderName);
    mForm = new cFXForm(*this, holder);
    holder->SetForm(mForm);
    SetCurrentHolder(holder);
}

cFormHolder* cFXMenuHandler::GetCurrentForm()
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    return GetCurrentHolder();
}

cFXForm* cFXMenuHandler::GetFXForm()
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    return mForm;
}

void cFXMenuHandler::FXUnitSelected(UBYTE unit, bool shown)
{
    if (cFXForm* form = GetFXForm())
        form->FXUnitSelected(unit, shown);
}

void cFXMenuHandler::Resize()
{
    if (GetCurrentHolder() != nullptr)
        GetCurrentHolder()->Resize(CalculateFormSize());
}

#include "moc_FXMenuHandler.cpp"
