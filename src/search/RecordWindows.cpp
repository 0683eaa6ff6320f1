#include "RecordWindows.h"

#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "records/RecordWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace RecordWindows {

void positionOn(const QString &windowName, const QVariant &id)
{
    if (!id.isValid() || id.isNull())
        return;
    // Asked as any window may ask a record window to show a record.
    if (auto *records = qobject_cast<RecordWindow *>(Forms::runtime().find(windowName)))
        records->showRecord(id.toLongLong());
}

void emptyControls(const QString &windowName, const QStringList &controlNames)
{
    Form *window = Forms::runtime().find(windowName);
    if (!window)
        return;
    for (const QString &name : controlNames) {
        QWidget *control = window->findChild<QWidget *>(name);
        if (auto *e = qobject_cast<QLineEdit *>(control))
            e->clear();
        else if (auto *l = qobject_cast<QLabel *>(control))
            l->clear();
        else if (auto *c = qobject_cast<QComboBox *>(control))
            c->setEditText(QString());
        else if (auto *t = qobject_cast<QTextEdit *>(control))
            t->clear();
        else if (auto *p = qobject_cast<QPlainTextEdit *>(control))
            p->clear();
    }
}

const QStringList &trackFields()
{
    static const QStringList fields{QStringLiteral("txtTrackArtist"), QStringLiteral("txtTrack"),
                                    QStringLiteral("lblTrackID"),     QStringLiteral("txtRecordedAs"),
                                    QStringLiteral("txtSide"),        QStringLiteral("txtPosition"),
                                    QStringLiteral("txtMins"),        QStringLiteral("txtSecs"),
                                    QStringLiteral("txtMusic"),       QStringLiteral("txtLyrics")};
    return fields;
}

} // namespace RecordWindows
