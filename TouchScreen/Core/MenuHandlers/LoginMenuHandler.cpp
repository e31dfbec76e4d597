#include "TouchScreen/Core/MenuHandlers/LoginMenuHandler.h"

#include "KVNet/Core/DebugTrace.h"
#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"
#include "TouchScreen/Forms/Unconnected/ImageForm.h"
#include "TouchScreen/Forms/Unconnected/LoginForm.h"

#include <QPixmap>

cLoginMenuHandler::cLoginMenuHandler(cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
{
    CreateForm();
}

cLoginMenuHandler::~cLoginMenuHandler() = default;

void cLoginMenuHandler::CreateForm()
{
    const QSize size = ScaledMenuSize(1024, 768);
    switch (GetTouchScreenType()) {
    case TOUCH_SCREEN_PROCESSING:
    case TOUCH_SCREEN_EXTERNAL: {
        // Made inside its holder, so that it is styled once where it lives and not again on a move.
        cFormHolder* holder = MakeMenuFormHolder(*this, size, kBlankHolderName);
        auto* image = new cImageForm(*this, holder);
        const QPixmap splash(QString::fromLatin1(kSplashPicture));
        if (splash.isNull())
            DebugErrTrace(TRACE_HERE, "No splash picture \"%s\"", kSplashPicture);
        else
            image->SetPixmap(splash.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        mForm = image;
        holder->SetForm(mForm);
        SetCurrentHolder(holder);
        return;
    }
    case TOUCH_SCREEN_SETTINGS:
    case TOUCH_SCREEN_UNIFIED:
    default:
        // Its parent argument is a form it reports to, not a widget, so it still moves into its holder.
        mForm = new cLoginForm(true, false, QStringLiteral("Main Login Form"), *this, nullptr);
        SetCurrentHolder(MakeMenuFormHolder(*this, mForm, size, kLoginHolderName));
        return;
    }
}

cFormHolder* cLoginMenuHandler::GetCurrentForm()
{
    if (GetCurrentHolder() == nullptr)
        CreateForm();
    return GetCurrentHolder();
}

#include "moc_LoginMenuHandler.cpp"
