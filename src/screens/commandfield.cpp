/*
 * Lays a text field over a colored background and filters its events through handle(), which drops
 * them while typing is off and otherwise tells the listener before it clears the field.
 */
#include "screens/commandfield.h"

#include <utility>

#include "engine/rectangle.h"

namespace kelvarre {

CommandField::CommandField(State& state, std::function<void(Phase, const std::string&)> listener)
    : state_(state), listener_(std::move(listener)) {
    using engine::Rect;
    constexpr engine::Color darkSlate{47 / 255.0, 79 / 255.0, 79 / 255.0};
    const LayoutValues& layout = state.layoutValues;

    add<engine::Rectangle>(
        Rect::centeredOn({layout.textFieldBackgroundX, layout.textFieldBackgroundY},
                         {layout.textFieldBackgroundWidth, layout.textFieldBackgroundHeight}),
        darkSlate);
    const engine::TextField::Style style{Rect::centeredOn({layout.textFieldX, layout.textFieldY},
                                                          {layout.textFieldWidth, layout.textFieldHeight}),
                                         layout.dH * 0.075};
    field_ = &add<engine::TextField>(state.platform.device, state.platform.graphics, style, layout.origin());

    // A phone's keyboard would cover the log, so there the player taps the field first.
    if (state.platformName == PlatformName::win) field_->takeFocus(state.clock.now());
    field_->setListener([this](Phase phase) { handle(phase); });
}

void CommandField::detach() {
    // The listener goes first, so that an event raised by losing focus would find no one to tell.
    field_->setListener({});
    field_->loseFocus();
}

void CommandField::handle(Phase phase) {
    if (!state_.stageFlags.allowEdit) return;
    listener_(phase, field_->text());
    // Clearing must follow the call, which needs the typed text. It happens even if the listener
    // has just turned typing off.
    if (phase != Phase::editing) field_->setText({});
    if (endsLine(phase) && state_.platformName != PlatformName::win) field_->loseFocus();
}

}  // namespace kelvarre
