// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every view of a modal window shares: a fixed-size dialog that renders the controls of
// its window model (positions in twips) and forwards clicks and the close box to the model.

#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/control.h"
#include "base/window_model.h"

namespace trimba::views {

// Twips to device-independent pixels (15 twips a pixel at 96 dots per inch).
int px(int twips);
QRect rectOf(const Control& c);
QColor colorOf(std::uint32_t rgb);
// The window fonts; the desktop game substitutes metric-compatible families where the
// named one is missing.
QFont makeFont(const char* family, qreal points, bool bold = false, bool underline = false);
inline QFont timesFont(qreal points, bool bold = false) {
    return makeFont("Times New Roman", points, bold);
}
inline QFont sansFont(qreal points, bool bold = false) {
    return makeFont("MS Sans Serif", points, bold);
}

// A picture control: one of the program's pictures, stretched to the control; a neutral
// panel where the picture is not available.
class PictureBox : public QWidget {
  public:
    PictureBox(QWidget* parent, std::function<void()> onClick = {});
    void setPicture(const std::string& name);
    const std::string& pictureName() const { return m_name; }
    void setBorder(bool border) { m_border = border; }
    void setBackground(std::optional<QColor> color) { m_background = color; }

  protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::string m_name;
    QPixmap m_pixmap;  // the picture as drawn last
    QSize m_pixmapSize;
    qreal m_pixmapDpr = 0;
    bool m_border = false;
    std::optional<QColor> m_background;
    std::function<void()> m_onClick;
};

// A filled shape: the red frames and panels behind buttons and pictures.
struct ShapeStyle {
    bool rounded = true;
    bool opaque = false;   // filled with the colour under the hatch
    bool hatch = true;     // a diagonal cross-hatch
    bool dashDot = false;  // the border's line
};

class ShapeBox : public QWidget {
  public:
    ShapeBox(QWidget* parent, ShapeStyle style) : QWidget(parent), m_style(style) {}
    void setColor(QColor c) {
        if (c != m_color) {
            m_color = c;
            update();
        }
    }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    ShapeStyle m_style;
    QColor m_color = Qt::red;
};

// A label that may be clicked.
class ClickLabel : public QLabel {
  public:
    ClickLabel(QWidget* parent, std::function<void()> onClick)
        : QLabel(parent), m_onClick(std::move(onClick)) {}

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::function<void()> m_onClick;
};

struct LabelStyle {
    explicit LabelStyle(QFont f, Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop, bool wrap = false)
        : font(std::move(f)), alignment(a), wordWrap(wrap) {}
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    std::optional<QColor> background;  // none: transparent
    bool border = false;
    bool clickable = false;
    QString toolTip;
};

struct WindowStyle {
    WindowStyle(QString c, int w, int h, bool title = true, bool close = true)
        : caption(std::move(c)), widthTwips(w), heightTwips(h), titleBar(title), closeBox(close) {}
    QString caption;
    int widthTwips = 0, heightTwips = 0;  // the inside of the window
    bool titleBar = true;
    bool closeBox = true;
};

// The dialog of one window model. Subclasses create their widgets with the binding
// factories below; refresh() brings every widget to its control's state.
class ModelDialog : public QDialog {
  public:
    ModelDialog(WindowModel& model, QWidget* parent, const WindowStyle& style);

    WindowModel& model() { return m_model; }
    // Brings every widget to the state of its control and closes when the model closed.
    void refresh();
    // Forwards a click to the model, then refreshes.
    void forward(const std::string& control);

    // The window's background: a colour with an optional picture drawn unscaled from the
    // top-left corner.
    void setBackground(QColor color, const std::string& picture);

    void reject() override;

  protected:
    QLabel* label(const std::string& name, const LabelStyle& style, QWidget* parent = nullptr);
    QPushButton* button(const std::string& name, const QFont& font, QWidget* parent = nullptr);
    PictureBox* picture(const std::string& name, bool clickable = false, QWidget* parent = nullptr);
    ShapeBox* shape(const std::string& name, ShapeStyle style, QWidget* parent = nullptr);
    // A bordered box without text.
    QFrame* box(const std::string& name, QWidget* parent = nullptr);
    // Runs after each refresh: what a window shows beyond its controls.
    void onRefresh(std::function<void()> fn) { m_extra.push_back(std::move(fn)); }
    // Runs once the window is on the screen (focus, selection).
    void onShown(std::function<void()> fn) { m_shown.push_back(std::move(fn)); }
    // The animated mouse cursor of the window follows this frame ("ico0" / "ico1").
    void setCursorFrame(const std::string& frame);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    Control& control(const std::string& name);

  private:
    void bind(std::function<void()> update) { m_updates.push_back(std::move(update)); }
    void finishIfClosed();

    WindowModel& m_model;
    std::vector<std::function<void()>> m_updates;
    std::vector<std::function<void()>> m_extra;
    std::vector<std::function<void()>> m_shown;
    QTimer m_timer;
    QColor m_backColor = QColor(0xF0, 0xF0, 0xF0);
    std::string m_backPicture;
    QPixmap m_backPixmap;  // the background picture as drawn last
    QSize m_backPixmapSize;
    qreal m_backPixmapDpr = 0;
    std::string m_cursorFrame;
    bool m_seenOpen = false;
    bool m_finished = false;
};

}  // namespace trimba::views
