#pragma once

#include "QRVQtGUIComponents/FormBase.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class cNetworkConnectionCounter;
class cNetworkForm;
class cPermissionBlockingWidget;
class cTextDisplay;
class cUINetworkSettingsManager;

// The notice a network tab shows while its unit's settings cannot be reached.
class cUnavailableNetworkForm : public QWidget
{
    Q_OBJECT

public:
    explicit cUnavailableNetworkForm(QWidget* parent);
    ~cUnavailableNetworkForm() override;

    cTextDisplay* Label() const { return mLabel; }

private:
    cTextDisplay* mLabel = nullptr;
};

// The network settings of the set-up pages and the unconnected screens: one unit's network form,
// or the notice while its managers are missing; or the surface's and the rack's forms one above
// the other. The forms put their popups on this form's layers, so every answer arrives here and is
// handed to both.
class cNetworkFormParent : public cFormBase
{
    Q_OBJECT

public:
    cNetworkFormParent(cNetworkConnectionCounter* counter, cUINetworkSettingsManager* manager, cFormBase* owner,
                       bool showReset, bool unconnected);
    cNetworkFormParent(cNetworkConnectionCounter* counter1, cUINetworkSettingsManager* manager1,
                       cNetworkConnectionCounter* counter2, cUINetworkSettingsManager* manager2,
                       const QString& title, cFormBase* owner, bool showReset, bool unconnected);
    ~cNetworkFormParent() override;

    // The one unit's objects, either of which may be null (offline): a fresh form on them, or the
    // notice.
    void SetNetworkObjects(cNetworkConnectionCounter* counter, cUINetworkSettingsManager* manager, bool showReset);
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

    cNetworkConnectionCounter* GetCounter() const;
    cUINetworkSettingsManager* GetSettings() const;
    int NetworkObjectsSetCount() const { return mNetworkObjectsSetCount; }
    bool IsTwoUnitForm() const { return mSecondForm != nullptr; }
    QString GetTitle() const;

    cNetworkForm* FirstNetworkForm() const { return mFirstForm; }
    cNetworkForm* SecondNetworkForm() const { return mSecondForm; }
    cUnavailableNetworkForm* UnavailableForm() const { return mUnavailableForm; }
    cPermissionBlockingWidget* PermissionBlocker() const { return mPermissionBlocker; }
    cTextDisplay* TitleText() const { return mTitle; }

private:
    void ShowNetworkObjects(cNetworkConnectionCounter* counter, cUINetworkSettingsManager* manager, bool showReset);

    QPointer<cNetworkConnectionCounter> mCounter;
    QPointer<cUINetworkSettingsManager> mSettings;
    cNetworkForm* mFirstForm = nullptr;
    cNetworkForm* mSecondForm = nullptr;
    cUnavailableNetworkForm* mUnavailableForm = nullptr;
    cPermissionBlockingWidget* mPermissionBlocker = nullptr;
    cTextDisplay* mTitle = nullptr;
    int mNetworkObjectsSetCount = 0;
};
