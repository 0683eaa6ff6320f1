#include "CommandForwarder.h"

#include <QMetaObject>
#include <QObject>

#include <exception>

bool invokeRecordCommand(QObject *window, const char *method)
{
    if (!window)
        return false;
    const QMetaObject *meta = window->metaObject();
    if (meta->indexOfMethod(QMetaObject::normalizedSignature((QByteArray(method) + "()").constData())) < 0)
        return false;
    try {
        return QMetaObject::invokeMethod(window, method, Qt::DirectConnection);
    } catch (const std::exception &e) {
        qWarning("%s failed: %s", method, e.what());
    } catch (...) {
        qWarning("%s failed", method);
    }
    return false;
}
