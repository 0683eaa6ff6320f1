#pragma once

class QObject;

// Calls a window's public method by name, with no arguments: a record command from the
// main window's menu or toolbar. Nothing happens without a window or without the method.
// An exception thrown inside the method is a fault and reaches the caller as it is.
// Returns true when the method ran to its end.
bool invokeRecordCommand(QObject *window, const char *method);
