#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

class cNetworkConnectionCounter;
class cUINetworkSettingsManager;

// The network settings form as the screens that offer it use it until the form itself is built:
// it keeps the managers it is given, for one unit or for the surface and its Korvo.
class cNetworkFormParent : public cPlaceholderForm
{
    Q_OBJECT

public:
    cNetworkFormParent(cNetworkConnectionCounter* unitName, cUINetworkSettingsManager* settings, cFormBase* owner,
                       bool showTitle, bool showApply);
    cNetworkFormParent(cNetworkConnectionCounter* surfaceUnitName, cUINetworkSettingsManager* surfaceSettings,
                       cNetworkConnectionCounter* korvoUnitName, cUINetworkSettingsManager* korvoSettings,
                       const QString& korvoTitle, cFormBase* owner, bool showTitle, bool showApply);
    ~cNetworkFormParent() override;

    bool IsTwoUnitForm() const { return mKorvoSettings != nullptr; }
    const QString& GetKorvoTitle() const { return mKorvoTitle; }

private:
    cNetworkConnectionCounter* mSurfaceUnitName;
    cUINetworkSettingsManager* mSurfaceSettings;
    cNetworkConnectionCounter* mKorvoUnitName = nullptr;
    cUINetworkSettingsManager* mKorvoSettings = nullptr;
    QString mKorvoTitle;
};
