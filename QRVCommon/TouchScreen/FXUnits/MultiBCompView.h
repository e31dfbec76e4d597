#pragma once

#include <QWidget>

class QResizeEvent;

// What both views of the multiband compressor graph share: an opaque widget over the graph with
// its cached scale and bypass.
class cMultiBCompView : public QWidget
{
public:
    explicit cMultiBCompView(QWidget* parent);
    ~cMultiBCompView() override;

    void SetScaleDirty();
    void SetBypass(bool bypass);
    bool IsBypassed() const { return mBypass; }

protected:
    void resizeEvent(QResizeEvent* event) override;

    bool mBypass = false;
    bool mScaleDirty = true;
};
