#pragma once

#include "InlayFixture.h"

#include "inlay/frmCDInlay.h"

#include <QTimer>

// The CD inlay designer opened from the Tools menu. Its timers are driven by the test: the
// drawing that starts with the window is run to its end, and neither timer fires on its own.
struct CDFixture : InlayFixture
{
    CDFixture()
    {
        trigger(QStringLiteral("mnuCDInlay"));
        w = windows<frmCDInlay>().value(0);
        if (!w)
            return;
        startedWithTimer = w->Timer1->isActive() && w->Timer1->interval() == 500;
        while (w->Timer1->isActive())
            w->Timer1_Timer();
        w->Timer1->setInterval(3600 * 1000);
        w->tmrPrinter->setInterval(3600 * 1000);
        // No text cursor blinking in the images compared.
        w->cmdTracks->setFocus();
    }
    // The window's inner area left of the controls, as it shows.
    QImage image() const { return w->grab(QRect(0, 0, w->fraButtons->x(), w->height())).toImage(); }
    frmCDInlay *w = nullptr;
    bool startedWithTimer = false;
};

// The rectangle that holds every pixel that differs between two images of one size.
inline QRect changedArea(const QImage &before, const QImage &after)
{
    QRect area;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                area |= QRect(x, y, 1, 1);
    return area;
}
