#include "QtGUIComponents/Widgets/UISettings.h"

#include "KVNet/Core/DebugTrace.h"

#include <QQmlEngine>

cUISettings* gUISettings = nullptr;

cUISettings::cUISettings(QObject* parent)
    : QObject(parent)
{
}

cUISettings* cUISettings::Instance()
{
    if (gUISettings == nullptr)
        DebugErrTrace(TRACE_HERE, "gUISettings is NULL");
    return gUISettings;
}

QObject* cUISettings::UISettingsSingletonProvider(QQmlEngine*, QJSEngine*)
{
    cUISettings* settings = Instance();
    // An engine deletes the singletons its provider hands it unless told otherwise, which would
    // leave gUISettings dangling once the engine goes.
    if (settings != nullptr)
        QQmlEngine::setObjectOwnership(settings, QQmlEngine::CppOwnership);
    return settings;
}

void cUISettings::RegisterQmlSingleton()
{
    qmlRegisterSingletonType<cUISettings>("UISettingsSingleton", 1, 0, "UISettings",
                                          &cUISettings::UISettingsSingletonProvider);
}

#include "moc_UISettings.cpp"
