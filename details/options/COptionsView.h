#pragma once

#include "details/options/OptionsSources.h"

#include <QWidget>

class COptionsPSheet;
class QLabel;
class QPushButton;

// The options frame's client: the sheet of four option pages. The profile row is
// built but stays hidden in this program. Owned by the options frame; UI thread only.
class COptionsView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kViewId = 0xE900;

    COptionsView(const OptionsSources& sources, QWidget* parent = nullptr);

    // Builds the sheet and its pages; false when the view cannot be made.
    bool CreateView(QWidget* parentFrame);
    void SetProfileText(const QString& text);
    // Refills the lists of the pages that were shown; the others fill when first shown.
    void RefreshPages();
    // The frame size at which the whole form fits, with room for a scroll bar.
    [[nodiscard]] QSize GetIdealSize() const;
    // Lists draw in the new theme's colours.
    void OnThemeChanged();

    [[nodiscard]] COptionsPSheet* GetSheet() const { return m_sheet; }
    [[nodiscard]] QPushButton* GetProfileButton() const { return m_profileButton; }

private:
    void OnInitialUpdate();

    OptionsSources m_sources;
    COptionsPSheet* m_sheet = nullptr;
    QLabel* m_profileLabel;
    QPushButton* m_profileButton;
    bool m_showProfileRow = false;
};
