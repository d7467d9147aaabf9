// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt views of the game's modal windows, made known to the modal view registry.

#include <QDialog>
#include <QFont>
#include <memory>
#include <vector>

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
// The fonts the splash's texts are shown in.
std::vector<QFont> splashFonts();

}  // namespace views
}  // namespace trimba
