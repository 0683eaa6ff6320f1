#include "RecordWindows.h"

#include "platform/forms/DataControl.h"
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
    Form *window = Forms::runtime().find(windowName);
    if (!window || !id.isValid() || id.isNull())
        return;
    // A record window is asked to show the record, as any window may ask it; a window
    // that is no record window has its data control moved.
    if (auto *records = qobject_cast<RecordWindow *>(window))
        records->showRecord(id.toLongLong());
    else if (auto *data = window->findChild<DataControl *>(QStringLiteral("Data1")))
        data->findFirst(QStringLiteral("ID = ?"), {id});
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

void setCaption(const QString &windowName, const QString &labelName, const QString &caption)
{
    if (Form *window = Forms::runtime().find(windowName))
        if (auto *label = window->findChild<QLabel *>(labelName))
            label->setText(caption);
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
