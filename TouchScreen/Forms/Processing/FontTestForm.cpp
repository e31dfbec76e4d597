#include "TouchScreen/Forms/Processing/FontTestForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/FontTest/FontTestWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QRect>
#include <QResizeEvent>

namespace {

// Unscaled on purpose: a page for looking at fonts, not at layouts.
const QRect kPanelGeometry[cFontTestForm::kPanelCount] = {
    QRect(10, 10, 250, 540),
    QRect(270, 10, 250, 540),
    QRect(530, 10, 250, 540),
};

} // namespace

cFontTestForm::cFontTestForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("FontTestForm"));
    const sFontStyle& label = cTouchScreenFontManager::Instance()->White10();
    for (int i = 0; i < kPanelCount; ++i) {
        mPanels[size_t(i)] = new cFontTestWidget(i, controlData, this, this, label);
        mPanels[size_t(i)]->setGeometry(kPanelGeometry[i]);
    }
}

cFontTestForm::~cFontTestForm() = default;

cFontTestWidget* cFontTestForm::GetPanel(int index) const
{
    if (index < 0 || index >= kPanelCount) {
        DebugErrTrace(TRACE_HERE, "Font test panel %d of %d", index, kPanelCount);
        return nullptr;
    }
    return mPanels[size_t(index)];
}

void cFontTestForm::resizeEvent(QResizeEvent* event)
{
    cFormBase::resizeEvent(event);
    for (int i = 0; i < kPanelCount; ++i)
        mPanels[size_t(i)]->setGeometry(kPanelGeometry[i]);
}

#include "moc_FontTestForm.cpp"
