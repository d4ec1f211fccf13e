#pragma once
// Plain data of one element of the face: positions in twips, colours as R,G,B.

#include <cstdint>
#include <string>
#include <string_view>

namespace sorayu {

using Twips = std::int32_t;

constexpr Twips kTwipsPerPixel = 15;  // at 96 dots per inch

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

struct Geometry {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;
    friend constexpr bool operator==(const Geometry&, const Geometry&) = default;
};

// Face names are the design's own; the window maps them to installed fonts.
struct FontSpec {
    std::string_view family;
    double points = 0.0;
    bool bold = false;
    bool italic = false;
    friend constexpr bool operator==(const FontSpec&, const FontSpec&) = default;
};

// Identity of one picture object. Taking another element's picture copies the
// handle, so "same picture" is a handle comparison and never looks at pixels.
struct PictureHandle {
    std::uint16_t id = 0;  // 0: no picture
    friend constexpr bool operator==(PictureHandle, PictureHandle) = default;
    constexpr explicit operator bool() const { return id != 0; }
};

enum class ElementKind : std::uint8_t { Picture, Label, Shape, Button };

struct Element {
    ElementKind kind = ElementKind::Label;
    Geometry geo;
    bool visible = true;
    bool border = false;  // thin single line around a picture element
    PictureHandle picture;
    std::string caption;  // UTF-8
    Rgb fore;
    Rgb back;
    bool opaque = false;  // label background
    FontSpec font;
    Rgb fill;  // the shape
    bool enabled = true;
    friend bool operator==(const Element&, const Element&) = default;
};

}  // namespace sorayu
