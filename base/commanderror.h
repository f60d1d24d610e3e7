#pragma once

#include <QString>
#include <stdexcept>

// The one error type of the program: a command that fails ends with it, and the main window
// shows its text in an error message box.
class CommandError : public std::runtime_error {
 public:
  explicit CommandError(const QString& text)
      : std::runtime_error(text.toStdString()), text_(text) {}
  const QString& text() const noexcept { return text_; }

 private:
  QString text_;
};
