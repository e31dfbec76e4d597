#pragma once

#include "QRVCommon/UserPermissions.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"

#include <QList>
#include <QTimer>
#include <QUrl>

#include <functional>

class cAESInSRCBypassController;
class cChannel;
class cDigitalOutputSRCListBoxBackend;
class cMicPreController;
class cVirtualSoundCheckBackend;

// The I/O screen ("qrc:/IO/IOScreen.qml") in its own QML context, published to the screen as
// "_config": it registers the screen's QML types, owns the back ends of the socket popups and of
// the virtual soundcheck, holds the patching options the matrices read, and turns configuration,
// permission, tab and screen-state events into signals for the screen.
class cPatchingMatrixWidget : public cQQuickWidgetWithOwnContext, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(bool WarnReassign READ WarnReassign WRITE setWarnReassign NOTIFY WarnReassignChanged)
    Q_PROPERTY(bool AssignMode READ AssignMode WRITE setAssignMode NOTIFY AssignModeChanged)
    Q_PROPERTY(bool fullScreen READ fullScreen WRITE setFullScreen NOTIFY FullScreenChanged)
    Q_PROPERTY(bool RadioMode READ RadioMode WRITE setRadioMode NOTIFY radioModeChanged)
    Q_PROPERTY(cDigitalOutputSRCListBoxBackend* digitalOutputSRCListBoxBackend READ digitalOutputSRCListBoxBackend
                   CONSTANT)
    Q_PROPERTY(cMicPreController* micPreController READ micPreController CONSTANT)
    Q_PROPERTY(cAESInSRCBypassController* aesInSRCBypassController READ aesInSRCBypassController CONSTANT)
    Q_PROPERTY(cVirtualSoundCheckBackend* soundCheckBackend READ soundCheckBackend CONSTANT)
    Q_PROPERTY(bool haveInputPreAmpPermission READ haveInputPreAmpPermission NOTIFY haveInputPreAmpPermissionChanged)
    Q_PROPERTY(bool haveOutputInsertFXRoutingPermission READ haveOutputInsertFXRoutingPermission NOTIFY
                   haveOutputInsertFXRoutingPermissionChanged)
    Q_PROPERTY(bool haveAudioPermission READ haveAudioPermission NOTIFY haveAudioPermissionChanged)
    Q_PROPERTY(bool tftConnectable READ tftConnectable CONSTANT)

public:
    enum eTabType : int {
        TAB_OUTPUTS = 0,
        TAB_INPUTS = 1,
        TAB_TIE_LINES = 2,
        TAB_VIRTUAL_SOUND_CHECK = 3,
    };
    Q_ENUM(eTabType)

    static constexpr const char* kScreenUrl = "qrc:/IO/IOScreen.qml";
    // How long a hidden screen keeps its scene graph: past the visits of the next screens.
    static constexpr int kSceneGraphKeptMs = 10000;

    // The application object the screen reaches as "_application"; installed by the program.
    using tApplicationLookup = std::function<QObject*()>;
    static void SetApplicationLookup(tApplicationLookup lookup);
    // The QML the screen's first showing builds from, its types registered: read in the
    // background beforehand, that showing builds the screen without reading it first.
    static QList<QUrl> QmlToReadAhead();

    cPatchingMatrixWidget(const cControlData& controlData, QWidget* parent);
    ~cPatchingMatrixWidget() override;

    bool WarnReassign() const { return mWarnReassign; }
    bool AssignMode() const { return mAssignMode; }
    bool fullScreen() const { return mFullScreen; }
    bool RadioMode() const { return mRadioMode; }
    cDigitalOutputSRCListBoxBackend* digitalOutputSRCListBoxBackend() const { return mDigitalOutputSRCListBoxBackend; }
    cMicPreController* micPreController() const { return mMicPreController; }
    cAESInSRCBypassController* aesInSRCBypassController() const { return mAESInSRCBypassController; }
    cVirtualSoundCheckBackend* soundCheckBackend() const { return mSoundCheckBackend; }
    bool haveInputPreAmpPermission() const;
    bool haveOutputInsertFXRoutingPermission() const;
    bool haveAudioPermission() const;
    bool tftConnectable() const;
    // For tests: how long a hidden screen keeps its scene graph.
    void SetSceneGraphKeptMs(int milliseconds) { mReleaseSceneGraph.setInterval(milliseconds); }

Q_SIGNALS:
    void WarnReassignChanged(bool arg);
    void AssignModeChanged(bool arg);
    void FullScreenChanged(bool arg);
    void radioModeChanged(bool arg);
    void haveInputPreAmpPermissionChanged(bool arg);
    void haveOutputInsertFXRoutingPermissionChanged(bool arg);
    void haveAudioPermissionChanged(bool arg);
    void showNameAndColourPopup(cChannel* Channel);
    void inputConfigurationChanged();
    void mixerConfigurationChanged();
    void InputOutputTabChanged(cPatchingMatrixWidget::eTabType TabType);
    void usbOutputStateRequested();
    void usbInputStateRequested();
    void virtualSoundCheckStateRequested();

public Q_SLOTS:
    void setWarnReassign(bool arg);
    void setAssignMode(bool arg);
    void setFullScreen(bool arg);
    void setRadioMode(bool arg);
    void MixerConfigurationChanged(bool ShowRestore);
    void PermissionChanged(bool NewPermission, eUserPermissions Permission);
    void load();
    void inputOutputTabChanged(int TabId);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Lets the scene graph of a view hidden since the timer started go.
    void ReleaseHiddenSceneGraph();

    QTimer mReleaseSceneGraph;
    static void RegisterQmlTypes();

    bool mWarnReassign = false;
    bool mAssignMode = false;
    bool mFullScreen = false;
    bool mRadioMode = false;
    cMicPreController* mMicPreController = nullptr;
    cAESInSRCBypassController* mAESInSRCBypassController = nullptr;
    cVirtualSoundCheckBackend* mSoundCheckBackend = nullptr;
    cDigitalOutputSRCListBoxBackend* mDigitalOutputSRCListBoxBackend = nullptr;
};
