// SPDX-License-Identifier: GPL-3.0-or-later
// The rules window Form6 on the screen.

#include "settings/information_windows.h"
#include "windows/fonts.h"
#include "windows/view_kit.h"
#include "windows/window_views.h"

namespace trimba::views {

namespace {

class RulesView final : public ModelDialog {
  public:
    RulesView(Form6& form, QWidget* parent)
        : ModelDialog(form, parent, {Form6::kCaption.source, Form6::kWidth, Form6::kHeight}),
          m_form(form) {
        const QFont strip = timesFont(9.75, true);
        box("Label11");
        box("Label10");
        box("Label9");
        for (int k = 0; k < 24; ++k)
            picture("Image1(" + std::to_string(k) + ")");
        for (int k = 0; k < 14; ++k) {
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
        picture("Image6")->setToolTip(QStringLiteral(" Дата "));
        LabelStyle date(strip);
        date.toolTip = QStringLiteral("Дата.");
        label("Lbl_date", date);
        picture("Image7")->setToolTip(QStringLiteral(" Время "));
        LabelStyle time(strip);
        time.toolTip = QStringLiteral(" Время ");
        label("Lbl_time", time);
        button("Command1", timesFont(9.75, true))->setDefault(true);
        bindBackground([this] { return colorOf(m_form.backColor); },
                       [this] { return m_form.picture; });
        bindCursor([this] { return m_form.cursorFrame; });
        refresh();
    }

  private:
    Form6& m_form;
};

}  // namespace

std::unique_ptr<QDialog> makeRulesView(WindowModel& window, Game&, QWidget* parent) {
    return std::make_unique<RulesView>(dynamic_cast<Form6&>(window), parent);
}

}  // namespace trimba::views
