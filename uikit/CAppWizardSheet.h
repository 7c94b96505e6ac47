#pragma once

#include "uikit/CAppPropertySheet.h"

#include <QList>
#include <QMap>
#include <QPixmap>

class CAppWizardPage;
class QPainter;
class QPushButton;

// The wizard's buttons, by control id.
enum : int {
    ID_WIZBACK = 12323,
    ID_WIZNEXT = 12324,
    ID_WIZFINISH = 12325,
};

// Bits of CAppWizardSheet::SetWizardButtons.
enum : unsigned {
    PSWIZB_BACK = 1,
    PSWIZB_NEXT = 2,
    PSWIZB_FINISH = 4,
    PSWIZB_DISABLEDFINISH = 8,
};

// Codes of CAppWizardSheet::PressButton.
enum : int {
    PSBTN_BACK = 0,
    PSBTN_NEXT = 1,
    PSBTN_FINISH = 2,
    PSBTN_CANCEL = 5,
};

// Base of the program's wizards: a property sheet showing one page at a time under a
// painted header (the page's image and title), with Back, Next and Finish in that
// order; the standard Cancel and Help buttons stay hidden. Run with DoModal, which
// keeps the modal bookkeeping of every sheet. UI thread only; owns its pages.
class CAppWizardSheet : public CAppPropertySheet
{
    Q_OBJECT
public:
    explicit CAppWizardSheet(const QString& title, QWidget* parent = nullptr);

    void AddPage(CAppWizardPage* page);
    [[nodiscard]] int GetPageCount() const;
    [[nodiscard]] int GetActiveIndex() const;
    [[nodiscard]] CAppWizardPage* GetPage(int index) const;
    void SetActivePage(int index);

    // The look: the header (text height * 7 / 2 high), the program icon. A subclass
    // calls it while it sets itself up.
    virtual void InitLook();
    // The header images: a strip of square cells `cellSize` wide; cell n is page n's.
    void SetHeaderImages(const QImage& strip, int cellSize);

    // With true: Back, Next and Finish side by side, once; with false: Finish hidden
    // and Next labelled "Next >" again.
    virtual void ShowFinishButton(bool show = true);
    // PSWIZB_* bits. Before ShowFinishButton the request is queued and handled the
    // standard way: Finish then stands in Next's place.
    void SetWizardButtons(unsigned flags);
    [[nodiscard]] virtual bool IsButtonEnabled(int id) const;
    virtual void EnableButton(int id, bool enable);
    virtual void SetButtonText(int id, const QString& text);
    virtual void GetButtonText(int id, QString& text) const;
    virtual void GetTitle(QString& title) const;
    [[nodiscard]] virtual int GetHeaderImage(int page) const { return page; }
    virtual void PressButton(int button);

    [[nodiscard]] int headerHeight() const { return m_headerHeight; }
    // Paints page `page`'s header into `header`.
    virtual void DrawPageHeader(QPainter& painter, int page, const QRect& header) const;

protected:
    void showEvent(QShowEvent* event) override;
    virtual bool OnInitDialog();

private:
    [[nodiscard]] QPushButton* Button(int id) const;
    void ApplyStandardButtons(unsigned flags);
    void GoTo(int answer, int step);
    void OnBack();
    void OnNext();
    void OnFinish();

    QWidget* m_header;
    QMap<int, QPushButton*> m_wizardButtons;
    QList<QPixmap> m_headerImages;
    int m_headerHeight = 0;
    bool m_finishShown = false;
    bool m_initialised = false;
};
