#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"
#include "TouchScreen/Forms/South/SouthConfigChange.h"
// Whole: QML reads the chosen views through the property of this type.
#include "TouchScreen/Forms/South/SouthConfigModel.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class cSouthConfigBase;
class cSouthConfigClient;
class cSouthConfigDataBase;
template <typename tItem>
class QQmlObjectListModel;

// The QML screen on which the user composes the south panel's views: the view types to drag
// from, the chosen views (at most five) to reorder, remove and configure, and the saved state the
// south form shows. It owns the client of the surface's list; a list that arrives replaces the
// chosen views and is applied at once.
class cSouthSetupForm : public cQQuickWidgetWithOwnContext, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(int currentView READ currentView WRITE setCurrentView NOTIFY currentViewChanged)
    Q_PROPERTY(cSouthConfigModel* viewModes READ viewModes CONSTANT)
    Q_PROPERTY(QObject* availableViewModes READ availableViewModes CONSTANT)

public:
    cSouthSetupForm(const cControlData& controlData, const QString& screenTypeString, QWidget* parent);
    ~cSouthSetupForm() override;

    // Links the client to the surface's list, once.
    void Link();

    QList<cSouthConfigBase*> GetViewConfigList() const;
    cSouthConfigModel* GetConfigModel() const { return mViewModes; }
    QList<cSouthConfigChange> GetChanges() const;
    cSouthConfigClient* GetClient() const { return mClient; }
    QQmlObjectListModel<cSouthConfigBase>* GetAvailableViews() const { return mAvailableViewModes; }

    // The south form shows the chosen list now: the changes go, the list becomes the saved state
    // and, with send, goes to the surface.
    void AcknowledgeChanges(bool send);
    void SaveState(const QList<cSouthConfigBase*>& configs);
    void SendConfigMessage(const QList<cSouthConfigBase*>& configs);
    // The chosen views back to the saved state, with no changes left to apply.
    void Reset();

    int currentView() const { return mCurrentView; }
    cSouthConfigModel* viewModes() const { return mViewModes; }
    QObject* availableViewModes() const;

Q_SIGNALS:
    void formAboutToClose();
    void formClosed();
    void currentViewChanged(int view);

public Q_SLOTS:
    void setCurrentView(int view);
    void LoadConfigFromMessageSlot();

private:
    static void RegisterTypes();

    cSouthConfigClient* mClient;
    QQmlObjectListModel<cSouthConfigBase>* mAvailableViewModes;
    cSouthConfigModel* mViewModes;
    std::vector<std::unique_ptr<cSouthConfigDataBase>> mSavedState;
    int mCurrentView = -1;
};
