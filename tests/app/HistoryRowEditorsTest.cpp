// The file-name template and the custom action edited as the options window edits a
// typed row with choices: an editable drop-down filled from the row's history, whose
// text is committed when editing ends.
#include "app/config/CaptureOptionIds.h"
#include "app/options/CCustomActionProp.h"
#include "app/options/CZelFileNameProp.h"
#include "app/settings/CPropsProvider.h"
#include "platform/kit/ComboBox.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class TestProvider : public CPropsProvider
{
public:
    using CPropsProvider::SetDirty;
};

// Opens the row's editor on the option, puts `typed` in place of its text and ends editing.
bool editRow(HistoryListProp& option, const QString& typed)
{
    platform::kit::ComboBox editor;
    editor.setEditable(option.IsAllowEdit());
    editor.addItems(option.GetHistory());
    editor.setEditText(option.FormatValue());
    editor.lineEdit()->selectAll();
    editor.lineEdit()->insert(typed);
    return option.ClampValue(editor.currentText());
}

struct Edit
{
    const char* name;
    QString typed;
    QString value;
    QStringList history;
};

void runEdits(HistoryListProp& option, TestProvider& settings, std::initializer_list<Edit> edits)
{
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        settings.SetDirty(false);
        const QString before = option.FormatValue();
        EXPECT_TRUE(editRow(option, edit.typed));
        EXPECT_EQ(option.FormatValue(), edit.value);
        EXPECT_EQ(option.GetHistory(), edit.history);
        EXPECT_EQ(settings.IsDirty(), edit.value != before);
    }
}

TEST(HistoryRowEditorsTest, TemplateRowKeepsAnEmptyEditOutAndPutsNewTemplatesFirst)
{
    TestProvider settings;
    auto* name = new CZelFileNameProp(&settings, QStringLiteral("File Name Template"), OPT_FILE_NAME_TEMPLATE);
    ASSERT_TRUE(settings.AddProp(name));
    ASSERT_TRUE(name->IsAllowEdit());
    const QString first = QStringLiteral("Screen Shot %m-%d-%y at %I.%M %p");
    const QString user = QStringLiteral("Screen Shot %user %c");
    const QString date = QStringLiteral("Screen Shot %m-%d-%y");
    const QString plain = QStringLiteral("Screen Shot");
    ASSERT_EQ(name->FormatValue(), first);

    runEdits(*name, settings,
        {
            { "an empty template keeps the old one", QString(), first, { first, user, date, plain } },
            { "a listed one, same case: the list stays", user, user, { first, user, date, plain } },
            { "a new one goes to the head", QStringLiteral("Shot %H"), QStringLiteral("Shot %H"),
                { QStringLiteral("Shot %H"), first, user, date, plain } },
            { "another case is another template", QStringLiteral("screen shot"), QStringLiteral("screen shot"),
                { QStringLiteral("screen shot"), QStringLiteral("Shot %H"), first, user, date, plain } },
            { "empty again", QString(), QStringLiteral("screen shot"),
                { QStringLiteral("screen shot"), QStringLiteral("Shot %H"), first, user, date, plain } },
        });
}

TEST(HistoryRowEditorsTest, CustomActionRowPutsNewCommandsFirstAndKeepsListedOnesInPlace)
{
    TestProvider settings;
    auto* action = new CCustomActionProp(&settings, QStringLiteral("Custom Action"), OPT_CUSTOM_ACTION);
    ASSERT_TRUE(settings.AddProp(action));
    const QString open = QStringLiteral("xdg-open %OutPath");
    const QString gzip = QStringLiteral("gzip -k %OutPath");
    action->SetOptions({ open, gzip });

    runEdits(*action, settings,
        {
            { "a listed one, same case: the list stays", gzip, gzip, { open, gzip } },
            { "a new one goes to the head", QStringLiteral("optipng %OutPath"), QStringLiteral("optipng %OutPath"),
                { QStringLiteral("optipng %OutPath"), open, gzip } },
            { "another case is another command", QStringLiteral("XDG-OPEN %OutPath"),
                QStringLiteral("XDG-OPEN %OutPath"),
                { QStringLiteral("XDG-OPEN %OutPath"), QStringLiteral("optipng %OutPath"), open, gzip } },
            { "a listed one again", open, open,
                { QStringLiteral("XDG-OPEN %OutPath"), QStringLiteral("optipng %OutPath"), open, gzip } },
        });
}

} // namespace
