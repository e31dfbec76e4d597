#include "TouchScreen/Forms/Processing/Overview/OverviewBlock.h"

#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/Highlight/ListenHighlightWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"

#include <QColor>
#include <QCoreApplication>
#include <QPalette>
#include <QWidget>

namespace OverviewBlock {

namespace {

QSize RoundedSize(QSize size)
{
    return QSize(cQRVScreenScaling::Scaled(size.width()), cQRVScreenScaling::Scaled(size.height()));
}

} // namespace

QByteArray Name(const QString& prefix, const char* format)
{
    return QString::asprintf(format, prefix.toLatin1().constData()).toLatin1();
}

cStyledPanel* TitledPanel(QWidget* view, QSize size, const QString& title)
{
    auto* panel = new cStyledPanel(view);
    panel->setGeometry(QRect(QPoint(0, 0), size));
    panel->SetStyle(QString::fromLatin1(kTitleStyle));
    panel->SetFont(TitleFont());
    SetPanelTitle(panel, title);
    // The style and the title name the panel after themselves; the view's panel keeps its name.
    panel->setObjectName(QStringLiteral("Panel"));
    return panel;
}

void SetPanelTitle(cStyledPanel* panel, const QString& title)
{
    panel->SetTitle(title, UBYTE(cQRVScreenScaling::Truncated(32)), Qt::Horizontal, Qt::AlignHCenter);
}

QByteArray SelectorPath()
{
    return QByteArray::fromStdString(SurfaceObjectPath(kSelector));
}

void LinkFromSelector(const sSelectorLink* links, size_t count, UBYTE remove)
{
    const QByteArray selector = SelectorPath();
    for (size_t i = 0; i < count; ++i)
        CreateAssignmentsUtility(selector.constData(), links[i].mSource, links[i].mObject->constData(),
                                 links[i].mDestination, links[i].mBothWays, remove, 1);
}

QColor PaletteHighlight(const QWidget* widget)
{
    return widget->palette().color(QPalette::Highlight);
}

cCPRHighlightWidget* CopyPasteResetFrame(QWidget* parent, eCopyPasteResetTarget target, QRect place,
                                         const QColor& colour, QSize icon)
{
    auto* frame = new cCPRHighlightWidget(parent, target, QString(), QString(), colour);
    frame->setGeometry(place);
    frame->SetIndicatorIconSize(RoundedSize(icon));
    frame->hide();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (cUICopyPasteResetManager* manager = holder != nullptr ? holder->GetCopyPasteResetManager() : nullptr)
        manager->ConnectCPRHighlightWidget(frame);
    return frame;
}

cListenHighlightWidget* ListenFrame(QWidget* parent, cUIListenManager::eMonitorSourcePoint point, QRect place,
                                    QSize icon)
{
    auto* frame = new cListenHighlightWidget(parent, point, QStringLiteral("Listen"));
    frame->setGeometry(place);
    frame->SetIndicatorIconSize(RoundedSize(icon));
    frame->hide();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (cUIListenManager* manager = holder != nullptr ? holder->GetListenManager() : nullptr)
        manager->ConnectListenHighlightWidget(frame);
    return frame;
}

const sFontStyle& TitleFont()
{
    return cFontManager::StyleOrNone(&cFontManager::mWhite12);
}

const sFontStyle& LabelFont()
{
    return cFontManager::StyleOrNone(&cFontManager::mWhite10);
}

const sFontStyle& ValueFont()
{
    return cFontManager::StyleOrNone(&cFontManager::mWhite12);
}

const sFontStyle& NoteFont()
{
    return cFontManager::StyleOrNone(&cFontManager::mWhite10);
}

QString Common(const char* text, const char* comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

} // namespace OverviewBlock
