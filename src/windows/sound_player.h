// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays the game's short sound files in the background. One sound at a time: a new sound
// stops the one still playing. A missing or unplayable file, or a machine without a sound
// device, leaves the game silent; nothing is shown and nothing waits.

#include <QDateTime>
#include <QObject>
#include <QString>
#include <map>

class QSoundEffect;

namespace trimba {

class SoundPlayer : public QObject {
    Q_OBJECT
  public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Starts the sound of that file, stopping the one still playing. Each file is loaded once,
    // on its first play, and loaded again only when it has changed on disk.
    void play(const QString& filePath);
    // The file of the sound started last, or empty when there is none: the last request was
    // for a missing file, or the file turned out not to be playable.
    QString current() const;

  private:
    struct Loaded {
        QSoundEffect* effect = nullptr;
        QDateTime modified;
        qint64 size = 0;
    };
    void stopCurrent();

    std::map<QString, Loaded> loaded_;  // by absolute file path
    QString current_;
    int loads_ = 0;  // files loaded so far
};

}  // namespace trimba
