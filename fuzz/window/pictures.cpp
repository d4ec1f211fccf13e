// A picture file as the window reads its embedded ones: a background's header,
// then its pixels at each ratio a screen may have; a symbol's or effect's pixels in
// the format they are held in. What decodes is what the face can draw unscaled.

#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "window/face/picture_store.h"

namespace {

using sorayu::PictureStore;
using sorayu::fuzz::expect;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const qreal fileRatio : {1.0, 2.0}) {
        const auto encoded = PictureStore::encodedOf(bytes, fileRatio);
        if (!encoded) continue;
        expect(!encoded->logical.isEmpty(), "a background read without a size");
        for (const qreal ratio : {1.0, 1.25, 2.0}) {
            const QImage img = PictureStore::decodedAt(*encoded, ratio);
            if (img.isNull()) continue;
            expect(img.format() == QImage::Format_RGB32, "a background not in the screen's layout");
            // The size the face is laid out by, its header's, at the screen's pixels.
            expect(img.devicePixelRatio() == ratio &&
                       img.size() == (QSizeF(encoded->logical) * ratio).toSize(),
                   "a background not at the size its header gives");
        }
    }
    QImage img = QImage::fromData(bytes);
    if (!img.isNull()) {
        const bool alpha = img.hasAlphaChannel();
        const QImage held = PictureStore::heldFormat(std::move(img));
        expect(
            held.format() == (alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB888),
            "a picture not held in its format");
    }
    return 0;
}
