#include "uikit/CHstSearchEdit.h"

#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class FakeGrid : public SearchGrid
{
public:
    bool IsSearchActive() const override { return active; }
    void ClearAllFilters() override { calls.push_back("clear all"); }
    void ClearFilterColumn() override { calls.push_back("clear column"); }
    void TakeFocus() override { calls.push_back("focus"); }

    bool active = false;
    std::vector<std::string> calls;
};

TEST(CHstSearchEditTest, EscAndTabHandTheSearchBackToTheGridAndStopThere)
{
    const struct
    {
        const char* name;
        Qt::Key key;
        bool searchActive;
        std::vector<std::string> calls;
        QString textAfter;
    } rows[] = {
        { "Esc during a search", Qt::Key_Escape, true, { "clear all", "clear column", "focus" },
            QStringLiteral("shot") },
        { "Esc without a search empties the box", Qt::Key_Escape, false, {}, QString() },
        { "Tab", Qt::Key_Tab, false, { "clear column", "focus" }, QStringLiteral("shot") },
        { "other keys type", Qt::Key_S, true, {}, QStringLiteral("shots") },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FakeGrid grid;
        grid.active = row.searchActive;
        QDialog window;
        int rejected = 0;
        QObject::connect(&window, &QDialog::rejected, [&] { ++rejected; });
        auto* edit = new CHstSearchEdit(grid, &window);
        auto* next = new QLineEdit(&window);
        window.show();
        edit->setFocus();
        edit->setText(QStringLiteral("shot"));
        QTest::keyClick(edit, row.key);
        EXPECT_EQ(grid.calls, row.calls);
        EXPECT_EQ(edit->text(), row.textAfter);
        EXPECT_EQ(rejected, 0) << "Esc does not close the window";
        EXPECT_NE(window.focusWidget(), next) << "Tab does not move on by itself";
    }
}

} // namespace
