#pragma once

#include "mainwnd/HotKeyRecorder.h"

#include <QLineEdit>

// The field of the hot-key editor: it records the key combination pressed in it and
// shows it; Tab, Enter and F12 keep their ordinary meaning, and Esc too while the
// field is empty. UI thread only.
class CHotkeyEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CHotkeyEdit(QWidget* parent = nullptr);

    [[nodiscard]] const CAppHotKey& GetRecordedKey() const { return m_recorder.Key(); }
    [[nodiscard]] bool IsCompleted() const { return m_recorder.IsCompleted(); }
    // Empty key, empty text.
    void Reset();

signals:
    // The text now shown; empty when the field was cleared.
    void textShown(const QString& text);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void SetText(const QString& text);

    HotKeyRecorder m_recorder;
};
