// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A platform double for the engine tests: it answers message boxes from a script, hands
// modal windows to a callback, and records sounds, boxes and windows.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/platform.h"

namespace trimba::testing {

class RecordingPlatform : public Platform {
  public:
    MsgAnswer messageBox(const MessageBoxRequest& request) override {
        boxes.push_back(request);
        if (onMessageBox) onMessageBox(request);
        if (!answers.empty()) {
            const MsgAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        return request.buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
    void showModal(WindowModel& window) override {
        windows.push_back(window.name());
        window.show();
        if (onModal) onModal(window);
        window.close();
    }
    void playSound(const std::string& fileName) override { sounds.push_back(fileName); }
    void quit() override { quitCalled = true; }

    std::deque<MsgAnswer> answers;  // answers for the coming boxes; default: No, or OK
    std::function<void(const MessageBoxRequest&)> onMessageBox;
    // Acts on a modal window while it is open (click its controls); it is closed afterwards.
    std::function<void(WindowModel&)> onModal;

    std::vector<MessageBoxRequest> boxes;
    std::vector<std::string> windows;
    std::vector<std::string> sounds;
    bool quitCalled = false;
};

}  // namespace trimba::testing
