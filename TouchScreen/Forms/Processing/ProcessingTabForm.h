#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/CopyPasteResetTypes.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QByteArray>
#include <QColor>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

class cBindingTable;
class cCPRHighlightWidget;
class cChannel;
class cFormContextMenu;
class cListenHighlightWidget;
class cPermissionBlockingWidget;
struct sBindingRow;

// The user permission a processing tab asks for while a channel of one strip type is shown.
struct sChannelPermission
{
    eChannelStripType mType;
    int mPermission;
};

// The copy/paste/reset frame and the listen frame over one widget of a tab; either may be left
// out (NO_TARGET, MONITOR_OFF). Both show only while their managers arm a task.
struct sProcessingFrame
{
    QWidget* mOver = nullptr;
    eCopyPasteResetTarget mTarget = NO_TARGET;
    // The copy frame's object name; the listen frame has none.
    const char* mName = nullptr;
    cUIListenManager::eMonitorSourcePoint mListen = cUIListenManager::MONITOR_OFF;
    int mCorners = 0;
    // Empty: the frames cover the whole widget, at its size.
    QRect mPlace{};
    // A place given is also the frames' fixed size.
    bool mFixedSize = false;
    // Empty: the frames' own indicator size.
    QSize mIconSize{};
};

// What the processing tabs (Preamp, Filter, Gate, PEQ, GEQ, Comp, the return EQ and the west
// strip) have in common: the table of their bindings, the selected channel they follow, the
// permission block that guards them for that channel's strip type, the copy/paste/reset and
// listen frames and, for the tabs that have one, the setup menu.
class cProcessingTabForm : public cFormBase
{
    Q_OBJECT

public:
    cProcessingTabForm(const cControlData& controlData, QWidget* parent);
    // A panel of a form, on that form's screen.
    explicit cProcessingTabForm(cFormBase* parentForm);
    ~cProcessingTabForm() override;

    cChannel* GetChannel() const;
    const cBindingTable* GetBindings() const { return mBindings.get(); }
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }
    cFormContextMenu* GetSetupMenu() const { return mSetupMenu; }

    // The block asks for the permission of the shown channel's strip type; a type the tab's table
    // does not name, or no channel, leaves the tab open.
    void UpdatePermissionsBlocks();
    // While the block blocks, a surface control connected to one of the tab's widgets lets go.
    void UpdateTFTConnectedControls();

public Q_SLOTS:
    void ChangeChannel(cChannel* Channel);

protected:
    // What the tab does with a channel change once the channel is taken, before the block follows.
    enum class eBlockedControls
    {
        KEEP,
        RELEASE, // a blocked tab lets go of the surface control connected to it
    };

    // A surface object's path as a binding row's path format, which reads a '%' of the host name
    // as a conversion unless it is doubled.
    static QByteArray SurfacePathFormat(const char* object);

    // Follows the UI manager holder's selected channel from the one selected now (none without a
    // holder).
    void FollowSelectedChannel();
    // Whether the tab shows this channel, or none for null; one it does not take leaves it on the
    // channel before. By default any channel, and not none.
    virtual bool TakesChannel(const cChannel* channel) const;
    // After the channel moved to GetChannel(), before the permission block follows it.
    virtual void ChannelChanged(cChannel* previous);
    // Drops the channel without following another (its configuration went).
    void ForgetChannel();

    // A block over the whole tab, asking for the permission of the shown channel's strip type.
    // Then applies it at once (UpdatePermissionsBlocks).
    template <size_t N>
    void CreatePermissionsBlocks(const sChannelPermission (&permissions)[N], eBlockedControls blocked)
    {
        CreatePermissionsBlocks(permissions, int(N), blocked);
    }
    void CreatePermissionsBlocks(const sChannelPermission* permissions, int count, eBlockedControls blocked);
    // A block over the whole tab, or over one widget of it, that always asks for the one
    // permission.
    cPermissionBlockingWidget* CreateFixedPermissionBlock(int permission, QWidget* covered = nullptr);

    // The tab's table, named for traces, its rows linked to the surface object named unless they
    // name a path of their own. The objects of its OBJECT rows die with the tab and take their
    // links with them, so the table leaves them alone at release.
    cBindingTable& MakeBindings(const char* formName, const char* surfaceObject = nullptr);
    // The same for rows linked to a rack object path, then a format taking the channel number.
    cBindingTable& MakeRackBindings(const char* formName, const char* rackObject, const char* format);
    // Adds the rows and binds them once with no channel. A value box of a row written field by
    // field, not by a maker, shows its value through its driver's interpreter too.
    void BindRows(const sBindingRow* rows, int count);
    void ReleaseBindings();
    // Moves the links that follow the channel (negative: none).
    void RelinkBindings(int channel);

    // The copy frames first, then the listen frames, each in the frames' order; the made ones are
    // handed back in the arrays given (one slot per frame, null where none was made).
    void CreateFrames(const sProcessingFrame* frames, int count, cCPRHighlightWidget** copies = nullptr,
                      cListenHighlightWidget** listens = nullptr);
    template <size_t N>
    void CreateFrames(const sProcessingFrame (&frames)[N])
    {
        CreateFrames(frames, int(N));
    }

    // The setup menu the tab's context key opens; its content goes on its menu panel.
    cFormContextMenu* CreateSetupMenu(QSize size, const QString& name, const QString& title, const QString& helpTag,
                                      const QColor& colour);

private:
    // Held weakly: a configuration change deletes the channels.
    QPointer<cChannel> mChannel;
    std::unique_ptr<cBindingTable> mBindings;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
    const sChannelPermission* mPermissions = nullptr;
    int mPermissionCount = 0;
    eBlockedControls mBlockedControls = eBlockedControls::KEEP;
    cFormContextMenu* mSetupMenu = nullptr;
};
