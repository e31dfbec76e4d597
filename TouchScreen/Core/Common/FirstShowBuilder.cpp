#include "TouchScreen/Core/Common/FirstShowBuilder.h"

#include <QEvent>
#include <QLayout>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <utility>

cFirstShowBuilder::cFirstShowBuilder(QWidget* widget, tBuild build)
    : QObject(widget)
    , mWidget(widget)
    , mBuild(std::move(build))
{
    widget->installEventFilter(this);
}

cFirstShowBuilder* cFirstShowBuilder::Of(const QWidget* widget)
{
    return widget != nullptr ? widget->findChild<cFirstShowBuilder*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void cFirstShowBuilder::BuildOnFirstShow(QWidget* widget, tBuild build)
{
    if (widget == nullptr || !build)
        return;
    if (widget->isVisible()) {
        if (cFirstShowBuilder* builder = Of(widget))
            builder->Stop();
        build();
        return;
    }
    if (cFirstShowBuilder* builder = Of(widget)) {
        if (!builder->mBuild)
            widget->installEventFilter(builder);
        builder->mBuild = std::move(build);
        return;
    }
    new cFirstShowBuilder(widget, std::move(build));
}

bool cFirstShowBuilder::BuildNow(QWidget* widget)
{
    cFirstShowBuilder* builder = Of(widget);
    if (builder == nullptr || !builder->mBuild)
        return false;
    builder->Run();
    return true;
}

void cFirstShowBuilder::BuildWhatShowsWith(QWidget* page)
{
    if (page == nullptr)
        return;
    BuildNow(page);
    // Guarded: a build may take other builders' widgets with it.
    QList<QPointer<cFirstShowBuilder>> builders;
    for (cFirstShowBuilder* builder : page->findChildren<cFirstShowBuilder*>())
        builders.append(builder);
    for (const QPointer<cFirstShowBuilder>& builder : builders) {
        if (!builder.isNull() && builder->mBuild && builder->mWidget->isVisibleTo(page))
            builder->Run();
    }
}

bool cFirstShowBuilder::IsWaiting(const QWidget* widget)
{
    const cFirstShowBuilder* builder = Of(widget);
    return builder != nullptr && bool(builder->mBuild);
}

bool cFirstShowBuilder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mWidget && event->type() == QEvent::Show && mBuild)
        Run();
    return false;
}

void cFirstShowBuilder::Stop()
{
    mBuild = nullptr;
    mWidget->removeEventFilter(this);
}

void cFirstShowBuilder::Run()
{
    // Taken first: the build may ask for itself again through what it makes.
    tBuild build = std::move(mBuild);
    Stop();
    QWidget* widget = mWidget;
    build();
    if (!widget->isVisible())
        return;
    // A layout shows the children added to a shown widget only once the event loop gets to it:
    // the first picture must not lack them.
    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            child->show();
    }
    if (widget->layout() != nullptr)
        widget->layout()->activate();
}

#include "moc_FirstShowBuilder.cpp"
