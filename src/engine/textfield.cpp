/*
 * Turns input events into edits of one line of text and draws the part of it that is in view.
 * handle() passes an event to the matching apply(), which changes the editor or the composition;
 * then scrollToCaret() chooses the visible range, and only after that is the listener told.
 * Positions are byte offsets into the raw text, while widths and drawn text come from printable().
 * Drawing and hit testing read the visible range, so it must be renewed after each change of text,
 * caret or composition.
 */
#include "engine/textfield.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "engine/utf8.h"

namespace engine {
namespace {

constexpr double largestFontPerHeight = 0.5;
constexpr double marginPerFontSize = 0.35;
constexpr double strokePerFontSize = 0.05;
constexpr double selectionOpacity = 0.3;
constexpr Milliseconds blinkTime{530};
/// After this long without input the caret stops blinking and stays, as a desktop's does, so that a field
/// that is left alone costs no drawing: five times off and on again.
constexpr Milliseconds blinkingTime = 10 * blinkTime;

/// Bounds the work on a text whose characters have no width.
constexpr std::size_t mostVisibleBytes = LineEditor::capacity;

}  // namespace

TextField::TextField(Device& device, const Graphics& graphics, Style style, Point screenOrigin)
    : device_(device), graphics_(graphics), style_(style), screenOrigin_(screenOrigin) {
    style_.fontSize = std::min(style.fontSize, style.area.height * largestFontPerHeight);
}

void TextField::setText(std::string text) {
    editor_.setText(std::move(text));
    composition_.clear();
    scrollToCaret();
}

void TextField::setListener(std::function<void(Phase)> listener) {
    listener_ = std::move(listener);
}

void TextField::takeFocus(Milliseconds now) {
    // The flag changes before the listener runs, so a listener that calls takeFocus() again
    // returns here and gets no second `began`.
    if (std::exchange(hasFocus_, true)) return;
    blinkStart_ = now;
    const Rect& area = style_.area;
    device_.showKeyboard({area.left + screenOrigin_.x, area.top + screenOrigin_.y, area.width, area.height});
    notify(Phase::began);
}

void TextField::loseFocus() {
    if (!std::exchange(hasFocus_, false)) return;
    composition_.clear();
    scrollToCaret();
    device_.hideKeyboard();
    notify(Phase::ended);
}

void TextField::handle(const InputEvent& event, Milliseconds now) {
    const auto* pointed = std::get_if<Pointed>(&event);
    // The focus comes first, so that the press which gives it also places the caret. A listener
    // may drop it again, hence the next check.
    if (pointed != nullptr && isInside(pointed->place)) takeFocus(now);
    if (!hasFocus_) return;

    // Counted only now, so that a text set by the listener of `began` is not taken for an edit by
    // this event.
    const std::size_t changesBefore = editor_.changeCount();
    std::visit([this](const auto& input) { apply(input); }, event);
    blinkStart_ = now;
    scrollToCaret();

    const auto* key = std::get_if<KeyPressed>(&event);
    if (editor_.changeCount() != changesBefore) {
        notify(Phase::editing);
    } else if (key != nullptr && key->key == Key::enter && composition_.empty()) {
        notify(Phase::submitted);
    }
}

void TextField::apply(const TextTyped& typed) {
    composition_.clear();
    editor_.insert(typed.text);
}

void TextField::apply(const TextComposed& composed) {
    const std::string_view text = composed.text;
    // Only the end that fits is kept, so that the caret behind it stays in view: with room for 60,
    // ten characters 10 wide lose the first four.
    composition_ = printable(text.substr(text.size() - fittingEnd(text, textArea().width)));
    if (!composition_.empty()) editor_.eraseSelection();
}

void TextField::apply(const KeyPressed& key) {
    if (!composition_.empty()) return;  // The keys belong to the input method.
    switch (key.key) {
        case Key::copy: copySelection(); break;
        case Key::cut:
            copySelection();
            editor_.eraseSelection();
            break;
        case Key::paste: editor_.insert(device_.clipboardText()); break;
        default: editor_.press(key);
    }
}

void TextField::apply(const Pointed& pointed) {
    const bool inside = isInside(pointed.place);
    // A drag keeps the answer of the press that began it, so a selection goes on when the pointer
    // leaves the area.
    if (!pointed.selecting) pressedInside_ = inside;
    if ((!inside && !pressedInside_) || !composition_.empty()) return;

    const std::size_t position = positionAt(pointed.place.x - screenOrigin_.x);
    switch (pointed.clicks) {
        case 1: editor_.moveTo(position, pointed.selecting); break;
        case 2: editor_.selectWordAt(position); break;
        default: editor_.selectAll();
    }
}

void TextField::copySelection() {
    if (editor_.hasSelection()) device_.setClipboardText(printable(editor_.selectedText()));
}

void TextField::notify(Phase phase) {
    const auto listener = listener_;  // A copy, as it may replace itself.
    if (listener) listener(phase);
}

bool TextField::isInside(Point screenPlace) const {
    const double x = screenPlace.x - screenOrigin_.x - style_.area.left;
    const double y = screenPlace.y - screenOrigin_.y - style_.area.top;
    return x >= 0 && x < style_.area.width && y >= 0 && y < style_.area.height;
}

Rect TextField::textArea() const {
    const Rect& area = style_.area;
    const double margin = fontSize() * marginPerFontSize;
    return {area.left + margin, area.top + (area.height - fontSize()) / 2, area.width - 2 * margin,
            fontSize()};
}

double TextField::widthOf(std::string_view text) const {
    return text.empty() ? 0 : graphics_.textWidth(printable(text), fontSize());
}

// Takes characters while their summed widths fit: with 10 each and a width of 25, the rest goes
// 15, 5, -5, and the third is refused. A rest of exactly 0 still fits.
std::size_t TextField::fittingStart(std::string_view text, double width) const {
    std::size_t end = 0;
    while (end < std::min(text.size(), mostVisibleBytes)) {
        const std::size_t next = nextCharacter(text, end);
        width -= widthOf(text.substr(end, next - end));
        if (width < 0) break;
        end = next;
    }
    return end;
}

std::size_t TextField::fittingEnd(std::string_view text, double width) const {
    std::size_t start = text.size();
    while (start > 0 && text.size() - start < mostVisibleBytes) {
        const std::size_t previous = previousCharacter(text, start);
        width -= widthOf(text.substr(previous, start - previous));
        if (width < 0) break;
        start = previous;
    }
    return text.size() - start;
}

std::string_view TextField::visibleUpTo(std::size_t end) const {
    // Clamping gives an empty part for an `end` before the view and the whole view for one behind
    // it. It needs visibleStart_ <= visibleEnd_, which scrollToCaret() keeps up.
    const std::size_t length = std::clamp(end, visibleStart_, visibleEnd_) - visibleStart_;
    return std::string_view(text()).substr(visibleStart_, length);
}

double TextField::xOf(std::size_t position) const {
    return textArea().left + widthOf(visibleUpTo(position));
}

std::size_t TextField::positionAt(double x) const {
    if (x < style_.area.left) return previousCharacter(text(), visibleStart_);  // A drag scrolls back.
    // With characters 10 wide from a left edge at 7, x = 21 gives `before` at 17 and `after` at
    // 27, and 4 <= 6 picks `before`. Right of the view both are clamped to the same edge, so
    // `after` wins and a drag scrolls on.
    const std::size_t before = visibleStart_ + fittingStart(visibleUpTo(visibleEnd_), x - textArea().left);
    const std::size_t after = nextCharacter(text(), before);
    return x - xOf(before) <= xOf(after) - x ? before : after;
}

void TextField::scrollToCaret() {
    const std::string_view line = text();
    const double width = textArea().width - widthOf(composition_);
    const auto earliestStartShowing = [&](std::size_t position) {
        return position - fittingEnd(line.substr(0, position), width);
    };
    // Scroll as little as shows the caret, and leave no room unused behind the end of the line.
    const std::size_t latestStart = std::min(editor_.caret(), earliestStartShowing(line.size()));
    // A change of the text can leave the old start inside a character or behind the end, so it is
    // realigned first.
    visibleStart_ = std::min(characterStart(line, visibleStart_), latestStart);
    // Ten characters 10 wide, room for 50 and the caret at 8: latestStart is 5, a start of 0 stays
    // 0 above, and this line raises it to 8 - 5 = 3.
    visibleStart_ = std::max(visibleStart_, earliestStartShowing(editor_.caret()));
    // One character beyond those that fit counts as visible, so that it shows cut off at the edge;
    // draw() clips it.
    visibleEnd_ = nextCharacter(line, visibleStart_ + fittingStart(line.substr(visibleStart_), width));
}

Milliseconds TextField::nextChange(Milliseconds now) const {
    const Milliseconds faded = alpha.nextChange(now);
    const Milliseconds blinking = now - blinkStart_;
    if (!hasFocus_ || blinking >= blinkingTime) return faded;
    // The quotient is whole: 1200 ms after the start it is 2, so the next switch comes at 3 * 530
    // = 1590 ms.
    return std::min(faded, blinkStart_ + (blinking / blinkTime + 1) * blinkTime);
}

void TextField::draw(std::vector<DrawCommand>& commands, Milliseconds now, double opacity) const {
    if (hasFocus_) drawMarks(commands, now, opacity);

    const std::string_view beforeCaret = visibleUpTo(editor_.caret());
    const std::string_view afterCaret = visibleUpTo(visibleEnd_).substr(beforeCaret.size());
    std::string shown = printable(beforeCaret) + composition_ + printable(afterCaret);
    if (shown.empty()) return;

    const Rect area = textArea();
    commands.emplace_back(DrawText{.text = std::move(shown),
                                   .topLeft = {area.left, area.top},
                                   .fontSize = fontSize(),
                                   .color = style_.color,
                                   .opacity = opacity,
                                   .clip = Rect{area.left, style_.area.top, area.width, style_.area.height}});
}

/// The selection, or else the composition's underline and the caret.
void TextField::drawMarks(std::vector<DrawCommand>& commands, Milliseconds now, double opacity) const {
    const Rect area = textArea();
    if (editor_.hasSelection()) {
        const double left = xOf(editor_.selectionStart());
        // The view can end in a character that is cut off, so the right edge is limited to the
        // text's area.
        const double right = std::min(xOf(editor_.selectionEnd()), area.left + area.width);
        commands.emplace_back(
            DrawRect{{left, area.top, right - left, area.height}, style_.color, opacity * selectionOpacity});
        return;
    }

    const double stroke = fontSize() * strokePerFontSize;
    const Rect underline{xOf(editor_.caret()), area.top + area.height, widthOf(composition_), stroke};
    if (!composition_.empty()) commands.emplace_back(DrawRect{underline, style_.color, opacity});

    const Rect caret{underline.left + underline.width, area.top, stroke, area.height};
    const Milliseconds blinking = now - blinkStart_;
    // Shown in even periods: on from 0 to 529 ms, off from 530 to 1059. The limit of ten periods
    // is even too, so the caret comes on there as usual and stays.
    if (blinking >= blinkingTime || blinking / blinkTime % 2 == 0)
        commands.emplace_back(DrawRect{caret, style_.color, opacity});
}

}  // namespace engine
