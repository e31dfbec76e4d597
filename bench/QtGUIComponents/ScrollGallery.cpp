#include "ScrollGallery.h"

#include "QtGUIComponents/Widgets/CustomScrollBar.h"
#include "QtGUIComponents/Widgets/DragAndDropListboxWidget.h"
#include "QtGUIComponents/Widgets/FlickablePager.h"
#include "QtGUIComponents/Widgets/FlickablePagerTransition.h"
#include "QtGUIComponents/Widgets/PageControl.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cstdio>

namespace {

void SaveScrollPicture(QWidget& widget, const QDir& folder, const char* name)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (!widget.grab().save(path))
        std::printf("could not write %s\n", path.toLocal8Bit().constData());
}

void PagerMidTurn(const QDir& folder)
{
    cFlickablePager pager;
    pager.resize(320, 220);
    const QColor colours[3] = {QColor(60, 90, 140), QColor(140, 70, 60), QColor(60, 130, 80)};
    for (int i = 0; i < 3; ++i) {
        QWidget* page = pager.AddPage();
        page->setAutoFillBackground(true);
        page->setPalette(QPalette(colours[i]));
        QVBoxLayout* layout = new QVBoxLayout(page);
        QLabel* label = new QLabel(QString("Page %1").arg(i + 1), page);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    qint64 now = 0;
    pager.GetTransition()->SetClock([&now] { return now; });
    pager.show();
    QCoreApplication::processEvents(); // the pager's states start with the event loop

    // A tap on the second dot, and 160 ms of the 400 ms turn.
    const QPoint dot = pager.GetPageButtonRect(1).center();
    QMouseEvent press(QEvent::MouseButtonPress, dot, pager.mapToGlobal(dot), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&pager, &press);
    for (int tick = 0; tick < 8; ++tick) {
        now += 20;
        pager.GetTransition()->UpdateAnimation();
    }
    SaveScrollPicture(pager, folder, "pager-mid-turn.png");
}

void DropInsertionLine(const QDir& folder)
{
    cDragAndDropListboxWidget list({});
    list.resize(260, 300);
    list.AddAndAllocateItems({"Vocal", "Guitar", "Bass", "Kick", "Snare", "Overheads", "Keys"});
    list.SetSelectedIndex(0, 0);
    list.show();
    list.SetDropIndex(3);
    SaveScrollPicture(list, folder, "drag-insertion-line.png");

    list.mDropMode = cDragAndDropListboxWidget::DROP_OVERWRITE;
    list.SetDropIndex(4);
    SaveScrollPicture(list, folder, "drag-overwrite-row.png");
}

void PageControlAndScrollBar(const QDir& folder)
{
    cPageControl control;
    control.resize(100, 20);
    control.Init(3, 1, false);
    control.SetPipSize(QSize(11, 11));
    control.SetPipSpace(5);
    SaveScrollPicture(control, folder, "page-control.png");

    cCustomScrollBar bar(nullptr, false, 28, 8, QColor(0, 0, 0));
    bar.resize(8, 200);
    bar.setRange(0, 100);
    bar.setValue(50);
    bar.show();
    SaveScrollPicture(bar, folder, "custom-scroll-bar.png");
}

} // namespace

void WriteScrollGallery(const QString& folder)
{
    const QDir dir(folder);
    PagerMidTurn(dir);
    DropInsertionLine(dir);
    PageControlAndScrollBar(dir);
}
