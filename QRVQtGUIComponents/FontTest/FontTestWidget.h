#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/Font.h"

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>

#include <memory>

class cFormBase;
class cKVCCFormat;
class cLabeledComponent;
class cListSelectionWidget;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

// A font test page: sample text, two value widgets, two switches and three selectors shown in one
// style, whose family, point size, weight, italic and colour the user changes to judge the result
// on all of them at once. Its value drivers are named after the page's number, so the pages of
// one form take different numbers. GUI thread only.
class cFontTestWidget : public QWidget, public cControlData
{
    Q_OBJECT

public:
    static constexpr int kFirstPointSize = 7;
    static constexpr int kLastPointSize = 14;

    cFontTestWidget(int number, const cControlData& controlData, QWidget* parent, cFormBase* form, sFontStyle style);
    ~cFontTestWidget() override;

    void SetFontStyle(sFontStyle style) { mStyle = style; }
    const sFontStyle& GetFontStyle() const { return mStyle; }
    const QFont& GetWorkingFont() const { return mWorkingFont; }
    void ResetWidgetFonts();

    cTextDisplay* SampleText() const { return mSampleText; }
    cListSelectionWidget* FontSelector() const { return mFontSelector; }
    cListSelectionWidget* SizeSelector() const { return mSizeSelector; }
    cListSelectionWidget* ColourSelector() const { return mColourSelector; }
    cSwitchWidget* BoldSwitch() const { return mBoldSwitch; }
    cSwitchWidget* ItalicSwitch() const { return mItalicSwitch; }

public Q_SLOTS:
    void SetFont(int Index);
    void SetFontSize(int Index);
    void SetFontColour(int Index);
    void BoldButtonPressed(UBYTE State);
    void ItalicButtonPressed(UBYTE State);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildPage();
    void LayOut();
    cValueWidget* MakeValueWidget(const char* driverName, std::unique_ptr<cUserControlDriverWrapper>& driver);
    cListSelectionWidget* MakeSelector(const QStringList& items, int current);
    cSwitchWidget* MakeSwitch(const char* style, const char* label);
    void ReplaceStyleFont();

    int mNumber;
    QStringList mFontFamilies;
    cFormBase* mForm;
    QFont mWorkingFont;
    // The style's font: the page's own once the user has changed it, freed when replaced.
    std::unique_ptr<sFont> mStyleFont;
    QColor mColour;
    sFontStyle mStyle;
    std::unique_ptr<cKVCCFormat> mFormat;
    cTextDisplay* mSampleText = nullptr;
    cTextDisplay* mLabels[5] = {};
    cLabeledComponent* mLabelled[5] = {};
    cSwitchWidget* mBoldSwitch = nullptr;
    cSwitchWidget* mItalicSwitch = nullptr;
    cListSelectionWidget* mFontSelector = nullptr;
    cListSelectionWidget* mColourSelector = nullptr;
    cListSelectionWidget* mSizeSelector = nullptr;
    cValueWidget* mAttackValueWidget = nullptr;
    cValueWidget* mReleaseValueWidget = nullptr;
    std::unique_ptr<cUserControlDriverWrapper> mAttackDriver;
    std::unique_ptr<cUserControlDriverWrapper> mReleaseDriver;
};
