#pragma once

#include "platform/kit/KitValues.h"

#include <QFrame>
#include <QString>

// The watermark dialog's preview: a sample text drawn with the dialog's text format and
// brush, over white or the transparency grid. UI thread only.
class CWatermarkPreviewCtrl : public QFrame
{
    Q_OBJECT
public:
    explicit CWatermarkPreviewCtrl(QWidget* parent = nullptr);

    void SetText(const QString& text) { m_text = text; }
    [[nodiscard]] const QString& GetText() const { return m_text; }
    void SetBrush(const platform::kit::Brush& brush) { m_brush = brush; }
    [[nodiscard]] const platform::kit::Brush& GetBrush() const { return m_brush; }
    // The format to draw with; not owned, it must outlive the control.
    void SetTextFormat(const platform::kit::TextFormat* format) { m_format = format; }
    void SetGrid(bool grid) { m_grid = grid; }
    [[nodiscard]] bool GetGrid() const { return m_grid; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    platform::kit::Brush m_brush;
    const platform::kit::TextFormat* m_format = nullptr;
    bool m_grid = false;
};
