#include "TouchScreen/Core/MenuHandlers/WestMenuHandler.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/EastWestSettingsSceneList.h"
#include "TouchScreen/Forms/West/WestProcessingForm.h"

#include <memory>

cWestMenuHandler::cWestMenuHandler(cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
{
}

cWestMenuHandler::~cWestMenuHandler() = default;

void cWestMenuHandler::CreateForm()
{
    // Made inside its holder, so that it is styled once where it lives and not again, whole, on a move.
    // The holder goes again with the function when the screen has no west form.
    std::unique_ptr<cFormHolder> holder(MakeMenuFormHolder(*this, ScaledMenuSize(112, 541), kHolderName));
    switch (GetTouchScreenType()) {
    case TOUCH_SCREEN_PROCESSING:
    case TOUCH_SCREEN_UNIFIED: {
        auto* strip = new cWestProcessingForm(*this, holder.get());
        strip->Init();
        mForm = strip;
        break;
    }
    case TOUCH_SCREEN_SETTINGS:
    case TOUCH_SCREEN_EXTERNAL:
        mForm = new cEastWestSettingsSceneList(false, false,
                                               cQRVScreenScaling::GetScaledGeometry(QRect(QPoint(0, 0), QPoint(111, 540))),
                                               QStringLiteral("WEST_MAIN"), "West Settings Form Scenes List", *this,
                                               holder.get());
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled Screen Mode");
        return;
    }
    holder->SetForm(mForm);
    SetCurrentHolder(holder.release());
}

cFormHolder* cWestMenuHandler::GetCurrentForm()
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    return GetCurrentHolder();
}

#include "moc_WestMenuHandler.cpp"
