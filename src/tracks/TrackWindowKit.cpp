/*
 * Builds the controls the track windows share and wraps the steps they repeat: placing buttons and
 * highlight-coloured labels in twips, chaining tab order, enforcing a mandatory box, refreshing
 * the main window's menu and toolbar, and opening another window only when the run time can
 * produce it.
 */
#include "TrackWindowKit.h"

#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "shell/WindowRoutines.h"
#include "shell/frmMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace TrackWindowKit {

QPushButton *addButton(QWidget *parent, const char *name, const char *caption, const char *tip, int left, int top,
                       int width, int height)
{
    auto *b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    // A null tip leaves the button without a tooltip.
    if (tip)
        b->setToolTip(QString::fromUtf8(tip));
    Form::place(b, left, top, width, height);
    return b;
}

QLabel *valueLabel(QWidget *parent, const char *name, const char *tip, int left, int top, int width)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    if (tip)
        l->setToolTip(QString::fromLatin1(tip));
    QPalette p = l->palette();
    // The colour is copied from the parent's palette at creation; later palette changes are not
    // followed.
    p.setColor(QPalette::WindowText, parent->palette().color(QPalette::Highlight));
    l->setPalette(p);
    // Every value label is 195 twips high.
    Form::place(l, left, top, width, 195);
    return l;
}

void setTabChain(const QList<QWidget *> &controls)
{
    // Each control is chained after the previous one; a list of fewer than two sets nothing.
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

bool requireText(QLineEdit *box, const QString &fieldName)
{
    // Text made only of blanks counts as empty, and the box is then cleared of it.
    if (!TrimBlanks(box->text()).isEmpty())
        return true;
    box->clear();
    MandatoryFieldMessage(fieldName);
    box->setFocus(Qt::OtherFocusReason);
    return false;
}

void reportState(QWidget *window)
{
    // Without a main window instance nothing is refreshed.
    if (frmMain *m = frmMain::instance()) {
        m->MenuCheck(window, true);
        m->ToolbarCheck(window, true);
    }
}

Form *openShared(const QString &window, const QString &tag, bool modal)
{
    // A window neither registered nor open returns null before CallerTag is touched.
    if (!Forms::runtime().hasFactory(window) && !Forms::runtime().find(window))
        return nullptr;
    App().CallerTag = tag;
    Form *f = Forms::runtime().get(window);
    // The window is shown only when the run time hands one back.
    if (f)
        modal ? f->ShowModal() : f->Show();
    return f;
}

} // namespace TrackWindowKit
