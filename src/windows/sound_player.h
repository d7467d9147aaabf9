#pragma once
// Plays the game's short sound files in the background, through the system's sound server.
// One sound at a time: a new sound stops the one still playing. A missing or unplayable file,
// or a machine without a sound server, leaves the game silent; nothing is shown and nothing
// waits.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <map>
#include <memory>

namespace trimba {

// The samples of a PCM WAVE file and their layout.
struct WaveSound {
    int channels = 0;  // 0: the bytes are not a playable WAVE file
    int sampleRate = 0;
    int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed)
    QByteArray samples;     // whole frames only

    bool playable() const { return channels > 0; }
};
// Reads a PCM WAVE file: its format chunk and its data chunk, in that order, with any other
// chunks between or around them.
WaveSound parseWave(const QByteArray& file);

class SoundPlayer {
  public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Starts the sound of that file, stopping the one still playing. Each file is read once,
    // on its first play, and read again only when it has changed on disk.
    void play(const QString& filePath);
    // The file of the sound started last, or empty when there is none: the last request was
    // for a missing file, or the file turned out not to be playable.
    QString current() const;

  private:
    struct Loaded {
        WaveSound sound;
        QDateTime modified;
        qint64 size = 0;
    };
    class Output;

    std::map<QString, Loaded> loaded_;  // by absolute file path
    QString current_;
    std::unique_ptr<Output> output_;  // opened at the first playable sound
};

}  // namespace trimba
