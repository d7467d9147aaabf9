// SPDX-License-Identifier: GPL-3.0-or-later
// The advertisement window Form4 on the screen.

#include "settings/information_windows.h"
#include "table/game.h"
#include "windows/art/pictures.h"
#include "windows/fonts.h"
#include "windows/qt_platform.h"
#include "windows/view_kit.h"
#include "windows/window_views.h"

namespace trimba::views {

namespace {

// Unlike a window with fixed content, this one follows values that change while it is open: the
// background picture and the cursor frame, both read from the form.
class AdvertisementView final : public ModelDialog {
  public:
    // The form is passed to the base and also kept as a Form4, because the functions given to the
    // bindings below read members that belong to that type.
    AdvertisementView(Form4& form, Game& game, QWidget* parent)
        : ModelDialog(form, parent,
                      {shownText(game, Form4::kCaption), Form4::kWidth, Form4::kHeight}),
          m_form(form) {
        shape("Shape1", ShapeStyle{});
        picture("Image1")->setBorder(true);
        const QFont lines = timesFont(11.25, true);
        label("Label1", LabelStyle(lines, Qt::AlignHCenter | Qt::AlignTop));
        label("Label15", LabelStyle(lines, Qt::AlignHCenter | Qt::AlignTop));
        label("Label5", LabelStyle(lines, Qt::AlignHCenter | Qt::AlignTop));
        label("Label6", LabelStyle(timesFont(15.75, true)));
        label("Label2", LabelStyle(lines, Qt::AlignHCenter | Qt::AlignTop, true));
        PictureBox* box = picture("Picture1");
        // The box is kept in a variable because it needs two settings, a pale yellow background
        // and a border.
        box->setBackground(QColor(0xFF, 0xFF, 0xC0));
        box->setBorder(true);
        label("Label4", LabelStyle(timesFont(15.75, true)));
        label("Label3", LabelStyle(lines, Qt::AlignHCenter | Qt::AlignTop, true));
        button("Command1", sansFont(8.25, true))->setDefault(true);
        // The color is constant, but the picture is read from the form through a function, so a
        // new picture can be picked up after construction.
        bindBackground([] { return QColor(0xF0, 0xF0, 0xF0); }, [this] { return m_form.picture; });
        bindCursor([this] { return m_form.cursorFrame; });
        // The window icon follows the animation too.
        bindings().watch([this] { return m_form.cursorFrame; },
                         [this](const std::string& frame) {
                             // Drawn at 32 by 32 for the screen's pixel ratio, so the icon stays
                             // sharp on a scaled display.
                             const QPixmap icon =
                                 art::picture(frame, QSize(32, 32), devicePixelRatioF());
                             // A frame without a picture leaves the previous icon in place instead
                             // of blanking it.
                             if (!icon.isNull()) setWindowIcon(QIcon(icon));
                         });
        // Must follow the bindings above, so that the first refresh already covers background,
        // cursor and icon.
        refresh();
    }

  private:
    // A reference, not a copy: the form has to outlive this dialog.
    Form4& m_form;
};

}  // namespace

std::unique_ptr<QDialog> makeAdvertisementView(WindowModel& window, Game& game, QWidget* parent) {
    // Expects the model to be a Form4; any other type makes the cast throw std::bad_cast before a
    // dialog is built.
    return std::make_unique<AdvertisementView>(dynamic_cast<Form4&>(window), game, parent);
}

}  // namespace trimba::views
