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
        auto* image = new cImageForm(*this, nullptr);
        const QPixmap splash(QString::fromLatin1(kSplashPicture));
        if (splash.isNull())
            DebugErrTrace(TRACE_HERE, "No splash picture \"%s\"", kSplashPicture);
        else
            image->SetPixmap(splash.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        mForm = image;
        SetCurrentHolder(MakeMenuFormHolder(*this, mForm, size, kBlankHolderName));
        return;
    }
    case TOUCH_SCREEN_SETTINGS:
    case TOUCH_SCREEN_UNIFIED:
    default:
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
