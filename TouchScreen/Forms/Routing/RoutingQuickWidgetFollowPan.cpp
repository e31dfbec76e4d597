#include "TouchScreen/Forms/Routing/RoutingQuickWidget.h"

#include <QMetaObject>

// The follow-pan part of the view: the settings object it made, whose properties, invokables and
// signals it passes on to the screen's QML by name.

namespace {

// The settings' signals the view passes on as its own, of the same names.
const char* const kForwardedSignals[] = {
    SIGNAL(followPanSettingsDirtyChanged(bool)),       SIGNAL(followPanSettingsDestructiveChangeChanged()),
    SIGNAL(followPanSettingsAllFollowOnStateChanged()), SIGNAL(followPanSettingsAllInvertOnStateChanged()),
    SIGNAL(currentChannelFollowPanChanged()),          SIGNAL(currentChannelInvertPanChanged()),
    SIGNAL(followPanSettingsUpdated()),
};

bool Flag(const QObject* settings, const char* name)
{
    return settings != nullptr && settings->property(name).toBool();
}

} // namespace

void cRoutingQuickWidget::SetFollowPan(QObject* followPan)
{
    if (followPan == mFollowPan)
        return;
    delete mFollowPan.data();
    mFollowPan = followPan;
    if (followPan != nullptr) {
        followPan->setParent(this);
        for (const char* signal : kForwardedSignals)
            connect(followPan, signal, this, signal);
    }
    Q_EMIT followPanChanged();
    Q_EMIT followPanSettingsDirtyChanged(followPanSettingsDirty());
    Q_EMIT followPanSettingsDestructiveChangeChanged();
    Q_EMIT followPanSettingsAllFollowOnStateChanged();
    Q_EMIT followPanSettingsAllInvertOnStateChanged();
    Q_EMIT currentChannelFollowPanChanged();
    Q_EMIT currentChannelInvertPanChanged();
    Q_EMIT followPanSettingsUpdated();
}

QObject* cRoutingQuickWidget::followPanSettings() const
{
    return mFollowPan != nullptr ? mFollowPan->property("followPanSettings").value<QObject*>() : nullptr;
}

bool cRoutingQuickWidget::followPanSettingsDirty() const
{
    return Flag(mFollowPan, "followPanSettingsDirty");
}

bool cRoutingQuickWidget::followPanSettingsDestructiveChange() const
{
    return Flag(mFollowPan, "followPanSettingsDestructiveChange");
}

bool cRoutingQuickWidget::followPanSettingsAllFollowOnState() const
{
    // With no settings, the "Set All" buttons offer "Off" as for an empty list.
    return Flag(mFollowPan, "followPanSettingsAllFollowOnState");
}

bool cRoutingQuickWidget::followPanSettingsAllInvertOnState() const
{
    return Flag(mFollowPan, "followPanSettingsAllInvertOnState");
}

bool cRoutingQuickWidget::currentChannelFollowPan() const
{
    return Flag(mFollowPan, "currentChannelFollowPan");
}

bool cRoutingQuickWidget::currentChannelInvertPan() const
{
    return Flag(mFollowPan, "currentChannelInvertPan");
}

void cRoutingQuickWidget::followPanSettingsToggleAllFollow()
{
    if (mFollowPan != nullptr)
        QMetaObject::invokeMethod(mFollowPan, "followPanSettingsToggleAllFollow");
}

void cRoutingQuickWidget::followPanSettingsToggleAllInvert()
{
    if (mFollowPan != nullptr)
        QMetaObject::invokeMethod(mFollowPan, "followPanSettingsToggleAllInvert");
}

void cRoutingQuickWidget::followPanSettingsDiscard()
{
    if (mFollowPan != nullptr)
        QMetaObject::invokeMethod(mFollowPan, "followPanSettingsDiscard");
}

void cRoutingQuickWidget::followPanSettingsApply()
{
    if (mFollowPan != nullptr)
        QMetaObject::invokeMethod(mFollowPan, "followPanSettingsApply");
}

void cRoutingQuickWidget::showPanChangeNotAllowedNotification()
{
    if (mFollowPan != nullptr)
        QMetaObject::invokeMethod(mFollowPan, "showPanChangeNotAllowedNotification");
}

bool cRoutingQuickWidget::isFollowMainPanOn(QObject* row) const
{
    bool on = false;
    if (mFollowPan != nullptr)
        QMetaObject::invokeMethod(mFollowPan.data(), "isFollowMainPanOn", Q_RETURN_ARG(bool, on), Q_ARG(QObject*, row));
    return on;
}
