// The CD inlay designer's Text button (the spine text, drawn turned on the window a second
// after it is confirmed, and the title and artist lines) and its printing, which narrows
// the window to the face and sends the print on the print timer's tick.

#include "frmCDInlay.h"

#include "InlayControls.h"
#include "InlayRules.h"
#include "SpineLayer.h"
#include "frmSpine.h"
#include "platform/print/PrintWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace {

// Where the spine text is drawn, in pixels of the window's inner area, by direction.
struct SpinePoint
{
    int angle, x, y;
};
constexpr SpinePoint kSpineUp{90, 524, 430};
constexpr SpinePoint kSpineDown{270, 554, 10};

// The Back face runs on past the frame to this width of the window.
constexpr int kPrintWidthBack = 8590;

} // namespace

void frmCDInlay::cmdText_Click()
{
    if (optSpine->isChecked())
        askSpineText();
    else if (optTitle->isChecked())
        askLineText(lblTitle);
    else if (optArtist->isChecked())
        askLineText(lblArtist);
}

void frmCDInlay::askSpineText()
{
    if (!SpineFont)
        SpineFont.emplace();
    // A size list showing no number leaves the size as it was.
    if (const std::optional<double> size = InlayRules::leadingNumber(cboFontSize->currentText()))
        SpineFont->setPointSize(InlayRules::roundHalfEven(*size));
    const std::optional<SpineTextRequest::Typed> typed = Ask(SpineTextRequest{.orientation = true});
    if (!typed)
        return;
    m_spine->clear();
    SpineUp = typed->up;
    SpineFont->setAngle(SpineUp ? kSpineUp.angle : kSpineDown.angle);
    SpineText = typed->text;
    Timer1->start();
}

void frmCDInlay::askLineText(QLabel *line)
{
    if (const std::optional<SpineTextRequest::Typed> typed = Ask(SpineTextRequest{.orientation = false}))
        line->setText(typed->text); // as typed, blanks and all
}

void frmCDInlay::Timer1_Timer()
{
    // The spine is drawn on the second tick after the timer starts.
    if (++SpineTicks != 2)
        return;
    SpineTicks = 0;
    if (!SpineFont)
        SpineFont.emplace();
    const SpinePoint &at = SpineUp ? kSpineUp : kSpineDown;
    m_spine->draw(*SpineFont, SpineText, QPoint(at.x, at.y), m_foreColor, InlayStyle::backColor(this));
    Timer1->stop();
}

int frmCDInlay::printWidth() const
{
    // Never narrower than the frame, so that the inlay prints whole.
    const int frameEnd = Twips::fromPx(Frame1->geometry().right() + 1) + kBorderWidthTwips;
    return OuterFace ? std::max(kPrintWidthBack, frameEnd) : frameEnd;
}

void frmCDInlay::PrintInlay()
{
    // The flag keeps the resize rule from undoing the narrowing until the print is sent.
    Printing = true;
    resizeTwips(printWidth(), heightTwips());
    // On the Front the controls stand over the frame's last part: they step aside, out of
    // the narrowed window, until the print is sent.
    fraButtons->move(width(), fraButtons->y());
    // Laid out and painted so, with no event of the user's served meanwhile.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    repaint();
    tmrPrinter->start();
}

void frmCDInlay::tmrPrinter_Timer()
{
    ::Printing::PrintWindow(this);
    Printing = false;
    placeButtons();
    resizeTwips(faceWidth(), heightTwips());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    repaint();
    tmrPrinter->stop();
}
