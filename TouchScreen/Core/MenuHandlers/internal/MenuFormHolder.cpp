#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"

#include "QRVQtGUIComponents/QRVScreenScaling.h"

QSize ScaledMenuSize(int designWidth, int designHeight)
{
    return QSize(cQRVScreenScaling::Scaled(designWidth), cQRVScreenScaling::Scaled(designHeight));
}

cFormHolder* MakeMenuFormHolder(const cControlData& screen, cFormBase* form, QSize size, const char* name)
{
    auto* holder = new cFormHolder(screen, form, size);
    holder->setObjectName(QString::fromLatin1(name));
    return holder;
}

cFormHolder* MakeMenuFormHolder(const cControlData& screen, QSize size, const char* name)
{
    auto* holder = new cFormHolder(screen, size);
    holder->setObjectName(QString::fromLatin1(name));
    return holder;
}
