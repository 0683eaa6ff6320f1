/*
 * Runs a window's named method with no arguments through Qt's meta-object system, and answers
 * false when there is no window or no such method.
 */
#include "CommandForwarder.h"

#include <QMetaObject>
#include <QObject>

bool invokeRecordCommand(QObject *window, const char *method)
{
    if (!window)
        return false;
    const QMetaObject *meta = window->metaObject();
    if (meta->indexOfMethod(QMetaObject::normalizedSignature((QByteArray(method) + "()").constData())) < 0)
        return false;
    return QMetaObject::invokeMethod(window, method, Qt::DirectConnection);
}
