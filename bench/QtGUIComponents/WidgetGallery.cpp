// Writes PNG pictures of text displays, labelled components and the placeholder looks into the
// folder given as the first argument (default "gallery"), to look at the widgets without a screen.

#include "QRVQtGUIComponents/ProjectDrawingUtility.h"
#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QPainter>

#include <cstdio>

namespace {

bool Save(QWidget& widget, const QDir& folder, const char* name)
{
    widget.show();
    QApplication::processEvents();
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(40, 44, 48));
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QString path = folder.filePath(QString(name) + ".png");
    const bool saved = image.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path.toLocal8Bit().constData());
    return saved;
}

bool TextDisplays(const QDir& folder)
{
    cFontManager* fonts = cFontManager::Instance();
    QWidget page;
    page.resize(480, 300);
    QGridLayout* grid = new QGridLayout(&page);
    auto add = [&](cTextDisplay* display, int row, int column) { grid->addWidget(display, row, column); };

    add(new cTextDisplay("Plain white 12", fonts->mWhite12), 0, 0);
    cTextDisplay* boxed = new cTextDisplay("Rounded, bordered", fonts->mBlack10);
    boxed->SetBackground(QColor(225, 225, 225));
    boxed->SetBorderColour(QColor(247, 173, 52));
    boxed->SetBorderWidth(3);
    boxed->SetCornerRadius(8);
    add(boxed, 0, 1);
    cTextDisplay* active = new cTextDisplay("Active", fonts->mWhite14Bold);
    active->SetActive(true);
    add(active, 1, 0);
    cTextDisplay* left = new cTextDisplay("Left, indent 10", fonts->mYellow10);
    left->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    left->SetIndent(10);
    left->SetBorderColour(QColor(100, 100, 100));
    add(left, 1, 1);
    cTextDisplay* wrapped = new cTextDisplay("A longer caption that wraps onto two lines", fonts->mSilver9);
    wrapped->SetBackground(QColor(82, 87, 92));
    add(wrapped, 2, 0);
    cTextDisplay* vertical = new cTextDisplay("Vertical", fonts->mWhite10);
    vertical->SetTextOrientation(Qt::Vertical);
    vertical->SetBackground(QColor(60, 60, 120));
    vertical->setMinimumHeight(80);
    add(vertical, 2, 1);
    cTextDisplay* raised = new cTextDisplay("ace raised", fonts->mWhite12);
    raised->OccupyMinimumHeight(true);
    raised->SetBackground(QColor(20, 90, 60));
    add(raised, 3, 0);
    add(new cTextDisplay("dB", fonts->mGrey10), 3, 1);
    return Save(page, folder, "text-displays");
}

// A stand-in control showing one graphics factory look at its size.
class cLookWidget : public QWidget
{
public:
    cLookWidget(QSize size, QString style) : mStyle(std::move(style)) { setFixedSize(size); }
    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, cGraphicsFactory::Instance()->GetRotary(size(), mStyle));
    }

private:
    QString mStyle;
};

bool LabelledComponents(const QDir& folder)
{
    cFontManager* fonts = cFontManager::Instance();
    QWidget page;
    page.resize(360, 140);
    QHBoxLayout* row = new QHBoxLayout(&page);
    row->addWidget(new cLabeledComponent("Threshold", fonts->mWhite10, new cLookWidget(QSize(60, 60), "ROTARY_DEFAULT")));
    row->addWidget(new cLabeledComponent("Input\nGain", fonts->mSilver10, new cLookWidget(QSize(60, 60), "ROTARY_ACTIVE")));
    cLabeledComponent* below = new cLabeledComponent;
    below->setObjectName("Below");
    below->Init(new cTextDisplay("Label below", fonts->mYellow10), new cLookWidget(QSize(80, 40), "ROTARY_SELECTED"), 2,
                LABEL_BELOW);
    row->addWidget(below);
    return Save(page, folder, "labelled-components");
}

bool Looks(const QDir& folder)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    QImage sheet(4 * 130 + 10, 9 * 50 + 10, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(40, 44, 48));
    QPainter painter(&sheet);
    const QSize size(120, 40);
    int index = 0;
    const char* states[] = {"DEFAULT", "ACTIVE", "SELECTED", "DISABLED"};
#define VANTOR_GALLERY_LOOK(name)                                                                           \
    {                                                                                                       \
        const QString style = QString(#name).mid(3).toUpper() + "_" + states[index % 4];                   \
        painter.drawPixmap(10 + (index % 4) * 130, 10 + (index / 4) * 50, cache->name(size, style));       \
        ++index;                                                                                            \
    }
    VANTOR_GRAPHICS_FACTORY_LOOKS(VANTOR_GALLERY_LOOK)
#undef VANTOR_GALLERY_LOOK
    // The value widget slider the project drawing utility paints, at 0.3, connected.
    QPixmap slider(size);
    gDrawingUtility->PaintValueWidgetSlider(slider, size, 0.3f, true, false);
    const QPoint sliderAt(10 + (index % 4) * 130, 10 + (index / 4) * 50);
    painter.drawPixmap(sliderAt, cache->GetValueWidgetBase(size, "VALUE_INACTIVE_SLIDER_"));
    painter.drawPixmap(sliderAt, slider);
    painter.end();
    const QString path = folder.filePath("placeholder-looks.png");
    const bool saved = sheet.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path.toLocal8Bit().constData());
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery"));
    if (!QDir().mkpath(folder.path())) {
        std::printf("could not make %s\n", folder.path().toLocal8Bit().constData());
        return 1;
    }
    cProjectGraphicsFactory factory;
    gProjectGraphicsFactory = &factory;
    gDrawingUtility = new cProjectDrawingUtility;
    cFontManager::Init(1.0f);

    const bool ok = TextDisplays(folder) && LabelledComponents(folder) && Looks(folder);

    cFontManager::Cleanup();
    cGraphicsFactory::DeleteInstance();
    delete gDrawingUtility;
    gDrawingUtility = nullptr;
    gProjectGraphicsFactory = nullptr;
    return ok ? 0 : 1;
}
