// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/view_kit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "windows/art/pictures.h"
#include "windows/fonts.h"

namespace trimba::views {

namespace {

constexpr int kRefreshMs = 100;  // how often a view looks at its model between events

// One of the program's pictures at a widget's size, or a null pixmap.
QPixmap artPicture(const std::string& name, QSize size, qreal dpr) {
    if (name == "icon") return art::windowIcon().pixmap(size, dpr);
    return art::picture(name, size, dpr);
}

}  // namespace

int px(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect rectOf(const Control& c) {
    return QRect(px(c.left), px(c.top), px(c.width), px(c.height));
}

QColor colorOf(std::uint32_t rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QFont makeFont(const char* family, qreal points, bool bold, bool underline) {
    QFont f{QString::fromUtf8(family)};
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    f.setStyleHint(std::string(family) == "Times New Roman" ? QFont::Serif : QFont::SansSerif,
                   kPlainText);
    return f;
}

// ---- Pictures, shapes, labels ----------------------------------------------------------

PictureBox::PictureBox(QWidget* parent, std::function<void()> onClick)
    : QWidget(parent), m_onClick(std::move(onClick)) {}

void PictureBox::setPicture(const std::string& name) {
    if (name == m_name) return;
    m_name = name;
    m_pixmap = QPixmap();
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_background) p.fillRect(rect(), *m_background);
    if (!m_name.empty()) {
        const qreal dpr = devicePixelRatioF();
        if (m_pixmap.isNull() || m_pixmapSize != size() || m_pixmapDpr != dpr) {
            m_pixmap = artPicture(m_name, size(), dpr);
            m_pixmapSize = size();
            m_pixmapDpr = dpr;
        }
        if (!m_pixmap.isNull()) {
            p.drawPixmap(rect(), m_pixmap);
        } else {
            // The picture is not available: a plain panel in its place.
            p.fillRect(rect().adjusted(1, 1, -1, -1), QColor(0xC8, 0xC8, 0xC0));
            p.setPen(QColor(0x70, 0x70, 0x68));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    if (m_border) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (m_onClick && event->button() == Qt::LeftButton && rect().contains(event->pos()))
        m_onClick();
    QWidget::mouseReleaseEvent(event);
}

void ShapeBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, m_style.rounded);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);  // the border lies inside
    const qreal radius = m_style.rounded ? std::min(r.width(), r.height()) / 8.0 : 0.0;
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    if (m_style.opaque) p.fillPath(path, m_color);
    if (m_style.hatch) {
        // Over an opaque fill the hatch is darker, on its own it is the shape's colour.
        const QColor hatch = m_style.opaque ? m_color.darker(160) : m_color;
        p.fillPath(path, QBrush(hatch, Qt::DiagCrossPattern));
    }
    QPen pen(m_color, 2);
    if (m_style.dashDot) {
        pen.setStyle(Qt::DashDotLine);
        pen.setColor(m_style.opaque ? m_color.darker(200) : m_color);
        pen.setWidth(1);
    }
    p.setPen(pen);
    p.drawPath(path);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (m_onClick && event->button() == Qt::LeftButton && rect().contains(event->pos()))
        m_onClick();
    QLabel::mouseReleaseEvent(event);
}

// ---- The dialog ------------------------------------------------------------------------

ModelDialog::ModelDialog(WindowModel& model, QWidget* parent, const WindowStyle& style)
    : QDialog(parent), m_model(model) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (style.titleBar) {
        flags |= Qt::WindowTitleHint;
        if (style.closeBox) flags |= Qt::WindowCloseButtonHint;
    } else {
        flags |= Qt::FramelessWindowHint;
    }
    setWindowFlags(flags);
    setWindowTitle(style.caption);
    setObjectName(QString::fromStdString(model.name()));
    setFixedSize(px(style.widthTwips), px(style.heightTwips));
    setModal(true);
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(false);
    // A window without a title bar shows no icon.
    if (style.titleBar) setWindowIcon(art::windowIcon());

    m_timer.setInterval(kRefreshMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { refresh(); });
    m_timer.start();
}

Control& ModelDialog::control(const std::string& name) {
    Control* c = m_model.control(name);
    if (!c) throw std::logic_error("the window " + m_model.name() + " has no control " + name);
    return *c;
}

void ModelDialog::refresh() {
    for (auto& update : m_updates)
        update();
    for (auto& extra : m_extra)
        extra();
    finishIfClosed();
}

void ModelDialog::forward(const std::string& name) {
    if (!m_model.isOpen()) return;
    m_model.click(name);
    refresh();
}

void ModelDialog::finishIfClosed() {
    // The view may be made before the model is shown: it finishes only once the model it
    // has seen open is closed.
    if (m_model.isOpen()) {
        m_seenOpen = true;
        return;
    }
    if (!m_seenOpen || m_finished) return;
    m_finished = true;
    m_timer.stop();
    QDialog::done(QDialog::Accepted);
}

void ModelDialog::setBackground(QColor color, const std::string& picture) {
    if (color == m_backColor && picture == m_backPicture) return;
    m_backColor = color;
    m_backPicture = picture;
    m_backPixmap = QPixmap();
    update();
}

void ModelDialog::setCursorFrame(const std::string& frame) {
    if (frame == m_cursorFrame) return;
    m_cursorFrame = frame;
    setCursor(art::cursor(frame));
}

void ModelDialog::reject() {
    // Escape closes none of these windows: only their own buttons and close boxes do.
    if (!m_model.isOpen()) QDialog::reject();
}

void ModelDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    refresh();
    if (QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    // After the window has become active, as the activation of the window does.
    QTimer::singleShot(0, this, [this] {
        for (auto& fn : m_shown)
            fn();
    });
}

void ModelDialog::closeEvent(QCloseEvent* event) {
    if (m_model.isOpen() && m_model.hasCloseBox()) m_model.closeBox();
    refresh();
    if (m_model.isOpen())
        event->ignore();
    else
        event->accept();
}

void ModelDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ModelDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_backColor);
    if (!m_backPicture.empty()) {
        // The wood lies unscaled from the corner: only the part inside the window is drawn.
        const bool wood = m_backPicture == "wood";
        const QSize size = wood ? QSize(800, 580) : this->size();
        const QSize visible = size.boundedTo(this->size());
        const qreal dpr = devicePixelRatioF();
        if (m_backPixmap.isNull() || m_backPixmapSize != visible || m_backPixmapDpr != dpr) {
            m_backPixmap = wood ? art::pictureCorner(m_backPicture, size, visible, dpr)
                                : artPicture(m_backPicture, size, dpr);
            m_backPixmapSize = visible;
            m_backPixmapDpr = dpr;
        }
        const QRect area(QPoint(0, 0), wood ? visible : size);
        if (!m_backPixmap.isNull())
            p.drawPixmap(area, m_backPixmap);
        else
            p.fillRect(area, QColor(0xA8, 0x78, 0x48));  // plain oak
    }
}

// ---- Binding factories -----------------------------------------------------------------

QLabel* ModelDialog::label(const std::string& name, const LabelStyle& style, QWidget* parent) {
    QWidget* owner = parent ? parent : this;
    QLabel* l = style.clickable ? new ClickLabel(owner, [this, name] { forward(name); })
                                : new QLabel(owner);
    l->setObjectName(QString::fromStdString(name));
    l->setFont(style.font);
    l->setAlignment(style.alignment);
    l->setWordWrap(style.wordWrap);
    l->setTextFormat(Qt::PlainText);
    l->setToolTip(style.toolTip);
    if (style.border || style.background) {
        // A black border whatever the colour of the text, which marks a row.
        QString sheet = QStringLiteral("QLabel {");
        if (style.border) sheet += QStringLiteral(" border: 1px solid black;");
        if (style.background)
            sheet += QStringLiteral(" background-color: %1;").arg(style.background->name());
        l->setStyleSheet(sheet + QStringLiteral(" }"));
    }
    Control& c = control(name);
    bind([l, &c, autoSize = c.width == 0] {
        const QString text = QString::fromStdString(c.caption);
        if (l->text() != text) l->setText(text);
        QPalette pal = l->palette();
        if (pal.color(QPalette::WindowText) != colorOf(c.color)) {
            pal.setColor(QPalette::WindowText, colorOf(c.color));
            l->setPalette(pal);
        }
        if (autoSize) {
            l->move(px(c.left), px(c.top));
            l->adjustSize();
        } else {
            // A wrapped text that needs more lines than its box grows downwards rather
            // than lose its last line to a font a little larger than the one it was laid
            // out for.
            QRect r = rectOf(c);
            if (l->wordWrap()) r.setHeight(std::max(r.height(), l->heightForWidth(r.width())));
            if (l->geometry() != r) l->setGeometry(r);
        }
        l->setVisible(c.visible);
        l->setEnabled(c.enabled);
    });
    return l;
}

QPushButton* ModelDialog::button(const std::string& name, const QFont& f, QWidget* parent) {
    auto* b = new QPushButton(parent ? parent : this);
    b->setObjectName(QString::fromStdString(name));
    b->setFont(f);
    connect(b, &QPushButton::clicked, this, [this, name] { forward(name); });
    Control& c = control(name);
    bind([b, &c] {
        const QString text = QString::fromStdString(c.caption);
        if (b->text() != text) b->setText(text);
        if (b->geometry() != rectOf(c)) b->setGeometry(rectOf(c));
        b->setVisible(c.visible);
        b->setEnabled(c.enabled);
    });
    return b;
}

PictureBox* ModelDialog::picture(const std::string& name, bool clickable, QWidget* parent) {
    std::function<void()> onClick;
    if (clickable) onClick = [this, name] { forward(name); };
    auto* pb = new PictureBox(parent ? parent : this, std::move(onClick));
    pb->setObjectName(QString::fromStdString(name));
    Control& c = control(name);
    bind([pb, &c] {
        pb->setPicture(c.picture);
        if (pb->geometry() != rectOf(c)) pb->setGeometry(rectOf(c));
        pb->setVisible(c.visible);
    });
    return pb;
}

ShapeBox* ModelDialog::shape(const std::string& name, ShapeStyle style, QWidget* parent) {
    auto* s = new ShapeBox(parent ? parent : this, style);
    s->setObjectName(QString::fromStdString(name));
    s->setAttribute(Qt::WA_TransparentForMouseEvents);
    Control& c = control(name);
    bind([s, &c] {
        if (s->geometry() != rectOf(c)) s->setGeometry(rectOf(c));
        s->setVisible(c.visible);
    });
    return s;
}

QFrame* ModelDialog::box(const std::string& name, QWidget* parent) {
    auto* f = new QFrame(parent ? parent : this);
    f->setObjectName(QString::fromStdString(name));
    f->setFrameStyle(QFrame::Box | QFrame::Plain);
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    Control& c = control(name);
    bind([f, &c] {
        if (f->geometry() != rectOf(c)) f->setGeometry(rectOf(c));
        f->setVisible(c.visible);
    });
    return f;
}

}  // namespace trimba::views
