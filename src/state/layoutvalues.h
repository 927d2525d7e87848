#pragma once

#include "engine/units.h"

namespace kelvarre {

/// Every size and place on the screen, in content units. Places are centers unless they say otherwise.
/// The first five values are given, and the rest follow from them.
struct LayoutValues {
    double dW = 0;  ///< The content area.
    double dH = 0;
    double dPW = 0;  ///< The screen.
    double dPH = 0;
    double topInset = 0;

    // On a screen wider than 9:16 the field is lower, and the picture gets the height that is left.
    double unadjustedTextFieldHeight = (dH - topInset) * 0.1;
    double textFieldHeightMultiplier = dW / dPW;
    double textFieldWidth = dPW;
    double textFieldHeight = unadjustedTextFieldHeight * textFieldHeightMultiplier;
    double textFieldX = dW / 2;
    double textFieldY = textFieldHeight / 2 + topInset;
    double textFieldBackgroundWidth = textFieldWidth;
    double textFieldBackgroundHeight = textFieldHeight + topInset;
    double textFieldBackgroundX = textFieldX;
    double textFieldBackgroundY = textFieldBackgroundHeight / 2;
    double blankSpaceLeftAfterTextFieldAdjustment = unadjustedTextFieldHeight - textFieldHeight;
    double pictureYDelta = -blankSpaceLeftAfterTextFieldAdjustment / 2;

    // The picture of a scene or of the inventory.
    double pHeight = dW * 0.64 + blankSpaceLeftAfterTextFieldAdjustment;
    double pWidth = pHeight * 1.5;
    double pX = dW / 2;
    double pY = dH * 0.3 + pictureYDelta + topInset;
    static constexpr double slideWidth = 450;
    static constexpr double slideHeight = 300;
    double spriteScaleX = pWidth / slideWidth;
    double spriteScaleY = pHeight / slideHeight;

    // The menu's picture.
    double menuSpriteScaleX = spriteScaleY * 1.25;
    double menuSpriteScaleY = spriteScaleX * 1.25;
    double mX = dW / 2;
    double mY = dPH * 0.425 + pictureYDelta + topInset;

    double textLineX = dW / 2;
    double textLineY = dH * 0.5 + topInset;  ///< The log's top edge.
    double padding = dPW * 0.05;
    double fontSize = dH * 0.03;
    static constexpr const char* font = "fnt/Courier Prime";

    /// Where the content area lies on the screen: centered across, at the top.
    [[nodiscard]] engine::Point origin() const { return {(dPW - dW) / 2, 0}; }

    [[nodiscard]] engine::Rect pictureArea() const {
        return engine::Rect::centeredOn({pX, pY}, {pWidth, pHeight});
    }
    [[nodiscard]] static engine::Size slideSize() { return {slideWidth, slideHeight}; }
};

}  // namespace kelvarre
