#pragma once

#include "uikit/CAppToolTipCtrl.h"

#include <QSize>

// A tooltip for one file: its size and, in subclasses, a thumbnail and details. A file is
// read only when the path changes. UI thread only; owned by its parent.
class CHistoryToolTipCtrl : public CAppToolTipCtrl
{
    Q_OBJECT
public:
    static constexpr QSize kDefaultThumbSize { 256, 256 };

    explicit CHistoryToolTipCtrl(QWidget* parent = nullptr);

    // The largest thumbnail: the stored size (at 16-pixel small icons) scaled to the
    // small-icon width, integer arithmetic.
    [[nodiscard]] static QSize MaxThumbSize(QSize stored, int smallIconWidth);
    void SetMaxThumbSize(QSize size) { m_maxThumb = size; }
    [[nodiscard]] QSize GetMaxThumbSize() const { return m_maxThumb; }

    // Loads the file when the path differs (without regard to case) from the current
    // one; a file that cannot be loaded still becomes the current path, without details.
    void SetFile(const QString& path);
    [[nodiscard]] QString CurrentPath() const { return m_path; }
    [[nodiscard]] QString SizeText() const { return m_sizeText; }
    // "Size: " and the size, or empty.
    [[nodiscard]] virtual QString GetText() const;
    // Sets the tip's texts for the file and shows it under the cursor.
    void ShowFile(const QString& path, QPoint cursor);

protected:
    // Reads the file's details; false for an empty name or a missing file.
    virtual bool Load(const QString& path);
    // Puts the label, description and image for the current file.
    virtual void UpdateTexts();
    virtual void ClearDetails();

private:
    QString m_path;
    QString m_sizeText;
    QSize m_maxThumb = kDefaultThumbSize;
};
