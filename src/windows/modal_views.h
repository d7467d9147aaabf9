// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registry of the Qt views of the modal windows: the Qt platform looks up the view of a
// window model by the window's name ("Form2", "Form3", ...) when the game shows it.

#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "base/window_model.h"

namespace trimba {

class Game;

// Builds the dialog that renders `window` and forwards its clicks; the platform runs it
// modally until the model closes.
using ModalViewMaker =
    std::function<std::unique_ptr<QDialog>(WindowModel& window, Game& game, QWidget* parent)>;

void registerModalView(const std::string& windowName, ModalViewMaker maker);
// The maker for that window, or nullptr when none is registered.
const ModalViewMaker* findModalView(const std::string& windowName);

}  // namespace trimba
