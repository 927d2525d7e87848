#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/units.h"

namespace engine {

struct DrawRect {
    Rect area;
    Color color;
    double opacity = 1;

    bool operator==(const DrawRect&) const = default;
};

struct DrawImage {
    std::string file;           ///< Relative to the game's data, as "img/7.png".
    std::optional<Rect> frame;  ///< The part of the image to show, in its pixels; none for all of it.
    Rect area;
    double opacity = 1;

    bool operator==(const DrawImage&) const = default;
};

/// One line of text.
struct DrawText {
    std::string text;  ///< Valid UTF-8 with no control characters.
    Point topLeft;     ///< Of a box one font size high, in which the letters are centered.
    double fontSize = 0;
    Color color;
    double opacity = 1;
    std::optional<Rect> clip;

    bool operator==(const DrawText&) const = default;
};

using DrawCommand = std::variant<DrawRect, DrawImage, DrawText>;

/// All that is on the screen, back to front, over black. Equal lists look the same.
struct DrawList {
    Point origin;  ///< Where on the screen the content's (0, 0) lies.
    std::vector<DrawCommand> commands;

    bool operator==(const DrawList&) const = default;
};

enum class TextureFilter { nearest, linear };

class Graphics {
public:
    virtual ~Graphics() = default;

    virtual void setTextureFilter(TextureFilter filter) = 0;

    /// Chooses the font of all text by its file name without the ending, as "fnt/Courier Prime".
    /// Throws std::runtime_error if there is no such font.
    virtual void setFont(std::string_view font) = 0;

    /// The width of a line as it is drawn. It is proportional to the font size.
    [[nodiscard]] virtual double textWidth(std::string_view text, double fontSize) const = 0;

    /// Shows the list. An image is decoded for the first list that names it, however faintly, and freed
    /// with the first that does not. One that cannot be read shows black and is reported once.
    virtual void draw(const DrawList& list) = 0;
};

}  // namespace engine
