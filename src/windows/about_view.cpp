// SPDX-License-Identifier: GPL-3.0-or-later
// The about window Form8 on the screen.

#include "settings/information_windows.h"
#include "table/game.h"
#include "windows/fonts.h"
#include "windows/qt_platform.h"
#include "windows/view_kit.h"
#include "windows/window_views.h"

namespace trimba::views {

namespace {

class AboutView final : public ModelDialog {
  public:
    // The caption is resolved once, in the language current when the window is built. Each name
    // below must match a control of Form8, since the view takes its content from the model by
    // name.
    AboutView(Form8& form, Game& game, QWidget* parent)
        : ModelDialog(form, parent,
                      {shownText(game, Form8::kCaption), Form8::kWidth, Form8::kHeight}) {
        shape("Shape1", ShapeStyle{});
        picture("Image2");
        picture("Image1");
        picture("Image3");
        label("Label5", LabelStyle(timesFont(9.75)));
        label("Label1", LabelStyle(timesFont(9.75, true), Qt::AlignCenter, true));
        label("Label2", LabelStyle(timesFont(9.75)));
        label("Label3", LabelStyle(timesFont(9.75)));
        label("Label4", LabelStyle(timesFont(9.75)));
        // The default button, so Enter presses it.
        button("Command1", sansFont(8.25, true))->setDefault(true);
        // Comes last, so that the controls added above are all in place when the model's state is
        // brought to the screen.
        refresh();
    }
};

}  // namespace

std::unique_ptr<QDialog> makeAboutView(WindowModel& window, Game& game, QWidget* parent) {
    // The window must really be a Form8: a cast to a reference throws std::bad_cast on any other
    // model.
    return std::make_unique<AboutView>(dynamic_cast<Form8&>(window), game, parent);
}

}  // namespace trimba::views
