#include "TouchScreen/Core/PlaceholderMenuHandler.h"

#include "QRVQtGUIComponents/QRVScreenScaling.h"

cPlaceholderMenuHandler::cPlaceholderMenuHandler(eMenuHandlerKind kind, cMenuHandlerParent* parent)
    : cMenuHandlerBase(parent)
    , mKind(kind)
{
    if (!BuildsFormOnFirstUse(kind))
        BuildForm();
}

QSize cPlaceholderMenuHandler::BaseHolderSize(eMenuHandlerKind kind)
{
    switch (kind) {
    case MENU_SURFACE_LOCK:
    case MENU_LOGIN:
        return QSize(1024, 768);
    case MENU_FX:
        return QSize(790, 598);
    case MENU_WEST:
    case MENU_EAST:
        return QSize(112, 541);
    case MENU_SOUTH:
        return QSize(1024, 163);
    default:
        return QSize(790, 600);
    }
}

bool cPlaceholderMenuHandler::BuildsFormOnFirstUse(eMenuHandlerKind kind)
{
    // Only what the screen shows at once, or must cover it at once, is built with its handler.
    switch (kind) {
    case MENU_HOME:
    case MENU_SURFACE_LOCK:
    case MENU_LOGIN:
        return false;
    default:
        return true;
    }
}

cPlaceholderForm* cPlaceholderMenuHandler::GetForm() const
{
    return mForm.data();
}

cFormHolder* cPlaceholderMenuHandler::GetCurrentForm()
{
    if (GetCurrentHolder() == nullptr)
        BuildForm();
    return GetCurrentHolder();
}

void cPlaceholderMenuHandler::SetScreenState(eScreenState state)
{
    if (GetCurrentHolder() == nullptr)
        BuildForm();
    mForm->SetScreenState(state);
}

void cPlaceholderMenuHandler::BuildForm()
{
    const QString name = QString::fromLatin1(MenuHandlerName(mKind));
    mForm = new cPlaceholderForm(name, *this, nullptr);
    mForm->setObjectName(name + QStringLiteral(" Form"));
    const QSize size = BaseHolderSize(mKind);
    auto* holder = new cFormHolder(*this, mForm,
                                   QSize(cQRVScreenScaling::Scaled(size.width()), cQRVScreenScaling::Scaled(size.height())));
    QString holderName = name;
    holderName.remove(QLatin1Char(' '));
    holder->setObjectName(holderName + QStringLiteral("FormHolder"));
    SetCurrentHolder(holder);
}

#include "moc_PlaceholderMenuHandler.cpp"
