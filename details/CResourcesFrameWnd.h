#pragma once

#include "details/CBaseDetailsWindow.h"
#include "platform/MessageTarget.h"

#include <optional>

class CInfoTilesCtrl;

// The info window's frame: it hosts the info tiles, and its tiles' commands come back
// to it as WM_INFO_COMMAND. Its size is computed from the tiles and its top-left corner
// stored. Owned by CDetailManager; UI thread only.
class CResourcesFrameWnd : public CBaseDetailsWindow, public platform::MessageTarget
{
    Q_OBJECT

public:
    using CBaseDetailsWindow::CBaseDetailsWindow;

    bool GetClassAndTitle(QString& className, QString& title) override;
    bool CreateClient() override;
    void OnThemeChanged() override;
    bool LoadPlacement() override;
    bool SavePlacement() override;

    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam) override;

    [[nodiscard]] CInfoTilesCtrl* TilesCtrl() const { return m_tiles; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The tiles' client size and the frame's borders as far as they are known.
    [[nodiscard]] QSize ComputedSize() const;

    CInfoTilesCtrl* m_tiles = nullptr;
    // Where the last load placed the frame, until it is on screen with its borders.
    std::optional<QPoint> m_placedCorner;
    QMargins m_sizedWithMargins;
};
