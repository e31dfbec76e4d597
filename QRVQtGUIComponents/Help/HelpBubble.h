#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

class cColouredWidget;
class QComboBox;
class QTextEdit;

// One call-out of the context help: a yellow box with rounded corners holding a short text in
// a small HTML markup, with a triangular pointer from the side nearest the point it explains.
// Body corner and tip are window coordinates; the body's size follows from the text. In view
// mode a tap on the body closes it. In edit mode the text is edited in place, two handles drag
// the body corner and the tip, a drop-down picks the tag and a red box deletes the bubble.
//
// The viewer puts the bubble, its body widget and its edit widgets side by side on a layer of
// the window, so the auxiliary widgets' geometries are window coordinates too. GUI thread only.
class cHelpBubble : public QWidget
{
    Q_OBJECT

public:
    static constexpr int mBorderWidth = 5;
    static constexpr double mCornerRadius = 10.0;
    static constexpr double mGapFraction = 0.25;
    static constexpr double mCornerOffsetFraction = 0.17;
    static constexpr double mOutlineWidth = 2.0;
    static constexpr int mEditWidgetSize = 30;
    static const QColor mFillColor;

    cHelpBubble(const QString& tag, int bodyX, int bodyY, int tipX, int tipY, const QString& text, bool editMode,
                QWidget* parent);
    ~cHelpBubble() override;

    void SetShown(bool shown);
    bool IsShown() const { return mShown; }
    void SetHelpTags(const QStringList& tags);
    void SetDirty(bool dirty);
    void CalculateBubbleSizes();
    void AddImageResources();

    QString GetTag() const { return mTag; }
    int GetBodyX() const { return mBodyX; }
    int GetBodyY() const { return mBodyY; }
    int GetTipX() const { return mTipX; }
    int GetTipY() const { return mTipY; }
    QString GetText() const { return mText; }
    bool IsEditMode() const { return mEditMode; }
    QWidget* GetBodyWidget() const { return mBodyWidget; }
    const QList<QWidget*>& GetEditWidgets() const { return mEditWidgets; }
    // Null in view mode until the bubble is first laid out.
    QTextEdit* GetEditBox() const { return mEditBox; }
    QComboBox* GetTagBox() const { return mTagBox; }
    cColouredWidget* GetDeleteBox() const { return mDeleteBox; }
    cColouredWidget* GetCornerHandle() const { return mCornerHandle; }
    cColouredWidget* GetTipHandle() const { return mTipHandle; }
    QSize GetBodySize() const { return mBodySize; }
    // 0 to 7 clockwise from the top edge's left half, or -1 when the tip lies within the body.
    int GetPointerSide() const { return mPointerSide; }

    // The outline in the bubble's own coordinates, as it is filled and stroked.
    QPainterPath BubblePath() const;
    // The outline of a body with the pointer leaving the given side (-1: none) towards the tip.
    static QPainterPath OutlinePath(QRectF body, QPointF tip, int side);
    // The measured size of a text in the markup, in the given font (headings included).
    static QSize MeasureText(const QString& text, const QFont& font);
    // The side a pointer leaves a body of the given place and size for a tip, or -1.
    static int PointerSide(QRect body, QPoint tip);

Q_SIGNALS:
    void ShownChanged(bool Visible);
    void DeletePressed();
    void DirtyChanged();
    void TagChanged();

public Q_SLOTS:
    void UpdateTextFromEditBox();
    void SetNewTag(QString Tag);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QTextEdit* EditBox();
    static const QFont& TextFont();
    void LoadTextIntoEditBox();
    void DragTo(QObject* watched, QPoint windowPosition);
    QPoint WindowPositionOf(QEvent* event) const;

    QString mTag;
    int mBodyX;
    int mBodyY;
    int mTipX;
    int mTipY;
    QString mText;
    bool mEditMode;
    QTextEdit* mEditBox = nullptr;
    int mPointerSide = -1;
    QSize mBodySize{-1, -1};
    QWidget* mBodyWidget = nullptr;
    bool mShown = false;
    bool mTextLoaded = false;
    cColouredWidget* mCornerHandle = nullptr;
    cColouredWidget* mTipHandle = nullptr;
    QComboBox* mTagBox = nullptr;
    cColouredWidget* mDeleteBox = nullptr;
    QList<QWidget*> mEditWidgets;
    bool mSizesPending = true;
};
