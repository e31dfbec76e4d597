#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/LCDBacklightColours.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "TouchScreen/Core/NameEntry/NamePopup.h"

#include <QPointer>

#include <array>
#include <memory>

class cBindingTable;
class cChannelColourSelectWidget;
class cLabeledComponent;
class cSourceChannelWidget;
class cSourceSelectorManager;
class cSwitchWidget;
class cTextDisplay;
class cValueWidget;

// Edits one filled source slot of the current selector: its name, its LCD colour and its on
// level. Previous and next walk the selector's filled slots, which the client keeps packed.
class cSourceSelectNameLevelPopup : public cNamePopup, public cControlData
{
    Q_OBJECT

public:
    static constexpr UWORD kOnLevelBase = 0x1002;

    cSourceSelectNameLevelPopup(cSourceSelectorManager* manager, UBYTE selector, const cControlData& controlData,
                                QWidget* parent);
    ~cSourceSelectNameLevelPopup() override;

    void CreateUI() override;
    void Display() override;

    void SetCurrentSourceSelector(UBYTE selector);
    void SetSourceToName(UBYTE source);
    void ConfigChanged(bool force);
    void SetEnabledStates();

    UBYTE GetCurrentSource() const { return mCurrentSource; }
    UBYTE GetCurrentSourceSelector() const { return mSelector; }
    cSwitchWidget* GetPrevButton() const { return mPrev; }
    cSwitchWidget* GetNextButton() const { return mNext; }
    cValueWidget* GetOnLevel() const { return mOnLevel; }
    cChannelColourSelectWidget* GetColourSelect() const { return mColourSelect; }
    cSourceChannelWidget* GetTile(int source) const;

public Q_SLOTS:
    void ApplyName(QString Name);
    void ColourSelectionChange(eLCDBacklightColours Colour);
    void SourcesChannelColourChanged(UBYTE SourceSelectorNumber, UBYTE SourceNumber);
    void SourcesChanged(UBYTE SourceSelectorNumber);
    void PrevSwitchPressed();
    void NextSwitchPressed();
    void Close() override;

private:
    bool SlotIsFilled(UBYTE source) const;
    void RetargetTiles(bool force);
    // The on level follows the shown slot of the current selector; the old link goes first.
    void LinkOnLevel();

    QPointer<cSourceSelectorManager> mManager;
    UBYTE mSelector;
    UBYTE mCurrentSource = 0;
    cTextDisplay* mNumberText = nullptr;
    cSwitchWidget* mPrev = nullptr;
    cSwitchWidget* mNext = nullptr;
    std::array<cSourceChannelWidget*, 20> mTiles{};
    cLabeledComponent* mOnLevelHolder = nullptr;
    cValueWidget* mOnLevel = nullptr;
    cSwitchWidget* mBack = nullptr;
    cChannelColourSelectWidget* mColourSelect = nullptr;
    std::unique_ptr<cBindingTable> mBindings;
};
