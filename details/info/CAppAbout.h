#pragma once

#include "uikit/CAppDialog.h"

#include <QImage>
#include <QRectF>
#include <QString>

class QPushButton;

// The modal About dialog: the program's picture, name, version and legal text, and
// three buttons that close it and hand a command to the main window. UI thread only;
// lives on its caller's stack.
class CAppAbout : public CAppDialog
{
    Q_OBJECT
public:
    static constexpr int kOkId = 1;
    static constexpr int kSystemInfoId = 1080;
    static constexpr int kLicenseId = 1081;
    static constexpr int kSupportId = 1082;
    static constexpr int kPictureId = 1110;
    static constexpr int kTextId = 1111;

    explicit CAppAbout(QWidget* parent = nullptr);

    [[nodiscard]] const QString& Text() const { return m_text; }
    [[nodiscard]] QRectF PictureRect() const { return m_pictureRect; }
    [[nodiscard]] QPushButton* Button(int id) const;

    // The button row in pixels: three equal buttons with equal gaps from `left` to `right`.
    struct ButtonRow
    {
        int width = 0;
        int gap = 0;
        int lefts[3] = {};
    };
    [[nodiscard]] static ButtonRow ComputeButtonRow(int left, int right, int gapPixels);

protected:
    bool OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ArrangeButtons();
    void EndWithCommand(int commandId);
    [[nodiscard]] int DluX(int units) const;
    [[nodiscard]] int DluY(int units) const;
    [[nodiscard]] QRect DluRect(int x, int y, int width, int height) const;

    QString m_text;
    QImage m_picture;
    QRectF m_pictureRect;
    QWidget* m_pictureFrame;
};

// The About text: name, version and legal text of the version block, then the legal paragraphs.
[[nodiscard]] QString BuildAboutText(const QString& productName, const QString& version, const QString& legal);
