// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/sound_player.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace trimba {

namespace {
constexpr qint64 kWaveHeaderBytes = 44;
}  // namespace

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() {
    stopCurrent();
}

void SoundPlayer::stopCurrent() {
    if (auto it = loaded_.find(current_); it != loaded_.end()) it->second.effect->stop();
    current_.clear();
}

void SoundPlayer::play(const QString& filePath) {
    stopCurrent();
    const QFileInfo info(filePath);
    const QString path = info.absoluteFilePath();
    auto it = loaded_.find(path);
    // A file too short to hold even the header of a WAVE file is refused at once: the loader
    // would wait for its data for ever.
    if (!info.isFile() || info.size() < kWaveHeaderBytes) {
        // Forget what was loaded from it before.
        if (it != loaded_.end()) {
            delete it->second.effect;
            loaded_.erase(it);
        }
        return;
    }
    if (it != loaded_.end() &&
        (it->second.modified != info.lastModified() || it->second.size != info.size())) {
        delete it->second.effect;
        loaded_.erase(it);
        it = loaded_.end();
    }
    if (it == loaded_.end()) {
        auto* effect = new QSoundEffect(this);
        // Qt keeps loaded sounds by address, also a sound that failed to load: a file that
        // changed on disk gets an address of its own, or the old sound would come back.
        QUrl url = QUrl::fromLocalFile(path);
        url.setQuery(QStringLiteral("load=%1").arg(++loads_));
        effect->setSource(url);
        // A file that fails to load is dropped as the current sound as soon as that is known.
        connect(effect, &QSoundEffect::statusChanged, this, [this, effect, path] {
            if (effect->status() == QSoundEffect::Error && current_ == path) current_.clear();
        });
        it = loaded_.emplace(path, Loaded{effect, info.lastModified(), info.size()}).first;
    }
    QSoundEffect* effect = it->second.effect;
    if (effect->status() == QSoundEffect::Error) return;
    effect->play();
    current_ = path;
}

QString SoundPlayer::current() const {
    return current_;
}

}  // namespace trimba
