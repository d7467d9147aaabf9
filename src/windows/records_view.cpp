// SPDX-License-Identifier: GPL-3.0-or-later
// The records window Form3 on the screen.

#include "records/records_window.h"
#include "table/game.h"
#include "windows/art/pictures.h"
#include "windows/fonts.h"
#include "windows/qt_platform.h"
#include "windows/view_kit.h"
#include "windows/window_views.h"

namespace trimba::views {

namespace {

// Builds the dialog once from the control names of the model `m_form`, which it holds by
// reference, so the form must outlive the dialog.
class RecordsView final : public ModelDialog {
  public:
    RecordsView(Form3& form, Game& game, QWidget* parent)
        : ModelDialog(form, parent, {shownText(game, Form3::kCaption), 4800, 5865}), m_form(form) {
        ShapeStyle panel;
        panel.rounded = false;
        panel.opaque = true;
        shape("Shape1", panel);
        // These labels are numbered from 0 to 9, while the two columns of rows below run from 1 to
        // 10.
        for (int k = 0; k < 10; ++k)
            label("Label1(" + std::to_string(k) + ")", LabelStyle(sansFont(12, true)));
        LabelStyle row(timesFont(11.25, true), Qt::AlignLeft | Qt::AlignVCenter);
        row.background = QColor(255, 255, 128);
        row.border = true;
        // A copy of the finished row style: the time column keeps its font, yellow background and
        // border, and differs only in being centred.
        LabelStyle time = row;
        time.alignment = Qt::AlignCenter;
        for (int k = 1; k <= 10; ++k) {
            label("recc(" + std::to_string(k) + ")", row);
            label("reden(" + std::to_string(k) + ")", time);
        }
        QPushButton* ok = button("Command1", sansFont(9.75, true));
        ok->setDefault(true);
        ok->setCursor(art::cursor("hand"));
        // The picture is read through `m_form` at each call, so a later change in the model is
        // picked up.
        bindBackground([] { return QColor(0xF0, 0xF0, 0xF0); }, [this] { return m_form.picture; });
        refresh();
    }

  private:
    Form3& m_form;
};

}  // namespace

std::unique_ptr<QDialog> makeRecordsView(WindowModel& window, Game& game, QWidget* parent) {
    // A window of another type makes the reference cast throw std::bad_cast.
    return std::make_unique<RecordsView>(dynamic_cast<Form3&>(window), game, parent);
}

}  // namespace trimba::views
