#include "ListGallery.h"

#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidgetParent.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"

#include <QDir>
#include <QImage>
#include <QWidget>

#include <cstdio>

namespace {

// A plain area that hosts popups on its own layers.
class cGalleryForm : public QWidget, public cListSelectionWidgetParent
{
public:
    explicit cGalleryForm(QSize size)
    {
        resize(size);
        setStyleSheet("background-color: rgb(60, 60, 70);");
        setAttribute(Qt::WA_StyledBackground);
        mLayout = new cLayeredWidgetLayout(QRect(QPoint(0, 0), size), this);
    }
    void AddToLocalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking) override
    {
        mLayout->AddToLayer({widget, geometry, layer, blocking});
    }
    void RemoveFromLocalLayer(QWidget* widget) override { mLayout->RemoveFromLayer(widget); }
    void AddToGlobalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking) override
    {
        AddToLocalLayer(widget, geometry, layer, blocking);
    }
    void RemoveFromGlobalLayer(QWidget* widget) override { RemoveFromLocalLayer(widget); }
    int ListSelectionWidgetParentWidth() const override { return width(); }
    int ListSelectionWidgetParentHeight() const override { return height(); }

private:
    cLayeredWidgetLayout* mLayout;
};

void SaveGalleryPicture(QWidget& widget, const QDir& folder, const char* name)
{
    const QString path = folder.filePath(QString("%1.png").arg(name));
    const bool saved = widget.grab().toImage().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path.toLocal8Bit().constData());
}

void ListBoxStates(const QDir& folder)
{
    cListboxWidget list({});
    list.resize(260, 330);
    for (const char* text : {"Opening", "Verse", "Chorus", "Bridge (locked)", "Solo", "Chorus 2", "Outro"})
        list.AddItem(QString(text));
    list.SetSelectedIndex(1);
    list.SetItemIsActive(3, false);
    // A finger resting on "Chorus".
    list.BeginGesture(QPoint(100, 4 + 2 * list.GetItemHeight() + list.GetItemHeight() / 2));
    SaveGalleryPicture(list, folder, "list-box-states");
}

void SelectorPopup(const QDir& folder)
{
    cGalleryForm form(QSize(790, 600));
    cListSelectionWidget* selector = new cListSelectionWidget(cControlData(), &form);
    selector->setObjectName("mLanguageSelect");
    selector->setGeometry(30, 30, 200, 36);
    cFontManager* fonts = cFontManager::Instance();
    selector->Init(&form, &form, fonts->mWhite12, fonts->mWhite12, fonts->mGrey12, fonts->mBlack12, fonts->mGrey12);
    for (const char* text : {"English", "Deutsch", "Français", "Español", "Italiano"})
        selector->AddItem(QString::fromUtf8(text));
    selector->SetCurrentIndex(2);
    SaveGalleryPicture(form, folder, "list-selector-closed");
    selector->OpenListBox();
    SaveGalleryPicture(form, folder, "list-selector-popup");
    selector->CloseListBox();
}

} // namespace

void WriteListGallery(const QString& folder)
{
    const QDir directory(folder);
    if (!QDir().mkpath(directory.path())) {
        std::printf("could not make %s\n", folder.toLocal8Bit().constData());
        return;
    }
    ListBoxStates(directory);
    SelectorPopup(directory);
}
