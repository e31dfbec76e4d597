#pragma once

#include "QRVQtGUIComponents/FormBase.h"

#include <QPointer>
#include <QRect>

class cChannel;
class cDCASettingsMenu;
class cDirectOutSourceSelectMenu;
class cFormContextMenu;
class cRoutingQuickWidget;

// The routing screen of a touch screen: where the channel selected in the UI is routed, or what
// feeds a selected mix, shown by the routing QML view, which follows the selection by itself. The
// form is its frame: it holds the view and keeps the "Routing Options" menu, whose panel shows the
// direct output source menu while an input is selected and the DCA settings menu while a DCA is;
// for any other channel the menu is shut.
class cRoutingForm : public cFormBase
{
    Q_OBJECT

public:
    cRoutingForm(const cControlData& controlData, QWidget* parent);
    ~cRoutingForm() override;

    void AboutToHideForm() override;
    void AboutToShowForm() override;
    QRect GetContextMenuSetupGeometry() override;
    cHelpLinkedObject* GetLinkedChild() const override;

    cRoutingQuickWidget* RoutingView() const { return mRoutingView; }
    // The form's context menu, which cFormBase holds.
    cFormContextMenu* SetupMenu() const;
    cDirectOutSourceSelectMenu* DirectOutMenu() const { return mDirectOutMenu; }
    cDCASettingsMenu* DCAMenu() const { return mDCAMenu; }

public Q_SLOTS:
    void ChangeChannel(cChannel* Channel);

private:
    void CreateSetupMenuPopup();

    cDirectOutSourceSelectMenu* mDirectOutMenu = nullptr;
    cDCASettingsMenu* mDCAMenu = nullptr;
    // Not owned; compared by strip type only. Guarded: a channel deleted by a configuration
    // change since would otherwise be read after it was freed.
    QPointer<cChannel> mPreviousChannel;
    cRoutingQuickWidget* mRoutingView = nullptr;
};
