// SPDX-License-Identifier: GPL-3.0-or-later
// The rules window Form6 on the screen.

#include "settings/information_windows.h"
#include "table/game.h"
#include "windows/additions_views.h"
#include "windows/fonts.h"
#include "windows/qt_platform.h"
#include "windows/view_kit.h"
#include "windows/window_views.h"

namespace trimba::views {

namespace {

// Sets up the controls named by the model, then adds one button that the model does not know. Both
// `m_form` and the game are held by reference and must outlive the dialog.
class RulesView final : public ModelDialog {
  public:
    RulesView(Form6& form, Game& game, QWidget* parent)
        : ModelDialog(form, parent,
                      {shownText(game, Form6::kCaption), Form6::kWidth, Form6::kHeight}),
          m_form(form) {
        const QFont strip = timesFont(9.75, true);
        box("Label11");
        box("Label10");
        box("Label9");
        for (int k = 0; k < 24; ++k)
            picture("Image1(" + std::to_string(k) + ")");
        for (int k = 0; k < 14; ++k) {
            // A fresh style for each label, so the changes for 6 and 7 do not carry over to the
            // labels after them.
            LabelStyle style(timesFont(11.25, true));
            if (k == 6) style.font = timesFont(12, true);
            if (k == 7) {
                style.alignment = Qt::AlignHCenter | Qt::AlignTop;
                style.wordWrap = true;
            }
            label("Label1(" + std::to_string(k) + ")", style);
        }
        picture("picture1");
        label("Label7", LabelStyle(strip));
        LabelStyle product(timesFont(14.25, true), Qt::AlignHCenter | Qt::AlignTop);
        product.clickable = true;
        label("Label2(0)", product)->setCursor(Qt::PointingHandCursor);
        picture("Image5");
        label("Label12", LabelStyle(strip));
        picture("Image6")->setToolTip(shownText(game, TRIMBA_TEXT("Rules", " Дата ")));
        LabelStyle date(strip);
        // This text differs from the picture's by its spaces and full stop, so the two are
        // separate lookups.
        date.toolTip = shownText(game, TRIMBA_TEXT("Rules", "Дата."));
        label("Lbl_date", date);
        picture("Image7")->setToolTip(shownText(game, TRIMBA_TEXT("Rules", " Время ")));
        LabelStyle time(strip);
        time.toolTip = shownText(game, TRIMBA_TEXT("Rules", " Время "));
        label("Lbl_time", time);
        QPushButton* ok = button("Command1", timesFont(9.75, true));
        // Enter presses OK unless another auto-default button has the focus.
        ok->setDefault(true);
        bindBackground([this] { return colorOf(m_form.backColor); },
                       [this] { return m_form.picture; });
        bindCursor([this] { return m_form.cursorFrame; });
        refresh();
        // Beside the window's own controls, right of its OK button where the window is empty:
        // the table of every kind of hand.
        auto* table =
            new QPushButton(shownText(game, TRIMBA_TEXT("Additions", "Все &очки...")), this);
        table->setObjectName(QStringLiteral("pointsTable"));
        table->setFont(timesFont(9.75, true));
        // Starts 8 pixels past OK and leaves 8 free at the window's edge. With a right() of 99 in
        // a window 400 wide, x is 107 and the width 285, so the button ends before 392. OK must
        // have its final geometry by now.
        table->setGeometry(ok->geometry().right() + 8, ok->y(),
                           width() - ok->geometry().right() - 16, ok->height());
        // The dialog lives on the stack: exec() runs its own event loop until it is closed, and it
        // is destroyed before the handler returns. With `this` as context, the connection ends
        // with the window.
        connect(table, &QPushButton::clicked, this, [this, &game] {
            PointsTableDialog dialog(game, this);
            dialog.exec();
        });
    }

  private:
    Form6& m_form;
};

}  // namespace

// The caller owns the returned dialog, also when `parent` is set.
std::unique_ptr<QDialog> makeRulesView(WindowModel& window, Game& game, QWidget* parent) {
    return std::make_unique<RulesView>(dynamic_cast<Form6&>(window), game, parent);
}

}  // namespace trimba::views
