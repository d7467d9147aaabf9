// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Game for the Qt view tests, and how a test shows a window as the game does.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/platform.h"
#include "base/random.h"
#include "qt_app.h"
#include "table/game.h"
#include "windows/modal_views.h"
#include "windows/window_views.h"

namespace trimba::testing {

// Answers every message box with OK and remembers it.
class QuietPlatform final : public Platform {
  public:
    MsgAnswer messageBox(const MessageBoxRequest& request) override {
        boxes.push_back(request);
        return MsgAnswer::Ok;
    }
    void showModal(WindowModel& window) override { window.show(); }
    void playSound(const std::string&) override {}
    void quit() override {}
    std::vector<MessageBoxRequest> boxes;
};

// Types a text key by key, letters of any alphabet included.
inline void typeKeys(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

struct Views : ::testing::Test {
    Views() {
        qtApp();
        registerWindowViews();
        GameSetup setup;
        setup.directory = dir.path().toStdString();
        setup.decorations = false;
        game = std::make_unique<Game>(platform, clock, random, setup);
    }

    // Shows the window as the game does: the model first, then its view.
    std::unique_ptr<QDialog> open(WindowModel& window) {
        const ModalViewMaker* maker = findModalView(window.name());
        EXPECT_NE(maker, nullptr) << window.name();
        if (!maker) return nullptr;
        window.show();
        std::unique_ptr<QDialog> view = (*maker)(window, *game, nullptr);
        view->show();
        view->activateWindow();
        QApplication::processEvents();
        QApplication::processEvents();
        return view;
    }

    QTemporaryDir dir;
    QuietPlatform platform;
    VirtualClock clock;
    Random random{1};
    std::unique_ptr<Game> game;
};

}  // namespace trimba::testing
