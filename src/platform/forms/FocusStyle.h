#pragma once

#include <QProxyStyle>

// The toolkit's style with a focus frame that can be seen on any background: a dotted
// rectangle inside the control that has the keyboard focus, as the platform the windows
// were designed for draws it. The toolkit's own frame is a faint tint of the highlight
// colour, lost on a window painted in that colour (the calculator), and lists and text
// boxes of several lines have none of their own.
class FocusStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    // Alt pressed and let go alone gives the keys to the menu bar, on every platform: the
    // toolkit leaves that to the desktop's theme, and none is there on a bare X display.
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

    // Puts it in place for the whole program, once, over the style in use.
    static void install();
};
