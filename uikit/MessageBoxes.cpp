#include "uikit/MessageBoxes.h"

#include "app/CVersionInfo.h"
#include "app/HashMessageText.h"
#include "uikit/CAppMessageBox.h"
#include "uikit/DoNotAskStore.h"
#include "uikit/MainWindowLink.h"
#include "uikit/ModalDialogs.h"

#include <QTextStream>

bool g_quietMode = false;

namespace {

DoNotAskStore* s_doNotAskStore = nullptr;

bool ShouldAskAgain(const QString& formatText)
{
    return !s_doNotAskStore || !s_doNotAskStore->containsHash(HashMessageText(formatText));
}

void RememberDoNotAsk(const QString& formatText)
{
    if (s_doNotAskStore)
        s_doNotAskStore->rememberHash(HashMessageText(formatText));
}

const QString& productName()
{
    static const QString s_name = [] {
        CVersionInfo info;
        (void)info.Read();
        return info.m_productName;
    }();
    return s_name;
}

} // namespace

void SetDoNotAskStore(DoNotAskStore* store)
{
    s_doNotAskStore = store;
}

DoNotAskStore* GetDoNotAskStore()
{
    return s_doNotAskStore;
}

int ShowAppMessageBox(unsigned style, int* checkResult, const QString& text, QWidget* parent, const QString& list)
{
    if (!parent && !g_openDialogs.isEmpty())
        parent = g_openDialogs.last();
    if (!parent)
        parent = MainWindowWidget();
    AppMsgBoxParams params;
    params.owner = parent;
    params.text = text;
    params.list = list;
    params.caption = productName();
    params.style = style;
    if (checkResult) {
        params.showCheckBox = true;
        params.checkBoxText = QStringLiteral("Don't show this message again");
        params.checkResult = checkResult;
    }
    CAppMessageBox box(parent, params);
    return box.DoModal();
}

int messagebox_detail::Run(const Request& request, const QString& format, const std::function<QString()>& formatText)
{
    if (g_quietMode) {
        // Nobody is there to read a box; a script still learns what it would have said.
        QTextStream(stderr) << formatText() << Qt::endl;
        return request.quietValue;
    }
    if (request.askKey && !ShouldAskAgain(format))
        return request.suppressedValue;
    int checkResult = 0;
    const int result = ShowAppMessageBox(request.style, request.askKey ? &checkResult : nullptr, formatText(), request.parent);
    // A ticked box is remembered only with the answer the program gives from then on,
    // so "No, and don't ask again" never turns into a silent Yes.
    if (checkResult != 0 && (request.rememberedAnswer == 0 || checkResult == request.rememberedAnswer))
        RememberDoNotAsk(format);
    return result;
}

int ShowOutOfMemoryBox()
{
    return ShowErrorBox(kOutOfMemoryText);
}

int ShowWarningWithList(const QString& text, const QString& list)
{
    if (g_quietMode) {
        QTextStream(stderr) << text << Qt::endl << list;
        return IDOK;
    }
    return ShowAppMessageBox(MB_OK | MB_ICONWARNING, nullptr, text, nullptr, list);
}
