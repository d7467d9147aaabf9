// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt views of the game's modal windows, made known to the modal view registry.

#include <QDialog>
#include <memory>

#include "base/window_model.h"

namespace trimba {

class Game;

// Registers the views of Form2 .. Form8 and frmSplash by their window names. Safe to call
// more than once.
void registerWindowViews();

namespace views {

std::unique_ptr<QDialog> makeCardBackView(WindowModel& window, Game& game, QWidget* parent);
std::unique_ptr<QDialog> makeRecordsView(WindowModel& window, Game& game, QWidget* parent);
std::unique_ptr<QDialog> makeNameEntryView(WindowModel& window, Game& game, QWidget* parent);
std::unique_ptr<QDialog> makeSpeedView(WindowModel& window, Game& game, QWidget* parent);
std::unique_ptr<QDialog> makeRulesView(WindowModel& window, Game& game, QWidget* parent);
std::unique_ptr<QDialog> makeAboutView(WindowModel& window, Game& game, QWidget* parent);
std::unique_ptr<QDialog> makeAdvertisementView(WindowModel& window, Game& game, QWidget* parent);
std::unique_ptr<QDialog> makeSplashView(WindowModel& window, Game& game, QWidget* parent);

}  // namespace views
}  // namespace trimba
