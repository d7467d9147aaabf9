// SPDX-License-Identifier: GPL-3.0-or-later
// The card-back window Form2 on the screen.

#include <QKeyEvent>

#include "settings/card_back_window.h"
#include "table/game.h"
#include "windows/art/pictures.h"
#include "windows/qt_platform.h"
#include "windows/view_kit.h"
#include "windows/window_views.h"

namespace trimba::views {

namespace {

// Shows six card backs, Image1 to Image6, and lets the keyboard choose one. The constructor builds
// the shapes and pictures, then binds background and cursor to callbacks that read the form's
// current values. No selection is stored here: the focused widget, found by its object name, is
// the current back. Arrow keys move that focus, and Enter or Space forwards a click on its name to
// the form.
class CardBackView final : public ModelDialog {
  public:
    CardBackView(Form2& form, Game& game, QWidget* parent)
        : ModelDialog(form, parent, {shownText(game, Form2::kCaption), 8595, 2445}),
          m_form(form),
          m_game(game) {
        for (int n = 1; n <= 6; ++n)
            shape("Shape" + std::to_string(n), ShapeStyle{});
        for (int n = 1; n <= 6; ++n) {
            PictureBox* back = picture("Image" + std::to_string(n), true);
            back->setCursor(art::cursor("hand"));
            // The backs take the focus: the arrows go from one to the next, Enter or Space
            // chooses the one that has it.
            back->setFocusPolicy(Qt::StrongFocus);
        }
        onShown([this] { focusBack(m_game.rsh); });
        bindBackground([this] { return colorOf(m_form.backColor); },
                       [this] { return m_form.picture; });
        bindCursor([this] { return m_form.cursor; });
        refresh();
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int at = focusedBack();
        switch (event->key()) {
            case Qt::Key_Left:
            case Qt::Key_Up:
                // Left from 1 wraps to 6; with no back focused, 0 also gives 6, while Right gives
                // 1.
                focusBack(at > 1 ? at - 1 : 6);
                return;
            case Qt::Key_Right:
            case Qt::Key_Down:
                focusBack(at < 6 ? at + 1 : 1);
                return;
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Space:
                // Without a focused back the key is still consumed, so the dialog's own Enter
                // handling never runs.
                if (at > 0) {
                    const std::string name = "Image" + std::to_string(at);
                    forward([this, name] { m_form.click(name); });
                }
                return;
            default:
                ModelDialog::keyPressEvent(event);
        }
    }

  private:
    // The back (1..6) that has the focus, 0 none.
    int focusedBack() const {
        for (int n = 1; n <= 6; ++n)
            if (focusWidget() && focusWidget()->objectName() == QStringLiteral("Image%1").arg(n))
                return n;
        return 0;
    }
    // Numbers below 1 select Image1; above 6 no widget is found and the focus stays put.
    void focusBack(int n) {
        if (auto* back = findChild<QWidget*>(QStringLiteral("Image%1").arg(n < 1 ? 1 : n)))
            back->setFocus(Qt::OtherFocusReason);
    }

    // Held by reference, so form and game must outlive the dialog.
    Form2& m_form;
    Game& m_game;
};

}  // namespace

std::unique_ptr<QDialog> makeCardBackView(WindowModel& window, Game& game, QWidget* parent) {
    // A window that is not a Form2 makes this cast throw std::bad_cast.
    return std::make_unique<CardBackView>(dynamic_cast<Form2&>(window), game, parent);
}

}  // namespace trimba::views
