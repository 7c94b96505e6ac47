#pragma once

#include <QListWidget>

class CPropsProvider;
class CZelFolderHistoryItem;
class QPainter;

// The name a folder-history entry shows: its display name, else the folder's own
// name, else its parent part, else the whole path.
[[nodiscard]] QString FolderDisplayName(const CZelFolderHistoryItem& item);

// The recent and pinned capture folders of the capture-folder option, each drawn as
// its icon, its name in bold and its path. Choosing an entry hands its folder to the
// parent as a copy of its own (FolderChosen), so no choice can outlive its text.
// UI thread only; owned by its parent, the settings outlive it.
class CRecentFoldersListBox : public QListWidget
{
    Q_OBJECT
public:
    static constexpr int kIconSize = 32;
    enum Role { FolderRole = Qt::UserRole, PinnedRole };

    explicit CRecentFoldersListBox(const CPropsProvider* settings, QWidget* parent = nullptr);

    // Refills the list from the option's history and selects `select` when it is
    // listed; paths compare with case.
    virtual void FillList(const QString& select = QString());
    // Adds an entry; -1 when the same name and path are listed already.
    int AddItem(const CZelFolderHistoryItem& item);
    virtual void ChooseFolder(const QString& folder);
    virtual void OnChooseItem(int index);
    virtual void OnChooseSelection();
    virtual void TogglePin(int index);
    virtual void DrawItemContent(QPainter& painter, const QRect& rect, int index, bool selected) const;

    [[nodiscard]] int ItemHeight() const;
    [[nodiscard]] const QString& ChosenFolder() const { return m_chosenFolder; }

signals:
    void FolderChosen(const QString& folder);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    const CPropsProvider* m_settings;
    QString m_chosenFolder;
};
