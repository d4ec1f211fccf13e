/*
 * Turns the design's font names into fonts drawn with installed families. installFontSubstitutes
 * registers the table's replacements with Qt under each design name; fontFor keeps the design name
 * and leaves the lookup to Qt, so it relies on that registration having been done.
 */
#include "window/face/font_faces.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <cmath>

#include "board/face_design.h"
#include "window/face/qt_convert.h"

namespace sorayu {

namespace {

constexpr double kScreenDpi = 96.0;
constexpr double kPointsPerInch = 72.0;

struct FaceRow {
    std::string_view design;
    QStringList preferred;  // family names as fontconfig lists them
};

// The square gothic is a heavy display face: its substitute is drawn at Black weight.
bool isHeavyFace(std::string_view face) {
    return face == kFontSquareGothicS || face == kFontSquareGothic;
}

const std::array<FaceRow, 5>& faceTable() {
    static const std::array<FaceRow, 5> rows{{
        {kFontPGothic, {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")}},
        {kFontPMincho,
         {QStringLiteral("IPAPMincho"), QStringLiteral("IPAMincho"),
          QStringLiteral("Noto Serif CJK JP")}},
        {kFontSquareGothicS,
         {QStringLiteral("Noto Sans CJK JP Black"), QStringLiteral("Noto Sans CJK JP")}},
        {kFontSquareGothic,
         {QStringLiteral("Noto Sans CJK JP Black"), QStringLiteral("Noto Sans CJK JP")}},
        // A rounded face stands in for the pop face.
        {kFontPop, {QStringLiteral("MotoyaLMaru"), QStringLiteral("Motoya L Maruberi")}},
    }};
    return rows;
}

QStringList installedOf(const QStringList& wanted) {
    const QStringList installed = QFontDatabase::families();
    QStringList out;
    for (const QString& name : wanted) {
        // Keeps the preferred order, since Qt tries substitutes from the front.
        if (installed.contains(name, Qt::CaseInsensitive)) out << name;
    }
    if (out.isEmpty()) {
        const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
        // Reached only when no preferred family is installed; without a Japanese family either,
        // the list stays empty.
        if (!japanese.isEmpty()) out << japanese.front();
    }
    return out;
}

}  // namespace

FontConfigReader::FontConfigReader() : thread_([] { FcInit(); }) {}

FontConfigReader::~FontConfigReader() {
    wait();
}

void FontConfigReader::wait() {
    // A joined thread is no longer joinable, so the destructor can call this again after an
    // explicit wait().
    if (thread_.joinable()) thread_.join();
}

QStringList substitutesFor(std::string_view designFace) {
    for (const FaceRow& row : faceTable()) {
        if (row.design == designFace) return installedOf(row.preferred);
    }
    // A name outside the table has no substitutes.
    return {};
}

void installFontSubstitutes() {
    for (const FaceRow& row : faceTable()) {
        QFont::insertSubstitutions(toQString(row.design), installedOf(row.preferred));
    }
}

QFont fontFor(const FontSpec& font, qreal zoom) {
    QFont f(toQString(font.family));
    // 9 points are 9 * 96 / 72 = 12 pixels, or 18 at zoom 1.5. Rounding comes after the zoom, so
    // the error is not magnified by it.
    f.setPixelSize(static_cast<int>(std::lround(font.points * kScreenDpi / kPointsPerInch * zoom)));
    if (isHeavyFace(font.family)) {
        // Heavy faces are Black whether or not the spec asks for bold, which would otherwise lower
        // them to Bold.
        f.setWeight(QFont::Black);
    } else if (font.bold) {
        f.setWeight(QFont::Bold);
    }
    f.setItalic(font.italic);
    return f;
}

}  // namespace sorayu
