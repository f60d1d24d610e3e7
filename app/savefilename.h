#pragma once

#include <QString>
#include <optional>

class QWidget;

// A file dialog for saving over the window that waits for it: its caption, the path it proposes
// and the file types it offers (as "Excel workbook (*.xlsx);;CSV (*.csv)"). Answers the path
// chosen; nothing on Cancel.
std::optional<QString> askSaveFileName(QWidget* over, const QString& caption,
                                       const QString& proposed, const QString& filter);

// The file types an order list is written as.
QString orderListFilter();
