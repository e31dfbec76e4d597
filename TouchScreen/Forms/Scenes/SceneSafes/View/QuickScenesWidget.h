#pragma once

#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <QPointer>
#include <QString>

class cSafesModel;
class cUISceneSafeManager;
template <typename T>
class QQmlObjectListModel;

// The view every safes editor shows, for one filter kind: a column of tabs, one per safes model,
// the current tab's zoomable grid under its header trees, the all cell, buttons setting every
// cell On or Off, the title, and Apply and Cancel. The editors set the title and the lock, listen
// to apply and cancel, and set dirty when the user changes something.
class cQuickScenesWidget : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModel<cSafesModel>* models READ models CONSTANT)
    Q_PROPERTY(bool locked READ locked NOTIFY lockedChanged)
    Q_PROPERTY(cSceneSafeNode::eNodeType nodeType READ nodeType CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool visible READ isShown NOTIFY visibleChanged)
    Q_PROPERTY(bool dirty READ dirty WRITE setDirty NOTIFY dirtyChanged)

public:
    enum eSceneSafeTab {
        Inputs = 0,
        Mix = 1,
        FX = 2,
        FXSend = 3,
        FXRet = 4,
        DCA = 5,
        MuteGroup = 6,
        SoftKeys = 7,
        MIDIStrips = 8,
        IPControllers = 9,
        Others = 10
    };
    Q_ENUM(eSceneSafeTab)

    static constexpr const char* kSource = "qrc:/Scenes/SceneSafes/SceneSafesForm.qml";

    cQuickScenesWidget(cUISceneSafeManager* manager, QQmlObjectListModel<cSafesModel>* models,
                       cSceneSafeNode::eNodeType nodeType, bool dirty, QWidget* parent);
    ~cQuickScenesWidget() override;

    // The QML types of the safes views; more than once is harmless.
    static void RegisterQmlTypes();

    QQmlObjectListModel<cSafesModel>* models() const;
    bool locked() const { return mLocked; }
    cSceneSafeNode::eNodeType nodeType() const { return mNodeType; }
    QString title() const { return mTitle; }
    bool isShown() const { return mVisible; }
    bool dirty() const { return mDirty; }
    cUISceneSafeManager* Manager() const { return mManager; }

    void SetLocked(bool locked);
    void SetTitle(const QString& title);

public Q_SLOTS:
    void setAll(cSceneSafeNode::eSceneSafeOn state);
    void setDirty(bool dirty);

Q_SIGNALS:
    void lockedChanged(bool locked);
    void titleChanged(const QString& title);
    void visibleChanged(bool visible);
    void dirtyChanged(bool dirty);
    void apply();
    void cancel();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void PostVisible(bool visible);

    cUISceneSafeManager* const mManager;
    QPointer<QQmlObjectListModel<cSafesModel>> mModels;
    const cSceneSafeNode::eNodeType mNodeType;
    bool mLocked = false;
    QString mTitle;
    bool mVisible = false;
    bool mDirty;
};
