// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one toolkit of the game's windows: the widgets that show the controls of a window model,
// the bindings that keep them up to date, and the modal dialog built on them.
//
// How a window is built on it. A window shows a WindowModel of the engine. It owns one
// Bindings made on that model and makes every widget through it (label, button, picture,
// shape, box, group, action), each bound to the model's control of the same name and given
// that name as its object name; whatever else it shows of its model (a background, the
// animated cursor, its icon) it binds with watch(). A modal window derives from ModelDialog,
// which owns the Bindings and offers the same factories with the dialog as the parent; the
// table window owns its Bindings itself. The window then calls refresh() once. After that
// nothing polls: the application refreshes every open window after each step the game's
// timers dispatch and after each user action a window forwards, and a refresh touches a
// widget only where its control differs from what was shown last. User input goes to the
// model through the window's forward(): a click on a bound widget does so by itself.

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/control.h"
#include "base/window_model.h"
#include "windows/text_ahead.h"

class QAction;
class QGroupBox;

namespace trimba {

namespace art {
class PicturesAhead;
}

// A colour of the model (0xRRGGBB).
QColor colorOf(std::uint32_t rgb);

// A caption whose accelerator letter is not among `taken` (upper case): as it is, or with its
// "&" moved to the first letter that is free, so that each of the window's buttons answers
// one press of its own. The letter it ends with is added to `taken`.
QString withFreeAccelerator(const QString& caption, QString& taken);

// Runs `then` (in the event loop, as an event of `context`) once `window` has finished its
// first paint after this is made; it goes with the window.
class FirstPaintWatch final : public QObject {
  public:
    FirstPaintWatch(QWidget* window, QObject* context, std::function<void()> then);
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QObject* m_context;
    std::function<void()> m_then;
};

// A picture control: one of the program's pictures stretched to the control. Where the
// picture cannot be drawn, a card shows a plain card and anything else a neutral panel. A
// click stays with the picture (it never reaches the window below); a clickable picture
// passes a left click on to its window.
class PictureBox : public QWidget {
  public:
    explicit PictureBox(QWidget* parent, std::function<void()> onClick = {});
    void setPicture(const std::string& name);
    const std::string& pictureName() const { return m_name; }
    // A picture that lies exactly under the same picture is not painted: it would not change
    // a pixel worth seeing (a deal's pile holds a dozen cards in one place).
    void setCovered(bool covered) { m_covered = covered; }
    bool covered() const { return m_covered; }
    // A card in flight is drawn by the window itself (see FlyingCard): its widget stays where
    // the flight began and paints nothing there until it lands.
    void setFlown(bool flown) {
        m_flown = flown;
        m_paintedFlown = QRegion();
    }
    bool flown() const { return m_flown; }
    // Whether Qt has painted the whole box since it flies: the window then shows there what
    // lies under the card.
    bool paintedFlown() const { return m_flown && (QRegion(rect()) - m_paintedFlown).isEmpty(); }
    // Draws what the box shows into `p`, its top left corner at the painter's origin.
    void draw(QPainter& p);
    void setBorder(bool border) { m_border = border; }
    void setBackground(std::optional<QColor> color) { m_background = color; }

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void paintFallback(QPainter& p);

    std::string m_name;
    QPixmap m_pixmap;  // the picture as drawn last
    QSize m_pixmapSize;
    qreal m_pixmapDpr = 0;
    int m_pixmapEdition = 0;
    bool m_border = false;
    bool m_covered = false;
    bool m_flown = false;
    QRegion m_paintedFlown;  // what Qt has painted of the box since it flies
    std::optional<QColor> m_background;
    std::function<void()> m_onClick;
};

// How a shape is drawn: the red frames and panels behind buttons, pictures and labels.
struct ShapeStyle {
    bool rounded = true;    // the corners round by the shorter side divided by cornerDivisor
    bool opaque = false;    // filled with the colour (under the hatch, if any)
    bool hatch = true;      // a diagonal cross-hatch
    bool dashDot = false;   // a thin dash-dot border, darker over an opaque fill
    int lineWidth = 2;      // the border's width; 0 none. The border lies inside the shape.
    int cornerDivisor = 8;  // of the inside of the border
};

// A shape takes no clicks: they reach the window below.
class ShapeBox : public QWidget {
  public:
    ShapeBox(QWidget* parent, ShapeStyle style);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void paintShape(QPainter& p) const;

    ShapeStyle m_style;
    QColor m_color = Qt::red;
    QPixmap m_pixmap;  // the shape as drawn last, at the widget's size
};

// A bordered box without text: a single black line, or sunken (dark above and left, light
// below and right). It takes no clicks.
class BoxView : public QWidget {
  public:
    BoxView(QWidget* parent, bool sunken);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool m_sunken;
};

// A label of plain text. A click stays with it; a clickable label passes a left click on to
// its window.
class ClickLabel : public QLabel {
  public:
    ClickLabel(QWidget* parent, std::function<void()> onClick);
    // Draws a dark edge around each letter of a light text (yellow, white), so that it stays
    // readable on a busy picture (the oak) or over another picture.
    void setOutline(bool outline);
    // The text as the label draws it now, for drawing it ahead (see drawTextsAhead); nothing when
    // the label draws more than a text in one colour (an edge, a frame, a style sheet, a
    // disabled look) or shows none.
    std::optional<TextRequest> textRequest() const;
    // The text drawn ahead for `request`: the next paint shows it, once it is done, if the label
    // still draws that very text; a null image leaves the label to draw itself.
    void setTextAhead(TextRequest request, std::shared_future<QImage> drawn);
    // For a label that sizes itself to its text: until fitToText() it stays without a size,
    // and asks for its text drawn ahead in a place as large as the text (TextRequest::fitted).
    void fitLater();
    // Takes the size of its text drawn ahead, once it is done, or else measures its text on
    // this thread (adjustSize()); nothing for a label that fitLater() did not hold.
    void fitToText();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // True when a light text is drawn with a dark edge.
    bool drawsEdge() const;
    // True when it showed the text drawn ahead.
    bool paintTextAhead();

    std::function<void()> m_onClick;
    bool m_outline = false;
    bool m_fitLater = false;
    std::optional<TextRequest> m_aheadRequest;
    std::shared_future<QImage> m_ahead;
};

struct LabelStyle {
    explicit LabelStyle(const QFont& f, Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop,
                        bool wrap = false)
        : font(f), alignment(a), wordWrap(wrap) {}
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    std::optional<QColor> background;  // none: transparent
    bool border = false;
    bool clickable = false;
    QString toolTip;
};

// A window's background: a colour, with one of the program's pictures over it. The wood lies
// unscaled from the top-left corner; any other picture is stretched to the window.
class Background {
  public:
    explicit Background(QColor color);
    ~Background();
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;
    // False when it is as it was: nothing to repaint.
    bool set(QColor color, const std::string& picture);
    // Paints `region` (the paint event's) of a window of `size`. The wood is drawn `scale`
    // times its size (and never smaller than the window), and only where it is seen: the part
    // under the window's opaque children (the splash's frame) is drawn when it is uncovered.
    void paint(QPainter& p, const QRegion& region, QSize size, qreal dpr, double scale = 1.0);
    // Draws the wood of `region` of a window of `size` ahead, on a thread of its own, while
    // the window is made and comes on the screen: its first paint takes what was drawn (once
    // it is done) and draws only the rest. Any other background is drawn when it is painted.
    void drawAhead(const QRegion& region, QSize size, qreal dpr, double scale = 1.0);

  private:
    struct Ahead;

    QColor m_color;
    std::string m_picture;
    QPixmap m_pixmap;  // a stretched picture as drawn last
    QImage m_wood;     // the wood inside the window, drawn where m_woodDrawn says (woodFormat)
    QRegion m_woodDrawn;
    QSize m_pictureSize;  // of the whole picture, and of the part inside the window
    QSize m_visible;
    qreal m_dpr = 0;
    std::unique_ptr<Ahead> m_ahead;  // the wood being drawn ahead
};

// The widgets of one window model, each bound to a control of the model, and the other
// values of the model the window shows. refresh() brings the screen to the model: a widget
// is touched only where its control changed since it was last shown.
class Bindings {
  public:
    // `click` runs when the user clicks a bound button or a clickable label or picture,
    // with the control's name.
    Bindings(WindowModel& model, std::function<void(const std::string&)> click);
    ~Bindings();
    Bindings(const Bindings&) = delete;
    Bindings& operator=(const Bindings&) = delete;

    // The control of that name; a window that names a control its model lacks is a fault.
    Control& control(const std::string& name) const;
    // The widget bound to that control, or nullptr.
    QWidget* widget(const std::string& name) const;

    // The factories: each makes the widget as a child of `parent` and binds it.
    // A label shows the caption in the control's colour; a label of width 0 sizes itself to
    // its text, a wrapped one grows downwards rather than lose its last line.
    QLabel* label(QWidget* parent, const std::string& name, const LabelStyle& style);
    QPushButton* button(QWidget* parent, const std::string& name, const QFont& font);
    PictureBox* picture(QWidget* parent, const std::string& name, bool clickable = false);
    ShapeBox* shape(QWidget* parent, const std::string& name, ShapeStyle style);
    BoxView* box(QWidget* parent, const std::string& name, bool sunken = false);
    // A group box that shows the caption as its title and holds widgets of its own.
    QGroupBox* group(QWidget* parent, const std::string& name, const QFont& font);
    // A widget the window made itself: its place, visibility and enabling follow the control.
    void bind(const std::string& name, QWidget* widget);
    // A menu command: its caption, visibility and enabling follow the control.
    void bind(const std::string& name, QAction* action);
    // A card that flies: while it moves it lies above the widgets it passes.
    void raiseWhenMoved(const std::string& name);
    // A move of such a card on the screen is offered to `mover` first, with the card's widget,
    // its control and its new place: when the mover shows the move itself (true), the widget
    // is left where it is.
    using Mover = std::function<bool(QWidget& widget, const Control& control, const QRect& to)>;
    void setMover(Mover mover) { m_mover = std::move(mover); }

    // The window's controls are laid out `scale` times their size in twips, from `origin`
    // (pixels): a window that grows shows everything larger, text and pictures alike. The
    // fonts the factories were given are the ones of scale 1.
    void setScale(double scale, QPoint origin = {});
    double scale() const { return m_scale; }
    // A rectangle of twips as the window lays it out now.
    QRect place(int left, int top, int width, int height) const;
    // What a screen reader is told of each control: `spoken(name)` gives the accessible name
    // and description, asked again whenever the control changes.
    void setSpoken(std::function<std::pair<std::string, std::string>(const std::string&)> spoken) {
        m_spoken = std::move(spoken);
    }
    // The text a bound widget shows for its control's caption, where it differs from the
    // caption (an accelerator the caption lacks).
    void setCaptionView(const std::string& name,
                        const std::function<QString(const std::string&)>& view);
    // Every bound widget is brought to its control afresh at the next refresh.
    void invalidate();
    // The pictures of the picture controls to be seen, drawn ahead (see art::PicturesAhead) at
    // the sizes the window lays them out at, for a screen of `dpr`.
    std::unique_ptr<art::PicturesAhead> picturesAhead(qreal dpr) const;
    // The texts of the labels to be seen, drawn ahead (see drawTextsAhead) for a screen of
    // `dpr`; each label shows its own at its next paint. None at a fractional ratio.
    std::unique_ptr<art::DrawnAhead> textsAhead(qreal dpr) const;
    // From now until fitLabels(), a label of width 0 is placed without a size: its text is
    // measured on the thread that draws it ahead (see textsAhead).
    void fitLabelsLater() { m_fitLabelsLater = true; }
    bool fitsLabelsLater() const { return m_fitLabelsLater; }
    // Every label held since fitLabelsLater() takes the size of its text.
    void fitLabels();

    // Any other value of the model: `apply` runs with what `read` gives whenever that differs
    // from what it gave at the last refresh (and at the first).
    template <class Read, class Apply>
    void watch(Read read, Apply apply) {
        using Value = std::decay_t<decltype(read())>;
        m_watches.push_back([read = std::move(read), apply = std::move(apply),
                             shown = std::optional<Value>()]() mutable {
            Value now = read();
            if (shown && *shown == now) return;
            apply(now);
            shown = std::move(now);
        });
    }

    // Brings every bound widget and watched value to the model. Returns where widgets that
    // were on the screen moved from and to, in their parents' coordinates.
    QRegion refresh();
    // The same for the widgets of one control only, when nothing else can have changed.
    QRegion refresh(const Control& control);
    // Whether a widget that is raised when moved (a card) changed since the last call (a move
    // the mover showed changes none).
    bool takeMovableChange() { return std::exchange(m_movableChanged, false); }

  private:
    enum class Kind { Plain, Label, Button, Picture, Group, Action };
    struct Bound;
    void add(const std::string& name, QWidget* widget, Kind kind);
    // Shows what changed of a control since it was shown, adding where widgets moved to
    // `moved`; false when no widget changed (nothing had changed, or only a place the mover
    // showed).
    bool render(Bound& b, QRegion& moved);
    static void showAction(const Bound& b);
    // False when the mover showed the control's only change.
    bool showWidget(const Bound& b, QRegion& moved);
    // A widget to its control's place; a label of width 0 to its text's size.
    void place(const Bound& b) const;
    // The control's place in the widget's parent.
    QRect placeOf(const Bound& b) const;

    WindowModel& m_model;
    std::function<void(const std::string&)> m_click;
    std::function<std::pair<std::string, std::string>(const std::string&)> m_spoken;
    double m_scale = 1.0;
    QPoint m_origin;
    std::vector<Bound> m_bound;
    std::vector<std::function<void()>> m_watches;
    bool m_movableChanged = false;
    bool m_fitLabelsLater = false;
    Mover m_mover;
};

struct WindowStyle {
    WindowStyle(QString c, int w, int h, bool title = true, bool close = true)
        : caption(std::move(c)), widthTwips(w), heightTwips(h), titleBar(title), closeBox(close) {}
    QString caption;
    int widthTwips = 0, heightTwips = 0;  // the inside of the window
    bool titleBar = true;
    bool closeBox = true;
};

// The dialog of one modal window model: fixed in size, centred on its screen, closed when its
// model closes. Escape does what the close box does; the close box asks the model.
class ModelDialog : public QDialog {
  public:
    ModelDialog(WindowModel& model, QWidget* parent, const WindowStyle& style);
    ~ModelDialog() override;

    WindowModel& model() { return m_model; }
    // What a screen reader is told of each control (see Bindings::setSpoken).
    void setSpoken(std::function<std::pair<std::string, std::string>(const std::string&)> spoken);
    // Brings every widget to the state of its control and closes when the model closed.
    void refresh();
    // Runs `fn` on the model (a click, the close box), then what follows every step; by
    // default this dialog refreshes.
    void forward(const std::function<void()>& fn);
    // What follows every forwarded step instead: the application refreshes all its windows.
    void setAfterStep(std::function<void()> fn) { m_afterStep = std::move(fn); }

    void reject() override;

  protected:
    // The factories of the Bindings, with the dialog as the default parent.
    QLabel* label(const std::string& name, const LabelStyle& style, QWidget* parent = nullptr);
    QPushButton* button(const std::string& name, const QFont& font, QWidget* parent = nullptr);
    PictureBox* picture(const std::string& name, bool clickable = false, QWidget* parent = nullptr);
    ShapeBox* shape(const std::string& name, ShapeStyle style, QWidget* parent = nullptr);
    BoxView* box(const std::string& name, QWidget* parent = nullptr);
    Bindings& bindings() { return m_bindings; }
    // The window's background follows these values of the model.
    void bindBackground(std::function<QColor()> color, std::function<std::string()> picture);
    // The animated mouse cursor of the window follows this value of the model ("ico0" ...).
    void bindCursor(std::function<std::string()> frame);
    // Runs once the window is on the screen (focus, selection).
    void onShown(std::function<void()> fn) { m_shown.push_back(std::move(fn)); }
    // The pictures of the picture controls made so far, the texts of its labels, and the wood
    // of the window's background where its first paint shows it (around its opaque children),
    // are drawn ahead, on threads of their own, while the window comes on the screen; its first
    // paint shows them as soon as they are done.
    void drawPicturesAhead();
    // Labels of width 0 take the size of their text when the window first comes on the
    // screen, from their texts drawn ahead: the window is made and shown without loading their
    // fonts on this thread. Call it before the first refresh, and drawPicturesAhead() after.
    void fitLabelsOnScreen();

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void finishIfClosed();

    WindowModel& m_model;
    Bindings m_bindings;
    Background m_background{QColor(0xF0, 0xF0, 0xF0)};
    std::unique_ptr<art::PicturesAhead> m_picturesAhead;
    std::unique_ptr<art::DrawnAhead> m_textsAhead;
    std::function<void()> m_afterStep;
    std::vector<std::function<void()>> m_shown;
    bool m_seenOpen = false;
    bool m_finished = false;
};

}  // namespace trimba
