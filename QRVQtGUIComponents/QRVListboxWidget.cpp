#include "QRVQtGUIComponents/QRVListboxWidget.h"

#include "QtGUIComponents/Widgets/FontManager.h"

#include <QMouseEvent>

namespace {

const sListboxFontStyles* gListboxFontStyles = nullptr;

} // namespace

cQRVListboxWidget::cQRVListboxWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : cListboxWidget(flags, parent)
{
    ApplyTouchScreenFontStyles(*this);
}

void cQRVListboxWidget::ApplyTouchScreenFontStyles(cListboxWidget& listbox)
{
    if (gListboxFontStyles != nullptr) {
        listbox.SetFontStyles(gListboxFontStyles->Selected, gListboxFontStyles->Normal, gListboxFontStyles->Touched,
                              gListboxFontStyles->Inactive);
        return;
    }
    cFontManager* fonts = cFontManager::Instance();
    listbox.SetFontStyles(fonts->mBlack12, fonts->mWhite12, fonts->mBlack12, fonts->mGrey12);
}

void cQRVListboxWidget::SetTouchScreenFontStyles(const sListboxFontStyles* styles)
{
    gListboxFontStyles = styles;
}

void cQRVListboxWidget::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT MousePressed();
    cListboxWidget::mousePressEvent(event);
}

#include "moc_QRVListboxWidget.cpp"
