#pragma once

#include "platform/kit/ComboBox.h"

#include <QPixmap>

// A combo box of the system's font families, sorted by the locale's collation, each
// name drawn after its font-type image and, while the global flag is on, in its own
// face. Inside a tool bar it fills on demand and takes Tab, Esc, Up and Down for the
// bar. UI thread only; owned by its parent.
class CThemedFontComboBox : public platform::kit::ComboBox
{
    Q_OBJECT
public:
    static constexpr int kNameOffset = 22;
    static constexpr int kImageSize = 16;
    static constexpr int kImageListId = 17000;
    enum Role { ScalableRole = Qt::UserRole, SymbolRole };

    explicit CThemedFontComboBox(QWidget* parent = nullptr);

    void FillFonts();
    // Selects the first family named `name`, in any letter case; false when none is.
    bool SelectFont(const QString& name);

    // Whether every such combo box draws each name in its own face; stays as set.
    static void SetDrawNamesInOwnFace(bool on);
    [[nodiscard]] static bool DrawsNamesInOwnFace();

    // Image n of the font-type images: 1 for a scalable outline font; null otherwise.
    [[nodiscard]] static QPixmap FontTypeImage(int index);
    [[nodiscard]] bool InToolBar() const { return m_inToolBar; }

    void drawItem(QPainter& painter, const QStyleOptionViewItem& option, int index) const override;
    [[nodiscard]] QSize itemSize(const QStyleOptionViewItem& option, int index) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_inToolBar;
};
