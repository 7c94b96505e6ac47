#pragma once

#include "diagram/components/CDPointComponent.h"

#include "diagram/core/Rect.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <memory>

class QSvgRenderer;
class SvgPictureCache;

// A picture kept as an SVG document and drawn into the component's bounds, on a
// rectangle of four vertices that stays axis-aligned when a corner is dragged. It carries
// the closed shapes' Fill, Line and Shadow. Pasted or dropped SVG becomes one. UI thread only.
class CDMetafileComponent : public CDPointComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    // The most bytes a document may have, read from a file or a record.
    static constexpr qsizetype kMaxBytes = 16 * 1024 * 1024;
    // The most a document may cost to draw, in the units of IsWithinRenderBudget: room
    // for detailed drawings, while nested references cannot multiply a small document
    // into millions of shapes.
    static constexpr qint64 kMaxRenderCost = 100000;

    // Whether the component takes `svg`: an uncompressed SVG document of at most
    // kMaxBytes that costs at most kMaxRenderCost to draw.
    [[nodiscard]] static bool IsAcceptableDocument(const QByteArray& svg);

    // No document and no vertices; the closed shapes' values and the text defaults.
    CDMetafileComponent();
    ~CDMetafileComponent() override;

    // The point component's record, version 1, the document's size, its bytes. A size
    // beyond kMaxBytes or the bytes left raises the archive error; bytes that are not an
    // SVG document leave the component without one.
    void Serialize(platform::Archive& archive) override;
    // Copies the document.
    [[nodiscard]] CDComponent* Clone() const override;
    [[nodiscard]] bool IsClosed() const override { return true; }
    [[nodiscard]] int GetTypeId() const override { return 13; }

    // Drops the document, then takes the file when it is an acceptable document; 1 when
    // it did, else 0 (enhanced and Windows metafiles included).
    int LoadFromFile(const QString& path);
    // Takes an acceptable document when the component holds none; 1 when it did, else 0
    // and nothing changes.
    int SetMetafile(const QByteArray& svg);
    // Only with exactly four vertices: they become the rectangle's corners clockwise from
    // (left, top), and 1; else 0 and nothing changes. The region is left as it is.
    int SetCorners(const Common::Rect& rect);
    [[nodiscard]] bool HasMetafile() const { return !m_document.isEmpty(); }
    [[nodiscard]] const QByteArray& GetDocument() const { return m_document; }
    // The document's width and height (its view box without them), in 0.01 mm at 96 dpi;
    // empty without a document.
    [[nodiscard]] QSize GetFrame() const;

    // Corner `index` moves by a drawing offset and the corners beside it follow: 0 when
    // moved, 1 when no width would be left, 2 when no height, 3 for a bad index or
    // nothing at all. The region is left as it is.
    int SetVertexAt(int index, int dx, int dy) override;
    // The bounds with the selected pen and brush, then (not while tracked or plain) the
    // document rendered into them: rendered once per size and zoom, copied at each paint.
    void OnDraw(Common::CGraphicsContext* context) override;

protected:
    CDMetafileComponent(const CDMetafileComponent& source);
    [[nodiscard]] const Common::CPropertyDescriptorMap& GetClassDescriptors() const override;

private:
    // Takes `bytes` when they form an SVG document.
    bool SetDocument(const QByteArray& bytes);
    void DropDocument();

    QByteArray m_document;
    std::unique_ptr<QSvgRenderer> m_renderer;
    std::unique_ptr<SvgPictureCache> m_picture;
};
