// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/text_ahead.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>
#include <functional>
#include <optional>

namespace trimba {

namespace {

// True when text in that font, drawn on an opaque image, is antialiased in grey: black on
// white gives no pixel whose red, green and blue differ.
bool greyAntialiasing(const QFont& font) {
    QImage probe(32, 32, QImage::Format_RGB32);
    probe.fill(Qt::white);
    {
        QPainter p(&probe);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(probe.rect(), Qt::AlignCenter, QStringLiteral("Жw"));
    }
    for (int y = 0; y < probe.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
        for (int x = 0; x < probe.width(); ++x)
            if (qRed(row[x]) != qGreen(row[x]) || qGreen(row[x]) != qBlue(row[x])) return false;
    }
    return true;
}

// The size a label of one line of plain text without frame, margin or indent gives itself:
// the bounding box of its text, laid out as the label lays it out to find its size hint.
QSize fittedSize(const TextRequest& r) {
    const int alignment = r.flags &
                          static_cast<int>(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask) &
                          ~static_cast<int>(Qt::AlignHCenter | Qt::AlignVCenter);
    return QFontMetrics(r.font)
        .boundingRect(QRect(0, 0, 2000, 2000), alignment | Qt::TextExpandTabs, r.text)
        .size();
}

// The text alone on a transparent image of its place's size.
QImage textImage(const TextRequest& r) {
    const QSize size = r.fitted ? fittedSize(r) : r.size;
    const QSize device(static_cast<int>(std::lround(size.width() * r.dpr)),
                       static_cast<int>(std::lround(size.height() * r.dpr)));
    if (device.isEmpty()) return {};
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(r.dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(r.font);
    p.setPen(r.ink);
    p.drawText(QRect(QPoint(0, 0), size), r.flags, r.text);
    return image;
}

constexpr char kTextKey[] = "text ";

// All that goes into a text's image, for keeping it (see art::KeptImages).
QByteArray keyOf(const TextRequest& r) {
    return kTextKey + r.text.toUtf8() + '\n' + r.font.toString().toUtf8() + '\n' +
           r.font.families().join(QLatin1Char(',')).toUtf8() + '\n' +
           r.ink.name(QColor::HexArgb).toLatin1() + ' ' + QByteArray::number(r.flags) +
           (r.fitted ? " fitted " : " ") + art::sizeKey(r.size, r.dpr);
}

}  // namespace

bool isTextKey(const QByteArray& key) {
    return key.startsWith(kTextKey);
}

std::unique_ptr<art::DrawnAhead> drawTextsAhead(const std::vector<TextRequest>& requests) {
    // One thread: the jobs run in turn, and the first finds out how text is antialiased for
    // all of them.
    auto grey = std::make_shared<std::optional<bool>>();
    std::vector<std::function<QImage()>> jobs;
    std::vector<QByteArray> keys;
    jobs.reserve(requests.size());
    keys.reserve(requests.size());
    for (const TextRequest& request : requests) {
        jobs.emplace_back([request, grey] {
            if (!*grey) *grey = greyAntialiasing(request.font);
            return **grey ? textImage(request) : QImage();
        });
        if (art::keptImages()) keys.push_back(keyOf(request));
    }
    return std::make_unique<art::DrawnAhead>(std::move(jobs), 1, std::move(keys));
}

}  // namespace trimba
