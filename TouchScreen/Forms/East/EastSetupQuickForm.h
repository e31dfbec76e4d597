#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"

#include <QList>
#include <QVariantList>

// The touch part of the soft rotary setup: which view each of the three East pages shows, which
// page is current, which pages hold unapplied detailed options, and the Apply and Discard
// buttons. It holds only what its view shows and turns the user's gestures into signals; the
// setup form reads and writes the soft pages.
class cEastSetupQuickForm : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT

public:
    enum eEastSetupAvailableTypes
    {
        None = 0,
        GateAndCompressor = 1,
        Compressor = 2,
        Gate = 3,
        SendLevels = 4,
        FX = 5,
        Scenes = 6,
    };
    Q_ENUM(eEastSetupAvailableTypes)

    static constexpr UBYTE kPages = 3;
    static constexpr const char* kViewUrl = "qrc:/East/EastSetupForm.qml";

    Q_PROPERTY(int currentPageIndex READ GetCurrentPageIndex WRITE setCurrentPageIndex NOTIFY currentPageIndexChanged)
    Q_PROPERTY(eEastSetupAvailableTypes page1Type READ GetPage1Type WRITE SetPage1Type NOTIFY page1TypeChanged)
    Q_PROPERTY(eEastSetupAvailableTypes page2Type READ GetPage2Type WRITE SetPage2Type NOTIFY page2TypeChanged)
    Q_PROPERTY(eEastSetupAvailableTypes page3Type READ GetPage3Type WRITE SetPage3Type NOTIFY page3TypeChanged)
    Q_PROPERTY(bool page1OptionsDirty READ GetPage1OptionsDirty NOTIFY page1OptionsDirtyChanged)
    Q_PROPERTY(bool page2OptionsDirty READ GetPage2OptionsDirty NOTIFY page2OptionsDirtyChanged)
    Q_PROPERTY(bool page3OptionsDirty READ GetPage3OptionsDirty NOTIFY page3OptionsDirtyChanged)
    Q_PROPERTY(bool applyEnabled READ GetApplyEnabled NOTIFY applyEnabledChanged)
    Q_PROPERTY(bool discardEnabled READ GetDiscardEnabled NOTIFY discardEnabledChanged)
    Q_PROPERTY(QVariantList availableTypes READ GetAvailableTypes CONSTANT)

    cEastSetupQuickForm(eTouchScreenType screenType, QWidget* parent);
    ~cEastSetupQuickForm() override;

    int GetCurrentPageIndex() const { return mCurrentPageIndex; }
    bool GetOptionsDirty(UBYTE page) const { return page < kPages && mOptionsDirty[page]; }
    bool GetApplyEnabled() const { return mApplyEnabled; }
    bool GetDiscardEnabled() const { return mDiscardEnabled; }
    QVariantList GetAvailableTypes() const;

    void SetOptionsDirty(UBYTE PageIndex, bool Dirty);
    void SetApplyEnabled(bool Enabled);
    void SetDiscardEnabled(bool Enabled);

    Q_INVOKABLE void optionsPressed(UBYTE PageIndex);
    Q_INVOKABLE eEastSetupAvailableTypes getPageType(UBYTE PageIndex) const;
    Q_INVOKABLE void setPageType(UBYTE PageIndex, eEastSetupAvailableTypes Type, bool InhibitPageTypeChanged);
    Q_INVOKABLE void setPageType(UBYTE PageIndex, eEastSetupAvailableTypes Type);
    Q_INVOKABLE void switchPages(UBYTE SourcePageIndex, UBYTE DestPageIndex);
    Q_INVOKABLE void applyPressed();
    Q_INVOKABLE void discardPressed();

public Q_SLOTS:
    void setCurrentPageIndex(UBYTE PageIndex);
    // A page change that came from the surface: shown, not sent back.
    void NetworkSetCurrentPageIndex(UBYTE PageIndex);

Q_SIGNALS:
    void currentPageIndexChanged();
    void page1TypeChanged();
    void page2TypeChanged();
    void page3TypeChanged();
    void page1OptionsDirtyChanged();
    void page2OptionsDirtyChanged();
    void page3OptionsDirtyChanged();
    void applyEnabledChanged();
    void discardEnabledChanged();

    void ChangePhysicalPageIndex();
    void PageTypeChanged(UBYTE PageIndex);
    void OptionsPressed(UBYTE PageIndex);
    void ApplyPressed();
    void DiscardPressed();
    void PageSwitchRequest(int SourcePageIndex, int DestPageIndex);

private:
    void SetDefaultConfig();
    void EmitPageTypeNotify(UBYTE page);
    void EmitOptionsDirtyNotify(UBYTE page);
    eEastSetupAvailableTypes GetPage1Type() const { return getPageType(0); }
    eEastSetupAvailableTypes GetPage2Type() const { return getPageType(1); }
    eEastSetupAvailableTypes GetPage3Type() const { return getPageType(2); }
    void SetPage1Type(eEastSetupAvailableTypes type) { setPageType(0, type, false); }
    void SetPage2Type(eEastSetupAvailableTypes type) { setPageType(1, type, false); }
    void SetPage3Type(eEastSetupAvailableTypes type) { setPageType(2, type, false); }
    bool GetPage1OptionsDirty() const { return GetOptionsDirty(0); }
    bool GetPage2OptionsDirty() const { return GetOptionsDirty(1); }
    bool GetPage3OptionsDirty() const { return GetOptionsDirty(2); }

    UBYTE mCurrentPageIndex = 0;
    QList<eEastSetupAvailableTypes> mPageTypes;
    QList<bool> mOptionsDirty;
    QList<int> mAvailableTypes;
    bool mApplyEnabled = false;
    bool mDiscardEnabled = false;
};

// Makes the East setup's QML and page pictures reachable under qrc:/East/ and qrc:/Images/East/,
// with the shared controls; safe to call again.
void InitEastSetupResources();
