// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window frmSplash on the screen.

#include <QFrame>
#include <QPainter>

#include "settings/information_windows.h"
#include "windows/fonts.h"
#include "windows/view_kit.h"
#include "windows/window_views.h"

namespace trimba::views {

namespace {

// The grey frame that holds everything of the splash.
class SplashFrame final : public QFrame {
  public:
    explicit SplashFrame(QWidget* parent) : QFrame(parent) {
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
        setPalette(pal);
        setFrameStyle(QFrame::Box | QFrame::Sunken);
    }
};

class SplashView final : public ModelDialog {
  public:
    SplashView(frmSplash& form, QWidget* parent)
        : ModelDialog(form, parent, {QString(), frmSplash::kWidth, frmSplash::kHeight, false}),
          m_form(form) {
        auto* frame = new SplashFrame(this);
        bindings().bind("Frame1", frame);
        for (const char* name : {"Image6", "Image7", "imgLogo(0)", "Image2(0)", "Image8", "Image1",
                                 "Image5", "Image3", "Image4", "Im"})
            picture(name, false, frame);
        label("lblCompanyProduct", LabelStyle(timesFont(18, true), Qt::AlignHCenter | Qt::AlignTop),
              frame);
        label("lblProductName",
              LabelStyle(windowFont("Arial", 30.75, true), Qt::AlignHCenter | Qt::AlignTop), frame);
        label("Label3", LabelStyle(sansFont(8.25)), frame);
        const QFont lines = sansFont(8.25, true);
        for (const char* name : {"Label2", "lblConsultant", "lblCompany", "Label1"})
            label(name, LabelStyle(lines), frame);
        label("lblWarning", LabelStyle(lines, Qt::AlignHCenter | Qt::AlignTop), frame);
        bindBackground([this] { return colorOf(m_form.backColor); },
                       [this] { return m_form.picture; });
        fitLabelsOnScreen();
        refresh();
        // Once the labels have their texts: the threads that draw the pictures load fonts too,
        // and while one thread loads a font every other waits for it.
        drawPicturesAhead();
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        ModelDialog::paintEvent(event);
        // The fixed dialog border of a window without a title bar.
        QPainter p(this);
        p.setPen(QColor(0xFF, 0xFF, 0xFF));
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(QColor(0x40, 0x40, 0x40));
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    }

  private:
    frmSplash& m_form;
};

}  // namespace

std::unique_ptr<QDialog> makeSplashView(WindowModel& window, Game&, QWidget* parent) {
    return std::make_unique<SplashView>(dynamic_cast<frmSplash&>(window), parent);
}

}  // namespace trimba::views
