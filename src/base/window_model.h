// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window as the engine sees it: a name, its controls by their names, and what its events
// do. The desktop views render it; the headless driver clicks it by control names.

#include <string>
#include <utility>
#include <vector>

#include "base/control.h"

namespace trimba {

class WindowModel {
  public:
    explicit WindowModel(std::string name) : m_name(std::move(name)) {}
    virtual ~WindowModel() = default;
    WindowModel(const WindowModel&) = delete;
    WindowModel& operator=(const WindowModel&) = delete;

    const std::string& name() const { return m_name; }
    bool isOpen() const { return m_open; }

    // Called by the platform when the window is shown (and so becomes active).
    void show() {
        m_open = true;
        activate();
    }
    // The window's Form_Activate.
    virtual void activate() {}
    // A click on the named control; false when the window has no such clickable control.
    virtual bool click(const std::string& control) {
        (void)control;
        return false;
    }
    // The decorations reach an open window: the icon animation's frame ("ico0" or "ico1")
    // and the wall clock's time and date texts. Windows that show them override this.
    virtual void decorate(const std::string& iconFrame, const std::string& timeText,
                          const std::string& dateText) {
        (void)iconFrame;
        (void)timeText;
        (void)dateText;
    }
    // Whether the title bar offers a close box.
    virtual bool hasCloseBox() const { return true; }
    // The close box was pressed.
    virtual void closeBox() { close(); }
    // The window leaves the screen (unloaded or hidden); the modal show returns.
    void close() { m_open = false; }

    // Every named control, in a fixed order.
    const std::vector<std::pair<std::string, Control*>>& controls() const { return m_controls; }
    // The control of that name, or nullptr.
    Control* control(const std::string& name) const {
        for (const auto& [n, c] : m_controls)
            if (n == name) return c;
        return nullptr;
    }

  protected:
    void addControl(std::string name, Control& control) {
        m_controls.emplace_back(std::move(name), &control);
    }

  private:
    std::string m_name;
    bool m_open = false;
    std::vector<std::pair<std::string, Control*>> m_controls;
};

}  // namespace trimba
