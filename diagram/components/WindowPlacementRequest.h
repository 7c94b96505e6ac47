#pragma once

#include <QObject>
#include <QRect>

#include <optional>

class QWidget;

// Where a drawing pass wants a child window and whether it should be shown; the window
// is moved and shown only after the paint event that asked has returned, since no widget
// may change while another is being painted. Owned by the window it places. UI thread only.
class WindowPlacementRequest : public QObject
{
public:
    explicit WindowPlacementRequest(QWidget* window);

    // The latest request wins; `show` false leaves the window as shown or hidden as it is.
    void Request(const QRect& geometry, bool show);

private:
    void Apply();

    QWidget* m_window; // the parent
    std::optional<QRect> m_geometry;
    bool m_show = false;
};
