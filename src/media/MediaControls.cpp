#include "MediaControls.h"

#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MainWindowPort.h"
#include "platform/media/MMControl.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

QLabel *plainLabel(QLabel *label)
{
    label->setTextFormat(Qt::PlainText);
    return label;
}

namespace {

constexpr double kReadoutPoints = 9.75;
// The smallest size a read-out's text is drawn in to keep to its box.
constexpr double kSmallestReadoutPoints = 6;

} // namespace

QLabel *readout(QLabel *l, const char *tip)
{
    plainLabel(l);
    if (tip)
        l->setToolTip(QString::fromUtf8(tip));
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Dark));
    p.setColor(QPalette::WindowText, QColor(0x00, 0xff, 0x00));
    l->setPalette(p);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(kReadoutPoints);
    l->setFont(f);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

void fitReadout(QLabel *readout, const QString &text, int right)
{
    readout->setText(text);
    QFont f = readout->font();
    int height = 0;
    for (double points = kReadoutPoints;; points -= 0.25) {
        f.setPointSizeF(points);
        readout->setFont(f);
        readout->adjustSize();
        height = qMax(height, readout->height());
        if (readout->geometry().right() < right || points <= kSmallestReadoutPoints)
            break;
    }
    // A text drawn smaller keeps the height of the full size, centred in it: it stands on
    // the same line as the read-outs beside it.
    readout->resize(readout->width(), height);
}

Controls::Where lineUnder(int left, int top, int right) { return {left, top - 15, right - left, 30}; }

QFrame *lineLook(QFrame *line)
{
    line->setFrameShape(QFrame::HLine);
    return line;
}

void setMenuCheck(MenuItem item, bool checked) { MainWindowPort::current().checkMenuItem(item, checked); }
