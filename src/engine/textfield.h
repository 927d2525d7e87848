#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device.h"
#include "engine/displayobject.h"
#include "engine/graphics.h"
#include "engine/input.h"
#include "engine/lineeditor.h"
#include "engine/units.h"

namespace engine {

/// A one-line text field that behaves as a native one. It has no background of its own.
class TextField : public DisplayObject {
public:
    enum class Phase { began, editing, submitted, ended };

    struct Style {
        Rect area;
        double fontSize = 0;  ///< Reduced to fit the area's height.
        Color color = white;
    };

    /// `screenOrigin` is DrawList::origin.
    TextField(Device& device, const Graphics& graphics, Style style, Point screenOrigin);

    [[nodiscard]] double fontSize() const { return style_.fontSize; }
    [[nodiscard]] const std::string& text() const { return editor_.text(); }

    /// Takes any bytes of any length as they are. The listener is not told.
    void setText(std::string text);

    /// An empty function detaches the listener. A listener may call back into the field.
    void setListener(std::function<void(Phase)> listener);

    /// Shows the keyboard, starts the caret's blink and sends `began`, unless the field has the focus
    /// already.
    void takeFocus(Milliseconds now);

    /// Hides the keyboard and sends `ended`, if the field has the focus.
    void loseFocus();
    [[nodiscard]] bool hasFocus() const { return hasFocus_; }

    /// Sends `editing` after each change of the text and `submitted` on Enter. A press inside the area takes
    /// the focus; without the focus, all other events are ignored.
    void handle(const InputEvent& event, Milliseconds now);

    void draw(std::vector<DrawCommand>& commands, Milliseconds now, double opacity) const override;

    /// The caret blinks while the field has the focus, from when it took it and from each input on, for a few
    /// seconds; then it stays.
    [[nodiscard]] Milliseconds nextChange(Milliseconds now) const override;

private:
    void apply(const TextTyped& typed);
    void apply(const TextComposed& composed);
    void apply(const KeyPressed& key);
    void apply(const Pointed& pointed);
    void copySelection();
    void notify(Phase phase);

    [[nodiscard]] bool isInside(Point screenPlace) const;
    [[nodiscard]] Rect textArea() const;
    [[nodiscard]] double widthOf(std::string_view text) const;

    /// The length in bytes of the longest start, or end, of `text` that is no wider than `width`.
    [[nodiscard]] std::size_t fittingStart(std::string_view text, double width) const;
    [[nodiscard]] std::size_t fittingEnd(std::string_view text, double width) const;

    /// The part of the text that is in view, cut off at `end`.
    [[nodiscard]] std::string_view visibleUpTo(std::size_t end) const;
    [[nodiscard]] double xOf(std::size_t position) const;
    [[nodiscard]] std::size_t positionAt(double x) const;
    void scrollToCaret();

    void drawMarks(std::vector<DrawCommand>& commands, Milliseconds now, double opacity) const;

    Device& device_;
    const Graphics& graphics_;
    Style style_;
    Point screenOrigin_;
    std::function<void(Phase)> listener_;

    LineEditor editor_;
    std::string composition_;  ///< Shown at the caret, and no part of the text.
    std::size_t visibleStart_ = 0;
    std::size_t visibleEnd_ = 0;
    Milliseconds blinkStart_{};  ///< When the focus or the latest input came.
    bool hasFocus_ = false;
    bool pressedInside_ = false;  ///< Whether the latest press, and so a drag, began in the field.
};

}  // namespace engine
