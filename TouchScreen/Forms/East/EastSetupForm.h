#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "TouchScreen/Forms/East/SoftRotaryControlPageNetObject.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <array>

class cEastSetupOptionsWidget;
class cEastSetupQuickForm;
class cLayeredWidgetLayout;
class cStyledPanel;
class cSwitchWidget;
class cTFTSoftRotaryManager;

// "Soft Rotary Setup": where the user chooses what the three East pages show. The quick form
// picks each page's view and orders the pages; an options widget per page holds the details.
// The form mirrors the surface's three pages of its screen kind, compares the editors with them
// and sends the edited pages on Apply; everything it shows stays on its own layers.
class cEastSetupForm : public cFormBase, public iSoftRotaryControlPageNetObjectParent
{
    Q_OBJECT

public:
    static constexpr UBYTE kPages = 3;

    cEastSetupForm(const cControlData& controlData, cFormBase* parentForm);
    ~cEastSetupForm() override;

    void Display();
    void ForceCloseAndDestroy();
    bool IsDisplayed() const { return mDisplayed; }
    QRect GetLocation() const { return mLocation; }

    void PageUpdated(UWORD sourceParam) override;
    void AddToLocalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking) override;
    void RemoveFromLocalLayer(QWidget* widget) override;
    void AddToGlobalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking) override;
    void RemoveFromGlobalLayer(QWidget* widget) override;
    int ListSelectionWidgetParentWidth() const override { return width(); }
    int ListSelectionWidgetParentHeight() const override { return height(); }

    // The options widgets' calls when the user leaves one.
    void SetApplyCancelState();
    void UpdateOptionsDirty(UBYTE PageIndex);

    bool TestForDirtyViews() const;
    bool TestForDirtyStatus() const;
    sSoftControlPage GetSoftPage(UBYTE PageIndex) const;

    // The editors are made on the form's first display (or first call here): nobody sees them
    // before, and the quick form's QML and the options widgets are most of the form's cost.
    cEastSetupQuickForm* GetQuickForm();
    cEastSetupOptionsWidget* GetOptionsWidget(int page);
    cPopupMessage* GetClosePopup();
    cPopupMessage* GetResetPopup();
    cSwitchWidget* GetCloseSwitch() const { return mCloseSwitch; }
    cSoftRotaryControlPageNetObject* GetPageNetObject(int page) const;
    // The quick form's page type of a page record.
    static int PageTypeOf(const sSoftControlPage& page);

Q_SIGNALS:
    void AddToLayer(sLayeredWidgetDetail Detail);
    void RemoveFromLayer(QWidget* Widget);
    void NewPage(UBYTE PageIndex);

public Q_SLOTS:
    void ExternalCloseRequest(QPoint Point);
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void CurrentPageIndexChanged();
    void Close();
    void ResetPage(UBYTE PageIndex);
    void ActionClose();
    void Apply();
    void Cancel();
    void AddingToLayer(sLayeredWidgetDetail Detail);
    void RemoveingFromLayer(QWidget* Widget);
    void PageTypeChanged(UBYTE PageIndex);
    void OptionsPressed(UBYTE PageIndex);
    void SwitchOptionsPages(int SourcePageIndex, int DestPageIndex);
    void UpdateOptionsWidgetCurrentSoftPage(UBYTE PageIndex);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void MakeEditors();
    bool HasEditors() const { return mQuickForm != nullptr; }
    void SetQuickTypeFromNetObject(UBYTE PageIndex);
    void ComputeLocation();

    QPointer<cFormBase> mParentForm;
    bool mDisplayed = false;
    QRect mLocation;
    UWORD mSourceParamBase = 0x1000;
    std::array<cSoftRotaryControlPageNetObject*, kPages> mPageNetObjects{};
    QList<cEastSetupOptionsWidget*> mOptionsWidgets;
    cEastSetupQuickForm* mQuickForm = nullptr;
    cStyledPanel* mPanel = nullptr;
    cSwitchWidget* mCloseSwitch = nullptr;
    cLayeredWidgetLayout* mLayout = nullptr;
    cPopupMessage* mClosePopup = nullptr;
    cPopupMessage* mResetPopup = nullptr;
    QList<sLayeredWidgetDetail> mLayerWidgets;
    QPointer<cTFTSoftRotaryManager> mSoftRotaryManager;
};
