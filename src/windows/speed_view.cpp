// SPDX-License-Identifier: GPL-3.0-or-later
// The dealing-speed window Form7 on the screen.

#include <QKeyEvent>

#include "settings/speed_window.h"
#include "table/game.h"
#include "windows/fonts.h"
#include "windows/qt_platform.h"
#include "windows/view_kit.h"
#include "windows/window_views.h"

namespace trimba::views {

namespace {

class SpeedView final : public ModelDialog {
  public:
    SpeedView(Form7& form, Game& game, QWidget* parent)
        : ModelDialog(form, parent,
                      {shownText(game, Form7::kCaption), Form7::kWidth, Form7::kHeight}),
          m_form(form) {
        setFocusPolicy(Qt::StrongFocus);  // the window itself holds the focus when no button does
        for (int k = 1; k <= 5; ++k)
            shape("Shape" + std::to_string(k), ShapeStyle{});
        // No button is the window's default: Enter presses the button that holds the focus,
        // and none when no speed is current.
        for (int k = 1; k <= 5; ++k)
            button("Command" + std::to_string(k), timesFont(9.75))->setAutoDefault(false);
        // Two speeds begin with the same letter: the later one underlines a letter of its own.
        for (int k = 1; k <= 5; ++k) {
            bindings().setCaptionView("Command" + std::to_string(k), [this, k](const std::string&) {
                QString taken;
                QString shown;
                for (int j = 1; j <= k; ++j)
                    shown = withFreeAccelerator(
                        QString::fromStdString(m_form.Command[j - 1].caption), taken);
                return shown;
            });
        }
        bindBackground([] { return QColor(0xF0, 0xF0, 0xF0); },
                       [this] { return m_form.background.picture; });
        onShown([this] { focusCurrentSpeed(); });
        refresh();
        focusCurrentSpeed();
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
            event->accept();
            return;
        }
        ModelDialog::keyPressEvent(event);
    }

  private:
    // The button of the current speed takes the focus, so that Enter confirms it.
    void focusCurrentSpeed() {
        QWidget* target = this;
        if (!m_form.focused.empty()) {
            if (auto* b = findChild<QPushButton*>(QString::fromStdString(m_form.focused)))
                target = b;
        }
        target->setFocus(Qt::OtherFocusReason);
    }

    Form7& m_form;
};

}  // namespace

std::unique_ptr<QDialog> makeSpeedView(WindowModel& window, Game& game, QWidget* parent) {
    return std::make_unique<SpeedView>(dynamic_cast<Form7&>(window), game, parent);
}

}  // namespace trimba::views
