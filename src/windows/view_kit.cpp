// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/view_kit.h"

#include <qdrawutil.h>
#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "base/types.h"
#include "windows/art/pictures.h"
#include "windows/twips.h"

namespace trimba {

namespace {

// The size of the wood, which lies unscaled from the corner of its window.
constexpr QSize kWoodSize(800, 580);

// One of the program's pictures at a widget's size, or a null pixmap.
QPixmap artPicture(const std::string& name, QSize size, qreal dpr) {
    if (name == "icon") return art::windowIcon().pixmap(size, dpr);
    return art::picture(name, size, dpr);
}

bool isLeftClickInside(const QWidget& widget, const QMouseEvent& event) {
    return event.button() == Qt::LeftButton && widget.rect().contains(event.position().toPoint());
}

}  // namespace

QColor colorOf(std::uint32_t rgb) {
    return QColor(static_cast<QRgb>(rgb & 0xFFFFFF));  // solid
}

QString withFreeAccelerator(const QString& caption, QString& taken) {
    QString plain = caption;
    const qsizetype mark = plain.indexOf(QLatin1Char('&'));
    if (mark >= 0) plain.remove(mark, 1);
    const auto isFree = [&](qsizetype i) {
        return i >= 0 && i < plain.size() && plain[i].isLetterOrNumber() &&
               !taken.contains(plain[i].toUpper());
    };
    qsizetype at = mark;
    if (!isFree(at)) {
        at = -1;
        for (qsizetype i = 0; i < plain.size() && at < 0; ++i)
            if (isFree(i)) at = i;
    }
    if (at < 0) return caption;  // every letter is taken: it keeps its own
    taken += plain[at].toUpper();
    return plain.insert(at, QLatin1Char('&'));
}

FirstPaintWatch::FirstPaintWatch(QWidget* window, QObject* context, std::function<void()> then)
    : QObject(window), m_context(context), m_then(std::move(then)) {
    window->installEventFilter(this);
}

bool FirstPaintWatch::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint && m_then) {
        // The paint is under way: `then` follows once it is done and on the screen.
        QTimer::singleShot(0, m_context, std::move(m_then));
        m_then = nullptr;
    }
    return false;
}

// ---- Pictures, shapes, boxes, labels ---------------------------------------------------

PictureBox::PictureBox(QWidget* parent, std::function<void()> onClick)
    : QWidget(parent), m_onClick(std::move(onClick)) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void PictureBox::setPicture(const std::string& name) {
    if (name == m_name) return;
    m_name = name;
    m_pixmap = QPixmap();
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    if (m_flown) m_paintedFlown += event->region();
    if (m_covered || m_flown) return;
    // A box with nothing to show (the bottom strip) draws nothing: no painter is set up for it
    // whenever something above it changes.
    if (m_name.empty() && !m_background && !m_border && !hasFocus()) return;
    QPainter p(this);
    draw(p);
}

void PictureBox::draw(QPainter& p) {
    if (m_background) p.fillRect(rect(), *m_background);
    if (!m_name.empty()) {
        const qreal dpr = devicePixelRatioF();
        if (m_pixmap.isNull() || m_pixmapSize != size() || m_pixmapDpr != dpr ||
            m_pixmapEdition != art::pictureEdition()) {
            m_pixmap = artPicture(m_name, size(), dpr);
            m_pixmapSize = size();
            m_pixmapDpr = dpr;
            m_pixmapEdition = art::pictureEdition();
        }
        if (!m_pixmap.isNull())
            p.drawPixmap(rect(), m_pixmap);
        else
            paintFallback(p);
    }
    if (m_border) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (hasFocus()) {
        // A picture that takes the focus (a card back to choose) shows it by a dotted frame.
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(rect().adjusted(2, 2, -3, -3));
        p.setPen(QPen(Qt::white, 1, Qt::DotLine));
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void PictureBox::paintFallback(QPainter& p) {
    const bool back = m_name.rfind("back", 0) == 0;
    if (!back && !isCardCode(m_name)) {
        p.fillRect(rect().adjusted(1, 1, -1, -1), QColor(0xC8, 0xC8, 0xC0));
        p.setPen(QColor(0x70, 0x70, 0x68));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(back ? QColor(70, 90, 140) : QColor(250, 250, 245));
    p.drawRoundedRect(r, 5, 5);
    if (!back) {
        p.setPen(Qt::black);
        p.drawText(rect(), Qt::AlignCenter, QString::fromStdString(m_name));
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (m_onClick && isLeftClickInside(*this, *event)) m_onClick();
}

ShapeBox::ShapeBox(QWidget* parent, ShapeStyle style) : QWidget(parent), m_style(style) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ShapeBox::paintEvent(QPaintEvent* event) {
    // Drawn once at its size; what changes over it (a clock's text) repaints only its part.
    const qreal dpr = devicePixelRatioF();
    if (m_pixmap.isNull() || m_pixmap.size() != size() * dpr ||
        m_pixmap.devicePixelRatio() != dpr) {
        m_pixmap = QPixmap(size() * dpr);
        m_pixmap.setDevicePixelRatio(dpr);
        m_pixmap.fill(Qt::transparent);
        QPainter p(&m_pixmap);
        paintShape(p);
    }
    QPainter p(this);
    const QRect part = event->rect();
    p.drawPixmap(part, m_pixmap, QRectF(QPointF(part.topLeft()) * dpr, QSizeF(part.size()) * dpr));
}

void ShapeBox::paintShape(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing, m_style.rounded);
    const qreal inset = m_style.lineWidth / 2.0;
    const QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    const qreal radius =
        m_style.rounded ? std::min(r.width(), r.height()) / m_style.cornerDivisor : 0.0;
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    if (m_style.opaque) p.fillPath(path, m_color);
    if (m_style.hatch) {
        // Over an opaque fill the hatch is darker, on its own it is the shape's colour.
        const QColor hatch = m_style.opaque ? m_color.darker(160) : m_color;
        p.fillPath(path, QBrush(hatch, Qt::DiagCrossPattern));
    }
    if (m_style.lineWidth == 0) return;
    QPen pen(m_color, m_style.lineWidth);
    if (m_style.dashDot) {
        pen.setStyle(Qt::DashDotLine);
        pen.setColor(m_style.opaque ? m_color.darker(200) : m_color);
        pen.setWidth(1);
    }
    p.setPen(pen);
    p.drawPath(path);
}

BoxView::BoxView(QWidget* parent, bool sunken) : QWidget(parent), m_sunken(sunken) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void BoxView::paintEvent(QPaintEvent* event) {
    // Only the border is drawn: a change inside it (the clock's text) leaves it as it is.
    if (rect().adjusted(1, 1, -1, -1).contains(event->rect())) return;
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (!m_sunken) {
        qDrawPlainRect(&p, rect(), palette().color(QPalette::WindowText));
        return;
    }
    p.setPen(QColor(64, 64, 64));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

ClickLabel::ClickLabel(QWidget* parent, std::function<void()> onClick)
    : QLabel(parent), m_onClick(std::move(onClick)) {
    setTextFormat(Qt::PlainText);
}

void ClickLabel::setOutline(bool outline) {
    if (outline == m_outline) return;
    m_outline = outline;
    update();
}

bool ClickLabel::drawsEdge() const {
    // Only a light text needs the edge: a dark or strongly coloured one reads on the oak.
    return m_outline && !text().isEmpty() &&
           qGray(palette().color(QPalette::WindowText).rgb()) >= 150;
}

std::optional<TextRequest> ClickLabel::textRequest() const {
    // What QLabel itself draws for a plain text in a place without frame or margins: the text
    // in the colour of its foreground, aligned for the text's direction.
    if (text().isEmpty() || !isEnabled() || drawsEdge() || !styleSheet().isEmpty() || buddy() ||
        frameWidth() != 0 || margin() != 0 || indent() > 0 || contentsRect() != rect() ||
        foregroundRole() != QPalette::WindowText || text().isRightToLeft() ||
        textFormat() != Qt::PlainText || !pixmap().isNull())
        return std::nullopt;
    const int flags = static_cast<int>(QStyle::visualAlignment(Qt::LeftToRight, alignment())) |
                      (wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextForceLeftToRight;
    TextRequest request{text(), font(), palette().color(QPalette::WindowText),
                        flags,  size(), devicePixelRatioF()};
    if (m_fitLater) {
        // One line only: a wrapped text's height follows the width it is given.
        if (wordWrap()) return std::nullopt;
        request.size = QSize();
        request.fitted = true;
    }
    return request;
}

void ClickLabel::setTextAhead(TextRequest request, std::shared_future<QImage> drawn) {
    m_aheadRequest = std::move(request);
    m_ahead = std::move(drawn);
}

void ClickLabel::fitLater() {
    m_fitLater = true;
    resize(0, 0);
}

void ClickLabel::fitToText() {
    if (!m_fitLater) return;
    const std::optional<TextRequest> asked = textRequest();
    m_fitLater = false;
    if (asked && m_aheadRequest && *m_aheadRequest == *asked) {
        const QImage& image = m_ahead.get();
        if (!image.isNull()) {
            const QSize fitted = image.deviceIndependentSize().toSize();
            resize(fitted);
            // The text drawn ahead is now the one of the label's place.
            m_aheadRequest->size = fitted;
            m_aheadRequest->fitted = false;
            return;
        }
    }
    adjustSize();
}

bool ClickLabel::paintTextAhead() {
    if (!m_aheadRequest) return false;
    const TextRequest request = *std::exchange(m_aheadRequest, std::nullopt);
    const std::shared_future<QImage> drawn = std::exchange(m_ahead, {});
    // Laid over the pixels at whole device pixels only; a text changed meanwhile is drawn anew.
    if (request.dpr != std::floor(request.dpr) || textRequest() != request) return false;
    const QImage& image = drawn.get();
    if (image.isNull()) return false;
    QPainter p(this);
    p.drawImage(QPoint(0, 0), image);
    return true;
}

void ClickLabel::paintEvent(QPaintEvent* event) {
    if (paintTextAhead()) return;
    if (!drawsEdge()) {
        QLabel::paintEvent(event);
        return;
    }
    // A dark shadow one pixel below and right of the text, and a faint edge on its other
    // sides, under the text in its own colour; the label's place and size stay as they are.
    QPainter p(this);
    p.setFont(font());
    const QRect area = contentsRect();
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    const QColor ink = palette().color(QPalette::WindowText);
    p.setPen(QColor(0x20, 0x14, 0x08, 90));
    for (const QPoint off : {QPoint(-1, 0), QPoint(0, -1), QPoint(1, 0), QPoint(0, 1)})
        p.drawText(area.translated(off), flags, text());
    p.setPen(QColor(0x20, 0x14, 0x08, 230));
    p.drawText(area.translated(1, 1), flags, text());
    p.setPen(ink);
    p.drawText(area, flags, text());
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (m_onClick && isLeftClickInside(*this, *event)) m_onClick();
}

// ---- Backgrounds -----------------------------------------------------------------------

namespace {

// The size of the whole picture of a background of a window of `size`.
QSize backgroundPictureSize(bool wood, QSize size, double scale) {
    if (!wood) return size;
    if (scale == 1.0) return kWoodSize;
    return (QSizeF(kWoodSize) * scale).toSize().expandedTo(size);
}

// The device pixels of the logical rectangle `r`, inside `device`.
QRect devicePart(const QRect& r, QRect device, qreal dpr) {
    return QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr).toAlignedRect() & device;
}

// The wood is as large as the window and opaque: it is kept with three bytes a pixel instead
// of four, a good part of the game's memory, where its parts can be painted pixel for pixel
// (the window's pixels a whole number of the wood's). Where the screen's scale is a fraction,
// it is kept with four and painted whole, as Qt places it.
QImage::Format woodFormat(qreal dpr) {
    return dpr == std::round(dpr) ? QImage::Format_RGB888 : QImage::Format_RGB32;
}

// Puts `piece`, the wood of the device pixels `part` (as art::picturePart draws it), into
// `wood`, made with the first piece. False, with a null `wood`, when the piece could not be
// drawn.
bool putWoodPiece(QImage& wood, const QImage& piece, QRect part, QRect device, qreal dpr) {
    if (piece.isNull() || piece.format() != QImage::Format_RGB32) {
        wood = QImage();
        return false;
    }
    if (wood.isNull()) {
        wood = QImage(device.size(), woodFormat(dpr));
        wood.setDevicePixelRatio(dpr);
    }
    for (int y = 0; y < piece.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(piece.constScanLine(y));
        uchar* to =
            wood.scanLine(part.top() + y) + std::ptrdiff_t{part.left()} * (wood.depth() / 8);
        if (wood.format() == QImage::Format_RGB32) {
            std::copy_n(from, piece.width(), reinterpret_cast<QRgb*>(to));
            continue;
        }
        for (int x = 0; x < piece.width(); ++x, to += 3) {
            to[0] = static_cast<uchar>(qRed(from[x]));
            to[1] = static_cast<uchar>(qGreen(from[x]));
            to[2] = static_cast<uchar>(qBlue(from[x]));
        }
    }
    return true;
}

// Draws the wood of `missing` (logical pixels, inside `device` once scaled) into `wood`, made
// with the first part. False, with a null `wood`, when the wood could not be drawn.
bool drawWood(QImage& wood, const QRegion& missing, const std::string& picture, QSize pictureSize,
              QRect device, qreal dpr) {
    for (const QRect& r : missing) {
        const QRect part = devicePart(r, device, dpr);
        if (!putWoodPiece(wood, art::picturePart(picture, pictureSize, part, dpr), part, device,
                          dpr))
            return false;
    }
    return true;
}

// Paints the wood of `region` (logical pixels, inside `area`) from `wood`. Qt turns a picture
// of three bytes a pixel into four before it paints it, row by row across the whole picture:
// each part is handed to it as a picture of its own, so that only the pixels painted are
// turned.
void paintWood(QPainter& p, const QImage& wood, const QRegion& region, QRect area, qreal dpr) {
    if (wood.format() != QImage::Format_RGB888) {
        p.drawImage(area, wood);
        return;
    }
    auto paintPart = [&](const QRect& r) {
        const QRect part = devicePart(r, wood.rect(), dpr);
        if (part.isEmpty()) return;
        QImage piece(wood.constScanLine(part.top()) + std::ptrdiff_t{part.left()} * 3, part.width(),
                     part.height(), wood.bytesPerLine(), QImage::Format_RGB888);
        piece.setDevicePixelRatio(dpr);
        p.drawImage(QRectF(QPointF(part.topLeft()) / dpr, QSizeF(part.size()) / dpr), piece);
    };
    // A region of many small parts (a window's first paint around its children) goes at once.
    const QRegion painted = region & area;
    if (painted.rectCount() > 8) {
        paintPart(painted.boundingRect());
        return;
    }
    for (const QRect& r : painted)
        paintPart(r);
}

}  // namespace

// The wood being drawn ahead, and for what.
struct Background::Ahead {
    QSize pictureSize;
    QSize visible;
    qreal dpr = 0;
    QRegion drawn;
    std::unique_ptr<art::DrawnAhead> drawing;
    // The wood of each part of `drawn`: its device pixels and its picture, null when it could
    // not be drawn.
    std::vector<std::pair<QRect, std::shared_future<QImage>>> pieces;
};

Background::Background(QColor color) : m_color(color) {}

// Out of line: the wood drawn ahead is complete here; it waits for its thread when it goes.
Background::~Background() = default;

bool Background::set(QColor color, const std::string& picture) {
    if (color == m_color && picture == m_picture) return false;
    if (picture != m_picture) m_ahead.reset();
    m_color = color;
    m_picture = picture;
    m_pixmap = QPixmap();
    m_wood = QImage();
    return true;
}

void Background::drawAhead(const QRegion& region, QSize size, qreal dpr, double scale) {
    if (m_picture != "wood" || m_ahead) return;
    auto ahead = std::make_unique<Ahead>();
    ahead->pictureSize = backgroundPictureSize(true, size, scale);
    ahead->visible = ahead->pictureSize.boundedTo(size);
    ahead->dpr = dpr;
    ahead->drawn = region & QRect(QPoint(0, 0), ahead->visible);
    if (ahead->drawn.isEmpty()) return;
    const QRect device(QPoint(0, 0), QSizeF(QSizeF(ahead->visible) * dpr).toSize());
    std::vector<std::function<QImage()>> jobs;
    std::vector<QByteArray> keys;
    std::vector<QRect> parts;
    for (const QRect& r : ahead->drawn) {
        const QRect part = devicePart(r, device, dpr);
        parts.push_back(part);
        jobs.emplace_back([picture = m_picture, size = ahead->pictureSize, part, dpr] {
            return art::picturePart(picture, size, part, dpr);
        });
        if (art::keptImages())
            keys.push_back("wood " + QByteArray::fromStdString(m_picture) + ' ' +
                           art::sizeKey(ahead->pictureSize, dpr) + " part " +
                           QByteArray::number(part.x()) + ',' + QByteArray::number(part.y()) + ' ' +
                           QByteArray::number(part.width()) + 'x' +
                           QByteArray::number(part.height()));
    }
    ahead->drawing = std::make_unique<art::DrawnAhead>(std::move(jobs), 1, std::move(keys));
    for (std::size_t k = 0; k < parts.size(); ++k)
        ahead->pieces.emplace_back(parts[k], ahead->drawing->take(k));
    m_ahead = std::move(ahead);
}

void Background::paint(QPainter& p, const QRegion& region, QSize size, qreal dpr, double scale) {
    p.fillRect(QRect(QPoint(0, 0), size), m_color);
    if (m_picture.empty()) return;
    const bool wood = m_picture == "wood";
    const QSize pictureSize = backgroundPictureSize(wood, size, scale);
    const QSize visible = pictureSize.boundedTo(size);
    const QRect area(QPoint(0, 0), visible);
    const bool same = m_pictureSize == pictureSize && m_visible == visible && m_dpr == dpr;
    m_pictureSize = pictureSize;
    m_visible = visible;
    m_dpr = dpr;
    if (!wood) {
        if (m_pixmap.isNull() || !same) m_pixmap = artPicture(m_picture, pictureSize, dpr);
        if (!m_pixmap.isNull())
            p.drawPixmap(area, m_pixmap);
        else
            p.fillRect(area, QColor(0xA8, 0x78, 0x48));  // plain oak
        return;
    }
    // Every pixel of the wood depends on its place alone: the parts come out as the whole.
    if (m_wood.isNull() || !same) {
        m_wood = QImage();
        m_woodDrawn = QRegion();
    }
    const QRect device(QPoint(0, 0), QSizeF(QSizeF(visible) * dpr).toSize());
    if (m_ahead) {
        if (m_wood.isNull() && m_ahead->pictureSize == pictureSize && m_ahead->visible == visible &&
            m_ahead->dpr == dpr) {
            bool whole = true;
            for (auto& [part, piece] : m_ahead->pieces)
                whole = whole && putWoodPiece(m_wood, piece.get(), part, device, dpr);
            if (whole) m_woodDrawn = m_ahead->drawn;
        }
        m_ahead.reset();
    }
    const QRegion missing = (region & area) - m_woodDrawn;
    drawWood(m_wood, missing, m_picture, pictureSize, device, dpr);
    if (m_wood.isNull()) {
        p.fillRect(area, QColor(0xA8, 0x78, 0x48));  // plain oak
        return;
    }
    m_woodDrawn += missing;
    paintWood(p, m_wood, region, area, dpr);
}

// ---- Bindings --------------------------------------------------------------------------

struct Bindings::Bound {
    Control* control = nullptr;
    QWidget* widget = nullptr;
    QAction* action = nullptr;
    Kind kind = Kind::Plain;
    bool raiseWhenMoved = false;
    Control shown;  // the control as the widget shows it
    bool fresh = true;
    std::string name;
    int fontPixels = 0;   // the font's pixel size at scale 1 (0: the widget keeps its font)
    bool nested = false;  // inside another bound widget (a frame): placed from its corner
    std::function<QString(const std::string&)> captionView;
};

Bindings::Bindings(WindowModel& model, std::function<void(const std::string&)> click)
    : m_model(model), m_click(std::move(click)) {}

Bindings::~Bindings() = default;

Control& Bindings::control(const std::string& name) const {
    Control* c = m_model.control(name);
    if (!c) throw std::logic_error("the window " + m_model.name() + " has no control " + name);
    return *c;
}

QWidget* Bindings::widget(const std::string& name) const {
    const Control* c = m_model.control(name);
    for (const Bound& b : m_bound)
        if (b.control == c && b.widget) return b.widget;
    return nullptr;
}

void Bindings::add(const std::string& name, QWidget* widget, Kind kind) {
    Bound b;
    b.control = &control(name);
    b.widget = widget;
    b.kind = kind;
    b.name = name;
    for (const Bound& other : m_bound)
        if (other.widget && other.widget == widget->parentWidget()) b.nested = true;
    if (kind == Kind::Label || kind == Kind::Button || kind == Kind::Group)
        b.fontPixels = widget->font().pixelSize();
    widget->setObjectName(QString::fromStdString(name));
    m_bound.push_back(std::move(b));
}

QLabel* Bindings::label(QWidget* parent, const std::string& name, const LabelStyle& style) {
    std::function<void()> onClick;
    if (style.clickable) onClick = [this, name] { m_click(name); };
    auto* l = new ClickLabel(parent, std::move(onClick));
    l->setFont(style.font);
    l->setAlignment(style.alignment);
    l->setWordWrap(style.wordWrap);
    l->setToolTip(style.toolTip);
    if (style.border || style.background) {
        // A black border whatever the colour of the text, which marks a row.
        QString sheet = QStringLiteral("QLabel {");
        if (style.border) sheet += QStringLiteral(" border: 1px solid black;");
        if (style.background)
            sheet += QStringLiteral(" background-color: %1;").arg(style.background->name());
        l->setStyleSheet(sheet + QStringLiteral(" }"));
    } else {
        l->setAttribute(Qt::WA_TranslucentBackground);
    }
    add(name, l, Kind::Label);
    return l;
}

QPushButton* Bindings::button(QWidget* parent, const std::string& name, const QFont& font) {
    auto* b = new QPushButton(parent);
    b->setFont(font);
    QObject::connect(b, &QPushButton::clicked, b, [this, name] { m_click(name); });
    add(name, b, Kind::Button);
    return b;
}

PictureBox* Bindings::picture(QWidget* parent, const std::string& name, bool clickable) {
    std::function<void()> onClick;
    if (clickable) onClick = [this, name] { m_click(name); };
    auto* p = new PictureBox(parent, std::move(onClick));
    add(name, p, Kind::Picture);
    return p;
}

ShapeBox* Bindings::shape(QWidget* parent, const std::string& name, ShapeStyle style) {
    auto* s = new ShapeBox(parent, style);
    add(name, s, Kind::Plain);
    return s;
}

BoxView* Bindings::box(QWidget* parent, const std::string& name, bool sunken) {
    auto* b = new BoxView(parent, sunken);
    add(name, b, Kind::Plain);
    return b;
}

QGroupBox* Bindings::group(QWidget* parent, const std::string& name, const QFont& font) {
    auto* g = new QGroupBox(parent);
    g->setFont(font);
    g->setAutoFillBackground(true);
    add(name, g, Kind::Group);
    return g;
}

void Bindings::bind(const std::string& name, QWidget* widget) {
    add(name, widget, Kind::Plain);
}

void Bindings::bind(const std::string& name, QAction* action) {
    Bound b;
    b.control = &control(name);
    b.action = action;
    b.kind = Kind::Action;
    action->setObjectName(QString::fromStdString(name));
    m_bound.push_back(std::move(b));
}

void Bindings::raiseWhenMoved(const std::string& name) {
    const Control* c = &control(name);
    for (Bound& b : m_bound)
        if (b.control == c) b.raiseWhenMoved = true;
}

void Bindings::setCaptionView(const std::string& name,
                              const std::function<QString(const std::string&)>& view) {
    const Control* c = &control(name);
    for (Bound& b : m_bound)
        if (b.control == c) {
            b.captionView = view;
            b.fresh = true;
        }
}

void Bindings::invalidate() {
    for (Bound& b : m_bound)
        b.fresh = true;
}

std::unique_ptr<art::PicturesAhead> Bindings::picturesAhead(qreal dpr) const {
    std::vector<art::PictureRequest> requests;
    for (const Bound& b : m_bound) {
        const Control& c = *b.control;
        if (b.kind != Kind::Picture || !c.visible || c.picture.empty()) continue;
        requests.push_back({c.picture, place(c.left, c.top, c.width, c.height).size(), dpr});
    }
    return std::make_unique<art::PicturesAhead>(requests);
}

std::unique_ptr<art::DrawnAhead> Bindings::textsAhead(qreal dpr) const {
    std::vector<TextRequest> requests;
    std::vector<ClickLabel*> labels;
    // An image is laid over the window at whole device pixels only.
    if (dpr != std::floor(dpr)) return nullptr;
    for (const Bound& b : m_bound) {
        if (b.kind != Kind::Label || !b.control->visible) continue;
        auto* label = static_cast<ClickLabel*>(b.widget);
        if (std::optional<TextRequest> request = label->textRequest()) {
            requests.push_back(std::move(*request));
            labels.push_back(label);
        }
    }
    auto ahead = drawTextsAhead(requests);
    for (std::size_t k = 0; k < labels.size(); ++k)
        labels[k]->setTextAhead(requests[k], ahead->take(k));
    return ahead;
}

void Bindings::fitLabels() {
    m_fitLabelsLater = false;
    for (const Bound& b : m_bound)
        if (auto* label = b.kind == Kind::Label ? dynamic_cast<ClickLabel*>(b.widget) : nullptr)
            label->fitToText();
}

void Bindings::setScale(double scale, QPoint origin) {
    if (scale == m_scale && origin == m_origin) return;
    m_scale = scale;
    m_origin = origin;
    for (Bound& b : m_bound) {
        if (!b.widget) continue;
        b.fresh = true;  // everything is laid out again
        if (b.fontPixels > 0) {
            QFont f = b.widget->font();
            f.setPixelSize(std::max(1, static_cast<int>(std::lround(b.fontPixels * scale))));
            b.widget->setFont(f);
        }
    }
    refresh();
}

QRect Bindings::place(int left, int top, int width, int height) const {
    if (m_scale == 1.0 && m_origin.isNull())
        return controlRect(placedControl(left, top, width, height));
    const auto at = [this](int twips) {
        return static_cast<int>(std::lround(twips * m_scale / kTwipsPerPixel));
    };
    // The edges are placed, not the sizes, so that neighbours stay edge to edge.
    const int x = at(left), y = at(top);
    return QRect(m_origin.x() + x, m_origin.y() + y, at(left + width) - x, at(top + height) - y);
}

QRegion Bindings::refresh() {
    QRegion moved;
    for (Bound& b : m_bound)
        if (render(b, moved) && b.raiseWhenMoved) m_movableChanged = true;
    for (auto& watch : m_watches)
        watch();
    return moved;
}

QRegion Bindings::refresh(const Control& control) {
    QRegion moved;
    for (Bound& b : m_bound)
        if (b.control == &control && render(b, moved) && b.raiseWhenMoved) m_movableChanged = true;
    return moved;
}

bool Bindings::render(Bound& b, QRegion& moved) {
    const Control& c = *b.control;
    // Most controls are as they were shown: one comparison, and nothing is touched.
    if (!b.fresh && c == b.shown) return false;
    bool touched = true;
    if (b.kind == Kind::Action)
        showAction(b);
    else
        touched = showWidget(b, moved);
    b.shown = c;
    b.fresh = false;
    return touched;
}

void Bindings::showAction(const Bound& b) {
    const Control& c = *b.control;
    const Control& shown = b.shown;
    if ((b.fresh || c.caption != shown.caption) && c.caption != "-")
        b.action->setText(QString::fromStdString(c.caption));
    if (b.fresh || c.enabled != shown.enabled) b.action->setEnabled(c.enabled);
    if (b.fresh || c.visible != shown.visible) b.action->setVisible(c.visible);
}

bool Bindings::showWidget(const Bound& b, QRegion& moved) {
    const Control& c = *b.control;
    const Control& shown = b.shown;
    QWidget* w = b.widget;
    const bool captionChanged = b.fresh || c.caption != shown.caption;
    if (captionChanged) {
        const QString text =
            b.captionView ? b.captionView(c.caption) : QString::fromStdString(c.caption);
        if (b.kind == Kind::Label)
            static_cast<QLabel*>(w)->setText(text);
        else if (b.kind == Kind::Button)
            static_cast<QPushButton*>(w)->setText(text);
        else if (b.kind == Kind::Group)
            static_cast<QGroupBox*>(w)->setTitle(text);
    }
    if (b.kind == Kind::Label && (b.fresh || c.color != shown.color)) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::WindowText, colorOf(c.color));
        w->setPalette(palette);
    }
    if (b.kind == Kind::Picture && (b.fresh || c.picture != shown.picture))
        static_cast<PictureBox*>(w)->setPicture(c.picture);
    if (b.fresh || c.enabled != shown.enabled) w->setEnabled(c.enabled);
    const bool placeChanged = b.fresh || c.left != shown.left || c.top != shown.top ||
                              c.width != shown.width || c.height != shown.height;
    // A label's size follows its text too.
    // A flying card's move the mover may show itself, leaving the widget where it is.
    const bool flies = !b.fresh && placeChanged && b.raiseWhenMoved && w->isVisible();
    const bool shownByMover = flies && m_mover && m_mover(*w, c, placeOf(b));
    if (!shownByMover && (placeChanged || (b.kind == Kind::Label && captionChanged))) {
        const QRect before = w->geometry();
        place(b);
        if (!b.fresh && placeChanged && w->isVisible()) {
            if (b.raiseWhenMoved) w->raise();
            // A step of a flying card overlaps its last place: one rectangle over both
            // paints and reaches the screen as one piece, not as the several pieces of two
            // overlapping rectangles. A jump far away repaints only its two places.
            const QRect after = w->geometry();
            if (before.intersects(after)) {
                moved += before.united(after);
            } else {
                moved += before;
                moved += after;
            }
        }
    }
    if (b.fresh || c.visible != shown.visible) w->setVisible(c.visible);
    if (m_spoken && (captionChanged || c.picture != shown.picture)) {
        const auto [name, description] = m_spoken(b.name);
        // Each change is announced to the accessibility layer, which looks the widget up: a
        // name that stays as it was (the icon's next frame) is not set again.
        const QString spokenName = QString::fromStdString(name);
        const QString spokenDescription = QString::fromStdString(description);
        if (spokenName != w->accessibleName()) w->setAccessibleName(spokenName);
        if (spokenDescription != w->accessibleDescription())
            w->setAccessibleDescription(spokenDescription);
    }
    // A move the mover showed, and nothing else, leaves the widget as it was.
    const bool onlyMoved = c.visible == shown.visible && c.enabled == shown.enabled &&
                           c.caption == shown.caption && c.picture == shown.picture &&
                           c.color == shown.color;
    return !(shownByMover && onlyMoved);
}

QRect Bindings::placeOf(const Bound& b) const {
    const Control& c = *b.control;
    QRect r = place(c.left, c.top, c.width, c.height);
    if (b.nested) r.translate(-m_origin);
    return r;
}

void Bindings::place(const Bound& b) const {
    QRect r = placeOf(b);
    auto* label = b.kind == Kind::Label ? static_cast<QLabel*>(b.widget) : nullptr;
    if (label && b.control->width == 0) {
        label->move(r.topLeft());
        auto* fitted = m_fitLabelsLater ? dynamic_cast<ClickLabel*>(label) : nullptr;
        if (fitted)
            fitted->fitLater();
        else
            label->adjustSize();
        return;
    }
    // A wrapped text that needs more lines than its box grows downwards rather than lose its
    // last line.
    if (label && label->wordWrap())
        r.setHeight(std::max(r.height(), label->heightForWidth(r.width())));
    b.widget->setGeometry(r);
}

// ---- The dialog ------------------------------------------------------------------------

ModelDialog::ModelDialog(WindowModel& model, QWidget* parent, const WindowStyle& style)
    : QDialog(parent), m_model(model), m_bindings(model, [this](const std::string& name) {
          if (m_model.isOpen()) forward([this, name] { m_model.click(name); });
      }) {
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
    setFixedSize(twipsToPixels(style.widthTwips), twipsToPixels(style.heightTwips));
    setModal(true);
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(false);
    // A window without a title bar shows no icon.
    if (style.titleBar) setWindowIcon(art::windowIcon());
}

ModelDialog::~ModelDialog() = default;

void ModelDialog::drawPicturesAhead() {
    m_picturesAhead = m_bindings.picturesAhead(devicePixelRatioF());
    m_textsAhead = m_bindings.textsAhead(devicePixelRatioF());
    // The window's own first paint leaves out its opaque children (the splash's frame).
    QRegion seen(rect());
    for (QObject* child : children())
        if (auto* w = qobject_cast<QWidget*>(child);
            w && !w->isWindow() && !w->isHidden() && w->autoFillBackground())
            seen -= w->geometry();
    m_background.drawAhead(seen, size(), devicePixelRatioF());
}

void ModelDialog::fitLabelsOnScreen() {
    m_bindings.fitLabelsLater();
}

bool ModelDialog::eventFilter(QObject* watched, QEvent* event) {
    // The window's first paint follows its first expose: the labels get their sizes just
    // before it, as late as can be, so that their texts are measured meanwhile.
    if (m_bindings.fitsLabelsLater() && watched == windowHandle() &&
        event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        m_bindings.fitLabels();
    }
    return QDialog::eventFilter(watched, event);
}

void ModelDialog::setSpoken(
    std::function<std::pair<std::string, std::string>(const std::string&)> spoken) {
    m_bindings.setSpoken(std::move(spoken));
    m_bindings.invalidate();
    m_bindings.refresh();
}

void ModelDialog::refresh() {
    m_bindings.refresh();
    finishIfClosed();
}

void ModelDialog::forward(const std::function<void()>& fn) {
    fn();
    if (m_afterStep)
        m_afterStep();
    else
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
    QDialog::done(QDialog::Accepted);
}

void ModelDialog::bindBackground(std::function<QColor()> color,
                                 std::function<std::string()> picture) {
    m_bindings.watch([color = std::move(color),
                      picture = std::move(picture)] { return std::make_pair(color(), picture()); },
                     [this](const std::pair<QColor, std::string>& look) {
                         if (m_background.set(look.first, look.second)) update();
                         // On the oak the light texts get a dark edge.
                         for (ClickLabel* label : findChildren<ClickLabel*>())
                             label->setOutline(look.second == "wood");
                     });
}

void ModelDialog::bindCursor(std::function<std::string()> frame) {
    m_bindings.watch(std::move(frame),
                     [this](const std::string& name) { setCursor(art::cursor(name)); });
}

void ModelDialog::reject() {
    // Escape does what the close box does; a window without one stays.
    if (m_model.isOpen() && m_model.hasCloseBox()) forward([this] { m_model.closeBox(); });
    if (!m_model.isOpen()) QDialog::reject();
}

void ModelDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_bindings.fitsLabelsLater() && windowHandle()) windowHandle()->installEventFilter(this);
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
    forward([this] {
        if (m_model.isOpen() && m_model.hasCloseBox()) m_model.closeBox();
    });
    if (m_model.isOpen())
        event->ignore();
    else
        event->accept();
}

void ModelDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ModelDialog::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    m_background.paint(p, event->region(), size(), devicePixelRatioF());
}

// ---- The dialog's factories ------------------------------------------------------------

QLabel* ModelDialog::label(const std::string& name, const LabelStyle& style, QWidget* parent) {
    return m_bindings.label(parent ? parent : this, name, style);
}

QPushButton* ModelDialog::button(const std::string& name, const QFont& font, QWidget* parent) {
    return m_bindings.button(parent ? parent : this, name, font);
}

PictureBox* ModelDialog::picture(const std::string& name, bool clickable, QWidget* parent) {
    return m_bindings.picture(parent ? parent : this, name, clickable);
}

ShapeBox* ModelDialog::shape(const std::string& name, ShapeStyle style, QWidget* parent) {
    return m_bindings.shape(parent ? parent : this, name, style);
}

BoxView* ModelDialog::box(const std::string& name, QWidget* parent) {
    return m_bindings.box(parent ? parent : this, name);
}

}  // namespace trimba
