// SPDX-License-Identifier: GPL-3.0-or-later
// The card-back window Form2 on the screen.

#include "settings/card_back_window.h"
#include "windows/art/pictures.h"
#include "windows/view_kit.h"
#include "windows/window_views.h"

namespace trimba::views {

namespace {

class CardBackView final : public ModelDialog {
  public:
    CardBackView(Form2& form, QWidget* parent)
        : ModelDialog(form, parent, {QStringLiteral("Выбор рубашек"), 8595, 2445}), m_form(form) {
        for (int n = 1; n <= 6; ++n)
            shape("Shape" + std::to_string(n), ShapeStyle{});
        for (int n = 1; n <= 6; ++n)
            picture("Image" + std::to_string(n), true)->setCursor(art::cursor("hand"));
        bindBackground([this] { return colorOf(m_form.backColor); },
                       [this] { return m_form.picture; });
        bindCursor([this] { return m_form.cursor; });
        refresh();
    }

  private:
    Form2& m_form;
};

}  // namespace

std::unique_ptr<QDialog> makeCardBackView(WindowModel& window, Game&, QWidget* parent) {
    return std::make_unique<CardBackView>(dynamic_cast<Form2&>(window), parent);
}

}  // namespace trimba::views
