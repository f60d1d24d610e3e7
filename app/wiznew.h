#pragma once

#include <QDialog>
#include <optional>

#include "wizards/channelcounts.h"
#include "wizards/network.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;
class ChannelCountEdits;

// The new-system wizard WizNew: the radio group Network of the six networks in three columns,
// the nine channel counts, OKBtn "Create a new remote I/O system" (the default) and CancelBtn.
// Created once at start; the counts stay from one use to the next, the network is set back to
// "Profinet" at every opening.
class TWizNew : public QDialog {
  Q_OBJECT

 public:
  explicit TWizNew(QWidget* parent = nullptr);

  // Shows the wizard modally. Answers the network and the counts on OK, nothing on Cancel,
  // Escape or the close button.
  struct Choice {
    wizards::Network network = wizards::Network::Profinet;
    wizards::ChannelCounts counts;
  };
  std::optional<Choice> choose();

  ChannelCountEdits* countEdits() const { return counts_; }
  QButtonGroup* network() const { return network_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Each opening: "Profinet" chosen, the keyboard focus on DI_U.
  void FormActivate();
  void done(int result) override;

  QGroupBox* networkBox_ = nullptr;
  QButtonGroup* network_ = nullptr;
  ChannelCountEdits* counts_ = nullptr;
};
