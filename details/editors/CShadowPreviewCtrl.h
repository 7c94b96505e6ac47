#pragma once

#include "app/options/ShadowParams.h"
#include "capture/image/CGDib.h"

#include <QColor>
#include <QFrame>

// The shadow dialog's preview: the sample picture with the drop shadow of its own copy
// of the parameters, over white or the transparency grid. UI thread only.
class CShadowPreviewCtrl : public QFrame
{
    Q_OBJECT
public:
    explicit CShadowPreviewCtrl(QWidget* parent = nullptr);

    // The sample picture; false when the program has none.
    bool LoadSample() { return m_sample.LoadSampleImage(); }
    void SetGrid(bool grid) { m_grid = grid; }
    [[nodiscard]] bool GetGrid() const { return m_grid; }
    void SetBackground(const QColor& color) { m_background = color; }
    void SetParams(const ShadowParams& params) { m_params = params; }
    [[nodiscard]] const ShadowParams& GetParams() const { return m_params; }

    // The rendered picture becomes the sample with the drop shadow applied.
    void Render();
    [[nodiscard]] const Common::CGDib& GetRendered() const { return m_rendered; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_grid = false;
    QColor m_background = Qt::white;
    Common::CGDib m_sample;
    Common::CGDib m_rendered;
    ShadowParams m_params;
};
