#pragma once

#include "QRVCommon/TouchScreen/UIManagers/UserPermissions.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/FormContextMenuBase.h"
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>

class cColouredWidget;
class cFormBase;
class cImageWidget;
class cStyledPanel;
class cTextDisplay;

// What a menu's content answers before the menu closes on a press outside it.
class cFormContextMenuCloseInterface
{
public:
    virtual ~cFormContextMenuCloseInterface() = default;
    virtual bool CheckClose() = 0;
};

// A form's setup menu. While the setup key is active the form shows a coloured strip over its
// setup area with the menu's title and an options icon; touching it opens a titled panel centred
// on the form (or on the whole screen) on a blocking layer, into which the form puts its option
// controls. While open the menu holds the screen's setup access; it can be tied to a user
// permission, and it closes when setup is left, on a press outside the panel, when the
// permission goes or when its form hides. The menu and its strip live as long as the form.
class cFormContextMenu : public cFormContextMenuBase, public cHelpLinkedObject, public cControlData
{
    Q_OBJECT

public:
    static constexpr const char* kPermissionMessage = "Current user does not have permission to access this setup menu.";

    // panelSize is already scaled. fullScreen: over the whole screen on the global layer instead of
    // over the form on its local layer.
    cFormContextMenu(const QSize& panelSize, cFormBase* form, const QString& title, Qt::Orientation orientation,
                     QColor stripColour, bool fullScreen = false);
    ~cFormContextMenu() override;

    void SetMenuPanelTitle(QString title);
    void SetPermission(eUserPermissions permission);
    // Opens unless a permission is set that the current user lacks; whether it opened.
    bool RequestOpen() override;
    // Opens if the screen's setup access is granted; whether it opened.
    bool Open();
    bool IsOpen() const { return mOpen; }
    bool IsClosed() const override { return !mOpen; }
    // Lays the menu out again at the form's new size.
    void ParentWidgetResized();
    void ConnectSetupSwitch(bool connect);
    void ColouredWidgetVisibility(bool visible);
    void RaiseColoredLayer();
    void SetGeometryFromParentForm();

    cColouredWidget* GetSetupStrip() const { return mSetupStrip; }
    cTextDisplay* GetPermissionMessage() const { return mPermissionMessage; }
    cTextDisplay* GetTitleLabel() const { return mTitleLabel; }
    cImageWidget* GetOptionsIcon() const { return mOptionsIcon; }
    bool IsFullScreen() const { return mFullScreen; }

    // The owning form parents its option controls to it.
    cStyledPanel* mMenuPanel;
    // Set by the owning form when the content must approve a close.
    cFormContextMenuCloseInterface* mCloseInterface = nullptr;

public Q_SLOTS:
    void SetupSwitchState(bool Active);
    void ExternalCloseRequest();
    void ExternalCloseRequest(QPoint Point);
    void PermissionChanged(bool Active, eUserPermissions Permision);
    void ForceClose() override;
    void SetupRequested();

Q_SIGNALS:
    void Opened();
    void Closed();

protected:
    virtual void AddToLayer();
    virtual void RemoveFromLayer();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The menu covers its whole form or screen: a press on it outside the panel is a press
    // outside the menu (the overlay beneath keeps the presses on its child to itself).
    void mousePressEvent(QMouseEvent* event) override;

private:
    void BuildSetupStrip(QColor colour);
    bool HasPermission() const;
    bool ScreenHasHelp() const;

    cFormBase* mForm;
    Qt::Orientation mOrientation;
    cColouredWidget* mSetupStrip = nullptr;
    cImageWidget* mOptionsIcon = nullptr;
    cTextDisplay* mTitleLabel = nullptr;
    cTextDisplay* mPermissionMessage = nullptr;
    QString mTitle;
    bool mOpen = false;
    bool mFullScreen;
    bool mPermissionSet = false;
    eUserPermissions mPermission = USER_PERMISSION_COUNT;
    QPoint mHolderOffset;
};
