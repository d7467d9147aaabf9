// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/fonts.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <cmath>
#include <cstring>

namespace trimba {

bool fontInstalled(const QString& family) {
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    const bool found = fonts && fonts->nfont > 0;
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

namespace {

// The families the windows name, each with the metric-compatible family put in for it where it
// is missing, and the family the windows ask Qt for: the named one where it is installed, else
// the one put in for it. Asked for a family it lacks, Qt first has fontconfig rank every
// installed font for a stand-in, for each script of the text, before it tries the family put
// in for it; that was half the time of loading a window's fonts.
struct NamedFamily {
    const char* named;
    const char* standIn;
    QString asked;
};
NamedFamily g_families[] = {
    {"Times New Roman", "Liberation Serif", {}},
    {"Arial", "Liberation Sans", {}},
    {"MS Sans Serif", "Liberation Sans", {}},
};

QString askedFamily(const char* family) {
    for (const NamedFamily& f : g_families)
        if (std::strcmp(f.named, family) == 0 && !f.asked.isEmpty()) return f.asked;
    return QString::fromUtf8(family);
}

}  // namespace

QStringList firstInstalledFamily(const QStringList& families) {
    for (const QString& family : families)
        if (fontInstalled(family)) return {family};
    return families;
}

void installFonts(const std::function<bool(const QString&)>& installed) {
    for (NamedFamily& f : g_families) {
        const QString named = QString::fromUtf8(f.named), standIn = QString::fromUtf8(f.standIn);
        QFont::insertSubstitution(named, standIn);
        f.asked = installed(named) || !installed(standIn) ? named : standIn;
    }
    // The table's own sans face rather than the desktop's: one font family fewer in memory.
    QFont font = QApplication::font();
    font.setFamilies({askedFamily("MS Sans Serif")});
    font.setStyleHint(QFont::SansSerif, kPlainText);
    QApplication::setFont(font);
}

QFont windowFont(const char* family, double points, bool bold, bool underline) {
    QFont f(askedFamily(family));
    f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    f.setUnderline(underline);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | kPlainText));
    return f;
}

}  // namespace trimba
