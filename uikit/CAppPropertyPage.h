#pragma once

#include <QWidget>

// Base of the program's property pages; a page of a CAppPropertySheet. Owned by its sheet.
class CAppPropertyPage : public QWidget
{
    Q_OBJECT
public:
    explicit CAppPropertyPage(const QString& title, QWidget* parent = nullptr);
};
