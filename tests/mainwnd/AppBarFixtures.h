#pragma once

#include "mainwnd/CAppBarWnd.h"

#include <QString>

// An app bar with the capture widget's features and caption buttons, counting the
// widget-menu requests; its class is the main window's unless told otherwise.
class TestAppBar : public CAppBarWnd
{
public:
    static constexpr std::uint32_t kWidgetFeatures = Float | AutoHide | ForceTopmost | SlideHide;

    explicit TestAppBar(QString windowClass = kMainWindowClass, std::uint32_t features = kWidgetFeatures)
        : CAppBarWnd(features)
        , m_windowClass(std::move(windowClass))
    { }

    [[nodiscard]] QString ClassName() const override { return m_windowClass; }
    [[nodiscard]] QString GetSystemMenuTip() const override { return windowTitle(); }
    void RefreshCaptionButtons(bool) override
    {
        m_captionButtons = { CAppCaptionBtn(HTCLOSE_BUTTON, QStringLiteral("Close")),
            IsAutoHideOn() ? CAppCaptionBtn(HTAUTOHIDE_OFF_BUTTON, QStringLiteral("Auto Hide Off"))
                           : CAppCaptionBtn(HTAUTOHIDE_ON_BUTTON, QStringLiteral("Auto Hide On")) };
    }
    void ShowWidgetMenu(int x, int y) override { menuRequests.push_back(QPoint(x, y)); }

    std::vector<QPoint> menuRequests;

private:
    QString m_windowClass;
};
