#include "Busy.h"

#include <QApplication>

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

void KeepPainted() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
