// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/start_up_cache.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "windows/fonts.h"
#include "windows/text_ahead.h"

namespace trimba {

namespace {

// keep() writes the magic and the format first, and read() refuses a file unless both match. A
// change to the order or types of the fields needs a new kFormat, or old and new layouts are told
// apart by the program stamp alone.
constexpr quint32 kMagic = 0x54524D53;  // "TRMS"
constexpr quint32 kFormat = 1;
// Far more than the splash's pictures and texts take (a few hundred kB at the usual ratios).
constexpr qint64 kLargestFile = qint64{64} * 1024 * 1024;
// Bounds the sides that readImage() takes from the file, before it computes with them or allocates
// an image.
constexpr int kLargestSide = 16384;

// A file or folder as it is now: its time of change, its size and its inode, or "missing".
QByteArray statStamp(const QByteArray& path) {
    struct stat st {};
    // "missing" is a stamp like the others: a path that does not exist yet is recorded too, and
    // its later creation changes the stamp.
    if (::stat(path.constData(), &st) != 0) return "missing";
    // Nanoseconds and inode tell apart a file replaced within the same second by one of the same
    // size.
    return QByteArray::number(static_cast<qint64>(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(static_cast<qint64>(st.st_mtim.tv_nsec)) + ' ' +
           QByteArray::number(static_cast<qint64>(st.st_size)) + ' ' +
           QByteArray::number(static_cast<quint64>(st.st_ino));
}

// The program, its libraries and its environment, as they are now.
QByteArray programStamp(const RunningWith& with) {
    // The set sorts the lines and drops repeats, so the order in which libraries were mapped or
    // variables set does not change the stamp.
    std::set<QByteArray> lines;
    char exe[4096];
    // readlink() writes no terminating zero, so the path is built from the returned length; on
    // failure that is -1 and the program's line is left out.
    const ssize_t length = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (length > 0) {
        const QByteArray path(exe, static_cast<int>(length));
        lines.insert("program " + path + ' ' + statStamp(path));
    }
    for (const QByteArray& path : with.libraries)
        lines.insert("library " + path + ' ' + statStamp(path));
    for (const QByteArray& variable : with.environment)
        lines.insert("environment " + variable);
    QByteArray stamp;
    for (const QByteArray& line : lines)
        stamp += line + '\n';
    return stamp;
}

// The files and folders of the font configuration and the font folders, as fontconfig has read
// them (reading them now where nothing has), with the places where the user's own
// configuration would be made.
std::set<QByteArray> fontConfigurationPaths() {
    std::set<QByteArray> paths;
    FcConfig* config = FcConfigGetCurrent();
    std::set<QByteArray> files;
    // The strings belong to the list and go with FcStrListDone(), so each is copied first.
    const auto add = [](std::set<QByteArray>& to, FcStrList* list) {
        if (!list) return;
        while (FcChar8* path = FcStrListNext(list))
            to.insert(QByteArray(reinterpret_cast<const char*>(path)));
        FcStrListDone(list);
    };
    add(files, FcConfigGetConfigFiles(config));
    // Each file's folder is everything before its last slash: "/etc/fonts/fonts.conf" gives
    // "/etc/fonts". For "/fonts.conf" the slash is at 0, and the minimum of 1 keeps "/" instead of
    // an empty path.
    for (const QByteArray& file : files) {
        paths.insert(file);
        // A file added beside it.
        paths.insert(file.left(std::max(file.lastIndexOf('/'), qsizetype{1})));
    }
    add(paths, FcConfigGetConfigDirs(config));
    add(paths, FcConfigGetFontDirs(config));
    add(paths, FcConfigGetCacheDirs(config));
    const QByteArray home = qgetenv("HOME");
    QByteArray userConfig = qgetenv("XDG_CONFIG_HOME");
    if (userConfig.isEmpty() && !home.isEmpty()) userConfig = home + "/.config";
    // These are added whether they exist or not, so that a configuration the user makes later is
    // noticed through its stamp.
    if (!userConfig.isEmpty())
        for (const char* leaf : {"/fontconfig", "/fontconfig/fonts.conf", "/fontconfig/conf.d"})
            paths.insert(userConfig + leaf);
    if (!home.isEmpty())
        for (const char* leaf : {"/.fonts.conf", "/.fonts.conf.d"})
            paths.insert(home + leaf);
    return paths;
}

// Those paths, each with its stamp.
std::vector<std::pair<QByteArray, QByteArray>> fontStamps() {
    std::vector<std::pair<QByteArray, QByteArray>> stamps;
    for (const QByteArray& path : fontConfigurationPaths())
        stamps.emplace_back(path, statStamp(path));
    return stamps;
}

// The X resources of font rendering (Xft.dpi, Xft.antialias, Xft.hinting ...) of the display's
// first screen, through Qt's connection to it; nothing for another window system.
QByteArray fontResources() {
    // The interface is null when there is no application object yet or its platform is not X11;
    // the result is then empty.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return {};
    const xcb_screen_iterator_t root = xcb_setup_roots_iterator(xcb_get_setup(connection));
    if (!root.rem) return {};
    // Waits for the display's answer. The length counts units of four bytes, so at most 65536 * 4
    // = 262144 bytes are read. The reply is the caller's to release with free().
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root.data->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING,
                         0, 1 << 16),
        nullptr);
    QByteArray resources;
    if (reply)
        resources = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
    std::free(reply);
    // Only the font lines are kept, and sorted: a change to another program's resources, or a new
    // order of the same ones, must not throw the kept pictures away.
    QList<QByteArray> lines;
    for (const QByteArray& line : resources.split('\n'))
        if (line.startsWith("Xft.")) lines.append(line);
    std::sort(lines.begin(), lines.end());
    return lines.join('\n');
}

// Where an image's pixels can be taken as they are: a format without a colour table.
bool plainFormat(qint32 format) {
    // The formats below RGB32 are the invalid one and those with a colour table. The upper bound
    // matters as well, since readImage() casts a number from the file to the enumeration.
    return format >= QImage::Format_RGB32 && format < QImage::NImageFormats;
}

void writeImage(QDataStream& out, const QByteArray& key, const QImage& image) {
    // The pixels go out with the padding of their lines, and fromRawData() spares a copy because
    // the image outlives the statement. A null image becomes sides of 0 and no bytes, which
    // readImage() turns back into a null image.
    out << key << qint32(image.width()) << qint32(image.height()) << qint32(image.format())
        << image.devicePixelRatio()
        << QByteArray::fromRawData(reinterpret_cast<const char*>(image.constBits()),
                                   image.isNull() ? 0 : image.sizeInBytes());
}

// An image as writeImage() wrote it; nothing when what was read cannot be one.
std::optional<QImage> readImage(QDataStream& in, QByteArray& key) {
    qint32 width = 0, height = 0, format = 0;
    double dpr = 0;
    QByteArray bits;
    in >> key >> width >> height >> format >> dpr >> bits;
    if (in.status() != QDataStream::Ok) return std::nullopt;
    // A null image is a valid entry and differs from std::nullopt, which makes read() refuse the
    // whole file.
    if (width == 0 && height == 0 && bits.isEmpty()) return QImage();
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide ||
        !plainFormat(format) || !std::isfinite(dpr) || dpr <= 0 || dpr > 64)
        return std::nullopt;
    const auto imageFormat = static_cast<QImage::Format>(format);
    const qint64 depth = QImage::toPixelFormat(imageFormat).bitsPerPixel();
    // Lines are padded to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) >> 5 is 3
    // words, so 12 bytes. The 64-bit depth keeps the product from overflowing.
    const qint64 bytesPerLine = ((width * depth + 31) >> 5) << 2;
    if (depth == 0 || bytesPerLine * height != bits.size()) return std::nullopt;
    QImage image(width, height, imageFormat);
    // The image is null when its memory could not be had. The size is compared with the image's
    // own as well, since the copy below relies on both being equal.
    if (image.isNull() || image.sizeInBytes() != bits.size()) return std::nullopt;
    std::memcpy(image.bits(), bits.constData(), static_cast<std::size_t>(bits.size()));
    image.setDevicePixelRatio(dpr);
    return image;
}

}  // namespace

RunningWith RunningWith::now() {
    RunningWith with;
    // Each library is mapped several times over (its code, its data ...), one after another.
    if (std::FILE* maps = std::fopen("/proc/self/maps", "r")) {
        char* line = nullptr;
        std::size_t size = 0;
        while (::getline(&line, &size, maps) > 0) {
            // The path is the last field of a line and the first to contain a slash; mappings
            // without a file have none and are skipped. trimmed() removes the line's end.
            const char* slash = std::strchr(line, '/');
            if (!slash) continue;
            const QByteArray path = QByteArray(slash).trimmed();
            if (path.contains(".so") && (with.libraries.empty() || with.libraries.back() != path))
                with.libraries.push_back(path);
        }
        std::free(line);
        std::fclose(maps);
    }
    static const char* const named[] = {"HOME",
                                        "XDG_CONFIG_HOME",
                                        "XDG_CONFIG_DIRS",
                                        "XDG_DATA_HOME",
                                        "XDG_DATA_DIRS",
                                        "XDG_CURRENT_DESKTOP",
                                        "XDG_SESSION_TYPE",
                                        "DESKTOP_SESSION",
                                        "KDE_FULL_SESSION",
                                        "WAYLAND_DISPLAY",
                                        "LANG",
                                        "LC_ALL",
                                        "LC_CTYPE",
                                        "FC_LANG",
                                        "FREETYPE_PROPERTIES"};
    // Only chosen variables are taken, each whole as "NAME=value". With the full environment, a
    // variable that differs from session to session would make the file useless at each start.
    for (char** e = environ; e && *e; ++e) {
        const QByteArray variable(*e);
        const QByteArray name = variable.left(variable.indexOf('='));
        if (name.startsWith("QT_") || name.startsWith("FONTCONFIG_") ||
            std::any_of(std::begin(named), std::end(named),
                        [&](const char* n) { return name == n; }))
            with.environment.push_back(variable);
    }
    return with;
}

namespace detail {

quint64 startUpCacheChecksum(QByteArrayView data) {
    // Eight bytes at a time, each step turned and multiplied so that every bit of a word
    // reaches every bit of the sum, and a last mix (the finaliser of MurmurHash3).
    constexpr quint64 kPrime = 0x9E3779B97F4A7C15;
    // The size is part of the start value, so data that differ only in the number of zero bytes at
    // the end start from different sums.
    quint64 sum = 0xCBF29CE484222325 ^ static_cast<quint64>(data.size());
    const auto step = [&](quint64 word) { sum = std::rotl((sum ^ word) * kPrime, 29); };
    // Whole words first, then the rest byte by byte: 20 bytes give words at 0 and 8, and four
    // single steps for bytes 16 to 19. memcpy() allows any alignment and takes the machine's byte
    // order.
    qsizetype k = 0;
    for (; k + 8 <= data.size(); k += 8) {
        quint64 word = 0;
        std::memcpy(&word, data.data() + k, sizeof word);
        step(word);
    }
    for (; k < data.size(); ++k)
        step(static_cast<uchar>(data[k]));
    sum ^= sum >> 33;
    sum *= 0xFF51AFD7ED558CCD;
    sum ^= sum >> 33;
    sum *= 0xC4CEB9FE1A85EC53;
    sum ^= sum >> 33;
    return sum;
}

}  // namespace detail

StartUpCache::StartUpCache(QString path, const RunningWith& with) : m_path(std::move(path)) {
    if (m_path.isEmpty()) return;
    // Must come before read(), which compares it with the file's stamp; keep() writes it later. An
    // empty path has returned already, and the cache then reads and writes nothing.
    m_program = programStamp(with);
    m_usable = read();
    // read() fills the members as it goes and may fail halfway, so whatever it had taken in is
    // dropped here.
    if (!m_usable) {
        m_kept.clear();
        m_answers.clear();
        m_fontStamps.clear();
        m_textsKept = false;
    }
}

StartUpCache::~StartUpCache() = default;

void StartUpCache::fontsRead() {
    // The files are looked at before the lock is taken, so that other threads need not wait for
    // the disk. keep() writes these stamps, so they should be taken when the fonts are read: a
    // later change then shows at the next start.
    auto stamps = fontStamps();
    std::lock_guard lock(m_mutex);
    m_fontStamps = std::move(stamps);
}

QString StartUpCache::userFile() {
    // The program's own folder only: without a name, the location is the whole cache folder.
    if (QCoreApplication::applicationName().isEmpty()) return {};
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/start-up");
}

// Takes in what keep() wrote, field by field in the same order. One failed check refuses the file,
// and the constructor then clears what was read.
bool StartUpCache::read() {
    // Nothing but a plain file: a pipe or a device there would hold the start or never end.
    if (!QFileInfo(m_path).isFile()) return false;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // One byte more than allowed is asked for, so that a file over the limit shows by its size
    // without being read whole.
    const QByteArray content = file.read(kLargestFile + 1);
    if (content.size() < 8 || content.size() > kLargestFile) return false;
    // The payload is a view into content, which must outlive it; the last eight bytes are the
    // checksum.
    const QByteArray payload = QByteArray::fromRawData(content.constData(), content.size() - 8);
    quint64 sum = 0;
    std::memcpy(&sum, content.constData() + payload.size(), sizeof sum);
    if (sum != detail::startUpCacheChecksum(payload)) return false;
    QDataStream in(payload);
    // keep() sets the same stream version. The two must change together, or the fields would be
    // encoded differently from how they are read.
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0, format = 0;
    QByteArray program;
    in >> magic >> format >> program;
    if (in.status() != QDataStream::Ok || magic != kMagic || format != kFormat ||
        program != m_program)
        return false;
    quint32 count = 0;
    in >> count;
    for (quint32 k = 0; k < count; ++k) {
        QByteArray path, stamp;
        in >> path >> stamp;
        // One changed, vanished or new font path is enough to refuse the file, since its pictures
        // and answers may rest on other fonts. The status check also ends the loop early if the
        // count is too large.
        if (in.status() != QDataStream::Ok || statStamp(path) != stamp) return false;
        m_fontStamps.emplace_back(std::move(path), std::move(stamp));
    }
    in >> m_textsKept >> m_screen >> count;
    for (quint32 k = 0; k < count && in.status() == QDataStream::Ok; ++k) {
        QString family;
        bool installed = false;
        in >> family >> installed;
        m_answers[family] = installed;
    }
    in >> count;
    for (quint32 k = 0; k < count && in.status() == QDataStream::Ok; ++k) {
        QByteArray key;
        std::optional<QImage> image = readImage(in, key);
        if (!image) return false;
        m_kept[key] = std::move(*image);
    }
    // Bytes left over mean that the layout was not the expected one, so they count as a failure
    // too.
    return in.status() == QDataStream::Ok && in.atEnd();
}

QByteArray StartUpCache::screenStamp() const {
    QByteArray stamp = QGuiApplication::platformName().toUtf8();
    // 17 digits give back a double exactly, so two different ratios never share a stamp.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        stamp += ' ' + QByteArray::number(screen->devicePixelRatio(), 'g', 17) + ' ' +
                 QByteArray::number(screen->logicalDotsPerInchX(), 'g', 17) + ' ' +
                 QByteArray::number(screen->logicalDotsPerInchY(), 'g', 17);
    stamp += '\n' + QGuiApplication::font().toString().toUtf8() + '\n' + fontResources();
    return stamp;
}

void StartUpCache::screenReady() {
    if (m_path.isEmpty()) return;
    // Made before the lock is taken, because it may wait for the X display.
    const QByteArray now = screenStamp();
    std::lock_guard lock(m_mutex);
    // Pictures drawn for another ratio, resolution or font would look wrong, so they go. The
    // answers about installed fonts do not depend on the screen and stay.
    if (now != m_screen) {
        m_kept.clear();
        m_textsKept = false;
    }
    m_screen = now;
    // Until this is set find() returns nothing and keep() writes nothing, so this must be called
    // before the first picture is looked for.
    m_screenChecked = true;
}

bool StartUpCache::showsSplash() const {
    // True when the file was accepted and held at least one text picture; screenReady() takes it
    // back if the screen has changed.
    return m_usable && m_textsKept;
}

bool StartUpCache::installed(const QString& family) {
    {
        std::lock_guard lock(m_mutex);
        if (auto found = m_answers.find(family); found != m_answers.end()) return found->second;
    }
    // Asked without the lock, so that a slow font lookup does not hold up other threads. Two
    // threads may ask for the same family at once; the later answer simply replaces the earlier.
    const bool answer = fontInstalled(family);
    std::lock_guard lock(m_mutex);
    m_answers[family] = answer;
    m_new = true;
    return answer;
}

std::optional<QImage> StartUpCache::find(const QByteArray& key) {
    std::lock_guard lock(m_mutex);
    if (m_over || !m_screenChecked) return std::nullopt;
    const auto found = m_kept.find(key);
    if (found == m_kept.end()) return std::nullopt;
    // Pictures in use are listed again for keep(), so a rewritten file holds what this start
    // needed and drops the rest. A key found twice is listed twice, and read() keeps the last.
    m_used.emplace_back(key, found->second);
    return found->second;
}

void StartUpCache::drawn(const QByteArray& key, const QImage& image) {
    std::lock_guard lock(m_mutex);
    if (m_over) return;
    m_used.emplace_back(key, image);
    // A picture that had to be drawn was not available from the file, so keep() has a reason to
    // write.
    m_new = true;
}

// Ends the collecting and writes the file. Only the first call does anything; from then on find()
// returns nothing and drawn() ignores its picture.
void StartUpCache::keep() {
    std::vector<std::pair<QByteArray, QImage>> used;
    std::map<QString, bool> answers;
    std::vector<std::pair<QByteArray, QByteArray>> stamps;
    {
        std::lock_guard lock(m_mutex);
        if (m_over) return;
        m_over = true;
        m_kept.clear();
        // With nothing new, the file already holds all that was used and is not written again.
        // Without a screen check, the pictures could not be matched to a screen.
        if (!m_new || !m_screenChecked || m_path.isEmpty()) {
            m_used.clear();
            m_answers.clear();
            return;
        }
        // Moved out under the lock, so that the slow encoding and writing below run without it.
        used = std::move(m_used);
        answers = std::move(m_answers);
        stamps = std::move(m_fontStamps);
    }
    // The stamps of the fonts as they were read for this start (see fontsRead()), else now.
    if (stamps.empty()) stamps = fontStamps();
    const bool textsKept = std::any_of(used.begin(), used.end(),
                                       [](const auto& entry) { return isTextKey(entry.first); });
    // The stream has a block of its own so that it is gone before the checksum is appended to the
    // bytes it wrote.
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << kMagic << kFormat << m_program << quint32(stamps.size());
        for (const auto& [path, stamp] : stamps)
            out << path << stamp;
        out << textsKept << m_screen << quint32(answers.size());
        for (const auto& [family, installed] : answers)
            out << family << installed;
        out << quint32(used.size());
        for (const auto& [key, image] : used)
            writeImage(out, key, image);
    }
    // Covers everything before it and is stored in the machine's byte order, just as read() copies
    // it back.
    const quint64 sum = detail::startUpCacheChecksum(payload);
    payload.append(reinterpret_cast<const char*>(&sum), sizeof sum);
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the real one at commit(), so another start
    // never reads a half-written file.
    QSaveFile file(m_path);
    // A file that could not be written whole is left as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(payload) == payload.size()) file.commit();
}

}  // namespace trimba
