#pragma once

#include "KVNet/Core/RegistryRouter.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "tests/QRVCommon/TouchScreen/UIManagers/HolderOnOfflineSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <vector>

// The editor's offline rack and surface with the holder started on them, so that its popup hub
// exists, and a recorder of every popup shown or hidden on the hub.
class cSurfaceClientsFixture : protected cHolderOnOfflineSystem
{
protected:
    struct sPopup
    {
        QString mText;
        cNotificationPopupProxy::ePopupPriority mPriority;
        sNotificationLookAndFeel mLook;
    };
    struct sHidden
    {
        cNotificationPopupProxy::ePopupPriority mPriority;
        bool mClearCache;
    };

    cSurfaceClientsFixture()
    {
        Holder().InitialEnquiryComplete();
        Settle();
        cNotificationPopupProxy* proxy = Holder().GetNotificationPopupProxy();
        QObject::connect(proxy, &cNotificationPopupProxy::ShowMessageSignal, &mContext,
                         [this](QString text, cNotificationPopupProxy::ePopupPriority priority,
                                sNotificationLookAndFeel look) { mShown.push_back({text, priority, look}); });
        QObject::connect(proxy, &cNotificationPopupProxy::HideMessageSignal, &mContext,
                         [this](cNotificationPopupProxy::ePopupPriority priority, bool clear) {
                             mHidden.push_back({priority, clear});
                         });
    }

    template <class tObject>
    static tObject* Find(const char* name)
    {
        return dynamic_cast<tObject*>(gRegistryRouter->FindObjectByName(name));
    }
    void Deliver()
    {
        mRack.DeliverAll();
        QCoreApplication::processEvents();
    }
    void Tick(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            mRack.System().Tick();
            Deliver();
        }
    }
    void ClearPopups()
    {
        mShown.clear();
        mHidden.clear();
    }

    QObject mContext;
    std::vector<sPopup> mShown;
    std::vector<sHidden> mHidden;
};
