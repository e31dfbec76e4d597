#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

// The abstract title bar of a form: a title centred over its background and, when there is one,
// a sub-title after it, marked "» ".
class cToolbarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cToolbarWidget(QWidget* parent = nullptr);

    void SetTitle(QString title);
    void SetSubTitle(QString subTitle);
    void SetForegroundColour(QColor colour);
    void RequestPixmapUpdate();
    QString Title() const { return mTitle; }
    QString SubTitle() const { return mSubTitle; }
    // The text drawn for the sub-title, empty when there is none.
    QString SubTitleText() const;

    virtual void CreatePixmaps() = 0;
    virtual QPixmap GetBackgroundPixmap() = 0;

public Q_SLOTS:
    void FontSizeAdjusterChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString mTitle;
    QString mSubTitle;
    QColor mForegroundColour{0, 0, 0};
    bool mPicturesStale = true;
};
