#pragma once

#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"

#include <QColor>
#include <QSize>
#include <QString>

// A setup menu as the screen that owns it builds it: a form's context menu with the content form
// made in its panel at 0, 0, scaled, shown and added as the owner's child form.
template <typename tContent>
struct sMenuHost
{
    sMenuHost(cFormBase* owner, QSize size, const QString& title, const QString& helpTag)
    {
        const QSize scaled = cQRVScreenScaling::GetScaledGeometry(0, 0, size.width(), size.height()).size();
        mMenu = new cFormContextMenu(scaled, owner, title, Qt::Vertical, QColor(0, 0, 255, 190).darker(200));
        mMenu->mHelpTag = helpTag;
        mMenu->SetMenuPanelTitle(title);
        mContent = new tContent(*owner, mMenu->mMenuPanel);
        cQRVScreenScaling::ScaleWidgetUIChildren(mContent);
        mContent->setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, size.width(), size.height()));
        mContent->show();
        owner->AddChildForm(mContent);
    }

    cFormContextMenu* mMenu = nullptr;
    tContent* mContent = nullptr;
};
