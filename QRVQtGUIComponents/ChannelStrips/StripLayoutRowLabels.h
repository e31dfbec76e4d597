#pragma once

#include <QWidget>

#include <array>

class cTextDisplay;

// A column of meter scale marks beside a row of strips: +10, 0, -10 and -20 dB, placed where the
// strips' meters show those levels.
class cStripLayoutRowLabels : public QWidget
{
    Q_OBJECT

public:
    explicit cStripLayoutRowLabels(QWidget* parent = nullptr);

    void UpdatePositions();
    void SetAlignment(Qt::Alignment alignment);
    const cTextDisplay* GetLabel(int index) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::array<cTextDisplay*, 4> mLabels{};
};
