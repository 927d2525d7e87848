#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/displayobject.h"

namespace engine {

/// Breaks a text into printable lines that `fit`: at its line breaks, between words, and inside a word only
/// if that is too long by itself. Blanks at the ends of lines are dropped.
[[nodiscard]] std::vector<std::string> wrap(std::string_view text,
                                            const std::function<bool(std::string_view)>& fits);

/// Text wrapped to a width.
class TextBlock : public DisplayObject {
public:
    enum class Align { left, center, right };

    struct Style {
        double width = 0;
        double fontSize = 0;
        Align align = Align::center;
        Color color = white;
        double height = std::numeric_limits<double>::infinity();  ///< Lines that start below it are left out.
    };

    /// In font sizes.
    static constexpr double lineSpacing = 1.1;

    /// `top` is the middle of the block's upper edge.
    TextBlock(const Graphics& graphics, Point top, Style style, std::string text = {});

    void setText(std::string text);
    void setTop(double y) { top_.y = y; }
    void centerVerticallyOn(double y) { setTop(y - height() / 2); }
    [[nodiscard]] double top() const { return top_.y; }

    void draw(std::vector<DrawCommand>& commands, Milliseconds now, double opacity) const override;

private:
    struct Line {
        std::string text;
        double left;
    };

    [[nodiscard]] const std::vector<Line>& lines() const;
    [[nodiscard]] double height() const;

    const Graphics& graphics_;
    Point top_;
    Style style_;
    std::string text_;
    mutable std::optional<std::vector<Line>> lines_;  ///< Laid out when first needed.
};

}  // namespace engine
