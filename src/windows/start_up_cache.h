// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game's start drew and found, kept in the user's cache folder for the next start.

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "windows/art/drawn_ahead.h"

namespace trimba {

// What the program runs with, of what its pictures and texts are drawn with: the libraries
// mapped into it, each once, and the variables of the environment that choose fonts, scaling,
// the window system and the folders of the user's configuration. Taken before the QApplication
// is made (the window system's libraries are loaded later), on the thread that makes it.
struct RunningWith {
    std::vector<QByteArray> libraries;
    std::vector<QByteArray> environment;
    static RunningWith now();
};

namespace detail {
// The sum the file ends with, of all before it (eight bytes, in the machine's order).
quint64 startUpCacheChecksum(QByteArrayView data);
}  // namespace detail

// The images the start draws ahead for its first window, the splash (its pictures and the
// images of its labels' texts), and the answers to which of the fonts the windows name are
// installed. Kept, they let the next start show its splash without reading the system's font
// configuration or loading a font: that is most of what the start does before the splash's
// first paint that an empty window does not.
//
// They are used only while all they were drawn with is as it was: the program and every
// library it runs with, the files and folders of the font configuration and the font folders
// (by their times of change, as the font configuration checks its own cache), the variables of
// the environment that choose fonts, scaling and the window system, and the screen (its pixel
// ratio and dots per inch, the desktop's font, the X resources of font rendering). Anything
// else gives a start that draws everything, as one without the file does, and keeps its own.
// A damaged or foreign file is read as no file.
class StartUpCache final : public art::KeptImages {
  public:
    // Reads the file at `path`; an empty path reads and keeps nothing. Made before the
    // QApplication, it says whether the font configuration will be needed. Safe to make on
    // another thread than the one that took `with`.
    explicit StartUpCache(QString path, const RunningWith& with = RunningWith::now());
    ~StartUpCache() override;
    StartUpCache(const StartUpCache&) = delete;
    StartUpCache& operator=(const StartUpCache&) = delete;

    // The file of the current user: "start-up" in the program's cache folder; none before the
    // program has its name.
    static QString userFile();

    // True when the file holds what this start can use, as far as can be told before the
    // display is opened.
    bool usable() const { return m_usable; }
    // True when, besides, the splash's texts are kept: the splash can be shown without the
    // font configuration. After screenReady(), false too when the screen is another.
    bool showsSplash() const;
    // Once the font configuration has been read for a start that draws (on any thread, before
    // the drawing): the stamps of its files are taken then, as they were for the drawing.
    void fontsRead();
    // Once the QApplication is made: images drawn for another screen are not used.
    void screenReady();

    // Whether a font of `family` is installed: the answer kept, or else fontconfig's.
    bool installed(const QString& family);

    // art::KeptImages
    std::optional<QImage> find(const QByteArray& key) override;
    void drawn(const QByteArray& key, const QImage& image) override;

    // The start is over: when it drew or asked what the file lacked, the file is written
    // anew, with what this start used. Nothing is kept from then on.
    void keep();

  private:
    // What the file says: its stamps, its answers and its images.
    bool read();
    QByteArray screenStamp() const;

    QString m_path;
    QByteArray m_program;  // the program, its libraries and the environment, as now
    bool m_usable = false;
    bool m_screenChecked = false;
    QByteArray m_screen;  // the screen's stamp the file holds
    bool m_textsKept = false;
    std::vector<std::pair<QByteArray, QByteArray>> m_fontStamps;  // paths and their stamps
    std::mutex m_mutex;
    std::map<QString, bool> m_answers;    // asked or kept
    std::map<QByteArray, QImage> m_kept;  // the file's images, while the screen may use them
    std::vector<std::pair<QByteArray, QImage>> m_used;  // found or drawn in this start
    bool m_new = false;                                 // something the file lacked
    bool m_over = false;
};

}  // namespace trimba
