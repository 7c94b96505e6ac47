#pragma once

#include <QRect>
#include <QString>

// Non-client hit codes of the app-bar window.
enum AppBarHit : int {
    HTNOWHERE = 0,
    HTCLIENT = 1,
    HTCAPTION = 2,
    HTSYSMENU = 3,
    HTLEFT = 10,
    HTRIGHT = 11,
    HTTOP = 12,
    HTTOPLEFT = 13,
    HTTOPRIGHT = 14,
    HTBOTTOM = 15,
    HTBOTTOMLEFT = 16,
    HTBOTTOMRIGHT = 17,
};

// Hit codes that name caption buttons; each is also the button's identity.
enum CaptionButtonHit : int {
    HTCLOSE_BUTTON = 19,
    HTMAXIMIZE_BUTTON = 26,
    HTMINIMIZE_BUTTON = 27,
    HTAUTOHIDE_ON_BUTTON = 149,
    HTAUTOHIDE_OFF_BUTTON = 150,
};

// One caption button: its hit code, its tooltip, where it sits in the caption (client
// coordinates of the caption bar) and its hot and pressed states. A value; UI thread.
class CAppCaptionBtn
{
public:
    CAppCaptionBtn(int hit, QString toolTip)
        : m_hit(hit)
        , m_toolTip(std::move(toolTip))
    { }

    [[nodiscard]] int GetHit() const { return m_hit; }
    [[nodiscard]] const QString& GetToolTip() const { return m_toolTip; }

    QRect m_rect;
    bool m_hot = false;
    bool m_pressed = false;

private:
    int m_hit;
    QString m_toolTip;
};
