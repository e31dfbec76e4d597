#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

class cNetworkConnectionCounter;
class cUINetworkSettingsManager;

// The network settings form as the screens that offer it use it until the form itself is built:
// it keeps the managers it is given, for one unit or for the surface and its Korvo, and takes new
// ones when the unit's connection changes.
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

    // The one unit's managers, either of which may be null (offline); the flag is the form's
    // Apply setting.
    void SetNetworkObjects(cNetworkConnectionCounter* unitName, cUINetworkSettingsManager* settings, bool showApply);
    cNetworkConnectionCounter* GetUnitName() const { return mSurfaceUnitName; }
    cUINetworkSettingsManager* GetSettings() const { return mSurfaceSettings; }
    int NetworkObjectsSetCount() const { return mNetworkObjectsSetCount; }

    bool IsTwoUnitForm() const { return mKorvoSettings != nullptr; }
    const QString& GetKorvoTitle() const { return mKorvoTitle; }

private:
    cNetworkConnectionCounter* mSurfaceUnitName;
    cUINetworkSettingsManager* mSurfaceSettings;
    cNetworkConnectionCounter* mKorvoUnitName = nullptr;
    cUINetworkSettingsManager* mKorvoSettings = nullptr;
    QString mKorvoTitle;
    int mNetworkObjectsSetCount = 0;
};
