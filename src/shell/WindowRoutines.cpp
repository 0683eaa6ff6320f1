#include "WindowRoutines.h"

#include "platform/forms/Form.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

int centeredOffsetTwips(double screenTwips, double windowTwips)
{
    const double difference = std::nearbyint(screenTwips - windowTwips); // halves to even
    return int(difference) / 2;                                           // toward zero
}

void CenterForm(Form *window)
{
    if (!window || window->isMinimized() || window->host()->isMaximized())
        return;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize s = screen->geometry().size();
    const int left = centeredOffsetTwips(Twips::fromPx(s.width()), window->widthTwips());
    const int top = centeredOffsetTwips(Twips::fromPx(s.height()), window->heightTwips()) - 300;
    window->moveTwips(left, top);
}

void MandatoryFieldMessage(const QString &fieldName)
{
    MsgBox(QStringLiteral("A Mandatory Field for this record has not been completed.\n"
                          "The cursor is being returned to the %1 Field.")
               .arg(fieldName),
           Vb::Exclamation | Vb::OKOnly, QStringLiteral("SONDRILLA"));
}
