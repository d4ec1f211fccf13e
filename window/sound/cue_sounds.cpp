/*
 * Loads each cue's embedded WAV file by its name into the slot of the same index.
 */
#include "window/sound/cue_sounds.h"

#include <QFile>
#include <QString>

#include "cues/cue.h"

namespace sorayu {

std::vector<Samples> cueSounds(int rateHz) {
    std::vector<Samples> sounds(kCueCount);
    for (std::size_t i = 0; i < kCueCount; ++i) {
        QFile f(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(kCueNames[i])));
        // The slots exist beforehand, so skipping a file that will not open leaves its slot empty
        // and moves no other cue's index.
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = f.readAll();
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
        const auto samples = wavSamples({data, static_cast<std::size_t>(bytes.size())},
                                        static_cast<std::uint32_t>(rateHz));
        if (samples) sounds[i] = *samples;
    }
    return sounds;
}

}  // namespace sorayu
